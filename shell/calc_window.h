// The main window: built from its form description, placed on the screen,
// and bound to the calculator model. The window shows what the model holds
// and sends it every user event; it holds no arithmetic of its own.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "calc_host.h"
#include "tcalc.h"

class QFocusEvent;
class QKeyEvent;
class QLineEdit;

namespace Ui {
class Calc;
}

namespace vorelle {

class BoxPresenter;
class ShellHandOff;
class TAbout;

class CalcWindow : public QWidget, private CalcHost {
  Q_OBJECT

 public:
  CalcWindow(BoxPresenter& boxes, ShellHandOff& hand_off, QWidget* parent = nullptr);
  ~CalcWindow() override;

  TCalc& model() { return calc_; }
  // Brings every widget in line with the model.
  void Sync();
  // Centres the About window on this one and shows it modally. The window
  // is built on the first showing, so that nothing of it loads at start.
  void ToolButton2Click();
  TAbout* About() { return about_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Bound {
    TControl* control;
    QWidget* widget;
  };

  void ShowInformation(const std::string& text) override;
  void ShowException(const std::string& text) override;

  void Bind();
  const Bound* Find(const QObject* widget) const;
  bool KeyPressed(TEdit& field, QLineEdit* edit, QKeyEvent* event);
  void FocusArrived(const Bound& bound, QFocusEvent* event);
  void Clicked(TControl& control);
  void ReadDecimalSeparator();

  std::unique_ptr<Ui::Calc> ui_;
  BoxPresenter& boxes_;
  TCalc calc_;
  std::vector<Bound> bound_;
  long boxes_shown_ = 0;
  bool syncing_ = false;
  QObject* swallow_press_ = nullptr;
  ShellHandOff& hand_off_;
  std::unique_ptr<TAbout> about_;
};

}  // namespace vorelle
