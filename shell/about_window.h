// TAbout, the About window: a fixed modal window with the program's text,
// a picture, the maker's details and two links.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class About;
}

namespace vorelle {

class ShellHandOff;

class TAbout : public QDialog {
  Q_OBJECT

 public:
  TAbout(ShellHandOff& hand_off, QWidget* parent = nullptr);
  ~TAbout() override;

  // Centres the window on the owner's outer rectangle and shows it modally.
  void ShowCentredOn(const QWidget& owner);

  void Button1Click();
  void Label1Click();
  void Label2Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::About> ui_;
  ShellHandOff& hand_off_;
};

}  // namespace vorelle
