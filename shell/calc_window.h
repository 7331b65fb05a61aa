// The main window: built from its form description, placed on the screen,
// and bound to the calculator model. The window shows what the model holds
// through its form binding; it holds no arithmetic of its own.
#pragma once

#include <QWidget>
#include <memory>

#include "form_binding.h"
#include "tcalc.h"

namespace Ui {
class Calc;
}

namespace vorelle {

class BoxPresenter;
class ShapingWindow;
class ShellHandOff;
class TAbout;

class CalcWindow : public QWidget {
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
  // Centres the shaping window on this one and shows it modally, built on
  // its first showing.
  void OpenShaping();
  ShapingWindow* Shaping() { return shaping_.get(); }

 private:

  std::unique_ptr<Ui::Calc> ui_;
  BoxPresenter& boxes_;
  BoundBoxes host_;  // made before the form, which shows its boxes through it
  TCalc calc_;
  FormBinding* binding_ = nullptr;  // owned by this window as its QObject child
  ShellHandOff& hand_off_;
  std::unique_ptr<TAbout> about_;
  std::unique_ptr<ShapingWindow> shaping_;
};

}  // namespace vorelle
