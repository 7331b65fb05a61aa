/*
 * Binds the main window to the session: the session's on_open and on_close callbacks show and hide
 * the About, shaping and yarn windows, each built when first opened. Every key or click ends with
 * Sync so that the widgets follow the forms. host_ sends message boxes to one form binding at a
 * time: a dialog's binding while that dialog is shown, the main binding otherwise.
 */
#include "calc_window.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>

#include "about_window.h"
#include "build_settings.h"
#include "form_binding.h"
#include "form_style.h"
#include "form_windows.h"
#include "message_boxes.h"
#include "placement.h"
#include "ui_calc.h"

namespace vorelle {

CalcWindow::CalcWindow(BoxPresenter& boxes, ShellHandOff& hand_off, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Calc>()), host_(boxes), session_(host_), hand_off_(hand_off) {
  ui_->setupUi(this);
  ApplyFormStyle(this);
  UseFixedDialogFrame(*this);

  auto* panel = new QLabel(QString::fromUtf8(settings::kMakerLine), ui_->StatusBar1);
  panel->setAlignment(Qt::AlignCenter);
  ui_->StatusBar1->addWidget(panel, 1);

  connect(ui_->ToolButton2, &QToolButton::clicked, this, &CalcWindow::ToolButton2Click);

  // host_ needs a binding to send boxes through, so it is attached as soon as the binding exists.
  binding_ = new FormBinding(session_.calc, *this);
  host_.Attach(*binding_);
  session_.on_open = [this](WindowId window) { Show(window); };
  session_.on_close = [this](WindowId window) { Hide(window); };
  // The function keys reach the session from anywhere in this window; which
  // of them opens what is the main form's to say.
  for (int number : {1, 2, 3}) {
    // Qt's key codes for F1, F2 and F3 are consecutive, so numbers 1 to 3 map to F1 to F3.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1 + (number - 1)), this);
    connect(key, &QShortcut::activated, this, [this, number] {
      session_.FunctionKey(number);
      Sync();
    });
  }
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(CentreOnScreen(screen->size(), frameGeometry().size()));
  Sync();
}

CalcWindow::~CalcWindow() = default;

void CalcWindow::Sync() { binding_->Sync(); }

void CalcWindow::ToolButton2Click() {
  session_.FunctionKey(1);
  Sync();
}

FormDialog* CalcWindow::DialogOf(WindowId window) {
  if (window == WindowId::Shaping) return shaping_.get();
  if (window == WindowId::Yarn) return yarn_.get();
  return nullptr;
}

void CalcWindow::Show(WindowId window) {
  if (window == WindowId::About) {
    if (!about_) about_ = std::make_unique<TAbout>(hand_off_, this);
    about_->ShowCentredOn(*this);
    // The modal About has closed by the time ShowCentredOn returns, so the session is told right
    // after.
    session_.CloseCurrent();  // its modal loop has ended
    return;
  }
  if (window == WindowId::Shaping && !shaping_) shaping_ = std::make_unique<ShapingWindow>(session_.shaping, this);
  if (window == WindowId::Yarn && !yarn_) yarn_ = std::make_unique<YarnWindow>(session_.yarn, this);
  FormDialog* dialog = DialogOf(window);
  host_.Attach(dialog->Binding());  // its boxes speak of its state
  dialog->ShowCentredOn(*this);
}

void CalcWindow::Hide(WindowId window) {
  // Reattached before the dialog is rejected, so any box shown from then on speaks of the main
  // form's state.
  host_.Attach(*binding_);
  if (FormDialog* dialog = DialogOf(window); dialog != nullptr && dialog->isVisible()) dialog->reject();
}

}  // namespace vorelle
