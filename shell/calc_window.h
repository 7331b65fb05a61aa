// The main window: built from its form description, placed on the screen,
// and bound to the session's main form. The windows over it open when the
// session says so; the window shows what the forms hold through their form
// bindings and holds no arithmetic of its own.
#pragma once

#include <QWidget>
#include <memory>

#include "form_binding.h"
#include "session/session.h"

namespace Ui {
class Calc;
}

namespace vorelle {

class BoxPresenter;
class FormDialog;
class ShapingWindow;
class ShellHandOff;
class TAbout;
class YarnWindow;

class CalcWindow : public QWidget {
  Q_OBJECT

 public:
  CalcWindow(BoxPresenter& boxes, ShellHandOff& hand_off, QWidget* parent = nullptr);
  ~CalcWindow() override;

  TCalc& model() { return session_.calc; }
  Session& session() { return session_; }
  // Brings every widget in line with the model.
  void Sync();
  // The About tool button: the session opens About as F1 does.
  void ToolButton2Click();
  // The windows, each built on its first showing so that nothing of it
  // loads at start.
  TAbout* About() { return about_.get(); }
  ShapingWindow* Shaping() { return shaping_.get(); }
  YarnWindow* Yarn() { return yarn_.get(); }

 private:
  // Centres the window on this one and shows it modally.
  void Show(WindowId window);
  void Hide(WindowId window);
  FormDialog* DialogOf(WindowId window);

  std::unique_ptr<Ui::Calc> ui_;
  BoundBoxes host_;  // made before the forms, which show their boxes through it
  Session session_;
  FormBinding* binding_ = nullptr;  // owned by this window as its QObject child
  ShellHandOff& hand_off_;
  std::unique_ptr<TAbout> about_;
  std::unique_ptr<ShapingWindow> shaping_;
  std::unique_ptr<YarnWindow> yarn_;
};

}  // namespace vorelle
