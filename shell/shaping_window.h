// The shaping window "Прибавки и убавки": its form description bound to the
// core's TShaping. Modal and of fixed size, centred on the main window; it
// keeps every text and the chosen page while the program runs.
#pragma once

#include <QDialog>
#include <memory>

#include "form_binding.h"
#include "tshaping.h"

namespace Ui {
class Shaping;
}

namespace vorelle {

class BoxPresenter;

class ShapingWindow : public QDialog {
  Q_OBJECT

 public:
  ShapingWindow(BoxPresenter& boxes, QWidget* parent = nullptr);
  ~ShapingWindow() override;

  TShaping& model() { return shaping_; }
  // Centres the window on the owner's outer rectangle and shows it modally;
  // returns when it is closed.
  void ShowCentredOn(const QWidget& owner);
  void Sync();

 private:

  std::unique_ptr<Ui::Shaping> ui_;
  BoxPresenter& boxes_;
  BoundBoxes host_;  // made before the form, which shows its boxes through it
  TShaping shaping_;
  FormBinding* binding_ = nullptr;  // a QObject child of this window
};

}  // namespace vorelle
