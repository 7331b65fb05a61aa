#include "calc_window.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include "about_window.h"
#include "build_settings.h"
#include "form_style.h"
#include "message_boxes.h"
#include "placement.h"
#include "ui_calc.h"

namespace vorelle {
namespace {

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

CalcWindow::CalcWindow(BoxPresenter& boxes, ShellHandOff& hand_off, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Calc>()), boxes_(boxes), calc_(*this), hand_off_(hand_off) {
  ui_->setupUi(this);
  ApplyFormStyle(this);
  // A fixed dialog frame with the system menu and the close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(size());
  setWindowIcon(ProgramIcon());

  auto* panel = new QLabel(QString::fromUtf8(settings::kMakerLine), ui_->StatusBar1);
  panel->setAlignment(Qt::AlignCenter);
  ui_->StatusBar1->addWidget(panel, 1);

  connect(ui_->ToolButton2, &QToolButton::clicked, this, &CalcWindow::ToolButton2Click);

  Bind();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(CentreOnScreen(screen->size(), frameGeometry().size()));
  ReadDecimalSeparator();
  Sync();
}

CalcWindow::~CalcWindow() = default;

void CalcWindow::Bind() {
  for (TControl* control : calc_.Controls()) {
    auto* widget = findChild<QWidget*>(Q(control->Name()));
    Q_ASSERT(widget != nullptr);
    bound_.push_back({control, widget});
    widget->installEventFilter(this);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      auto* field = static_cast<TEdit*>(control);
      connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        calc_.TextChanged(*field, text.toStdString());
        Sync();
      });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      connect(button, &QAbstractButton::clicked, this, [this, control] { Clicked(*control); });
    }
  }
}

const CalcWindow::Bound* CalcWindow::Find(const QObject* widget) const {
  for (const Bound& b : bound_)
    if (b.widget == widget) return &b;
  return nullptr;
}

void CalcWindow::Sync() {
  syncing_ = true;
  for (const Bound& b : bound_) {
    const QString text = Q(b.control->Text());
    if (auto* edit = qobject_cast<QLineEdit*>(b.widget)) {
      if (edit->text() != text) edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(b.widget)) {
      if (label->text() != text) {
        label->setText(text);
        label->adjustSize();
      }
    } else if (auto* group = qobject_cast<QGroupBox*>(b.widget)) {
      if (group->title() != text) group->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(b.widget)) {
      if (button->text() != text) button->setText(text);
      if (b.control->Kind() == ControlKind::RadioButton)
        button->setChecked(static_cast<TRadioButton*>(b.control)->Checked());
    }
    if (b.widget->isHidden() == b.control->Shown()) b.widget->setVisible(b.control->Shown());
  }
  for (const Bound& b : bound_) {
    if (b.control == calc_.Focused() && focusWidget() != b.widget && b.widget->isVisibleTo(this))
      b.widget->setFocus(Qt::OtherFocusReason);
  }
  syncing_ = false;
}

bool CalcWindow::eventFilter(QObject* watched, QEvent* event) {
  const Bound* bound = Find(watched);
  if (bound == nullptr) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      if (bound->control->Kind() == ControlKind::Edit)
        return KeyPressed(*static_cast<TEdit*>(bound->control), static_cast<QLineEdit*>(bound->widget),
                          static_cast<QKeyEvent*>(event));
      break;
    case QEvent::FocusIn:
      FocusArrived(*bound, static_cast<QFocusEvent*>(event));
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A box shown by the press took the mouse release away from the button.
      if (swallow_press_ == watched) {
        swallow_press_ = nullptr;
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// Every typed character reaches the key filter before the field inserts it.
// Keys that type nothing (arrows, Home, End, Delete) and Tab pass by it.
bool CalcWindow::KeyPressed(TEdit& field, QLineEdit* edit, QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return false;
  std::u32string typed;
  if (key == Qt::Key_Backspace) {
    // Ctrl+Backspace types DEL, which the filter swallows, rather than a word deletion.
    typed = (event->modifiers() & Qt::ControlModifier) ? U"\x7f" : U"\b";
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    typed = U"\r";
  } else if ((event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    typed = static_cast<char32_t>(key - Qt::Key_A + 1);  // Ctrl+C arrives as its control character
  } else {
    for (char32_t c : event->text().toUcs4()) typed += c;
  }
  if (typed.empty()) return false;

  QString passed;
  for (char32_t c : typed)
    if (calc_.KeyPress(field, c)) passed += QString::fromUcs4(&c, 1);
  Sync();
  if (typed == U"\r") return true;  // a single-line field inserts nothing for Enter
  if (typed.size() == 1) return passed.isEmpty();  // the field inserts what passed
  // Several characters at once, from an input method: insert those that passed.
  if (!passed.isEmpty()) {
    edit->insert(passed);
    calc_.TextChanged(field, edit->text().toStdString());
    Sync();
  }
  return true;
}

void CalcWindow::FocusArrived(const Bound& bound, QFocusEvent* event) {
  swallow_press_ = nullptr;
  if (syncing_) return;
  // Only a move by the user is an enter event: the focus coming back when a
  // box closes or the window is activated again runs nothing.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
      reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason)
    return;
  const long before = boxes_shown_;
  calc_.FocusEntered(*bound.control);
  if (reason == Qt::MouseFocusReason && boxes_shown_ != before) swallow_press_ = bound.widget;
  Sync();
}

void CalcWindow::Clicked(TControl& control) {
  // An arrow key in the radio group clicks the next radio button before it
  // hands it the focus; like a mouse click, it is a move onto that button.
  if (control.Kind() == ControlKind::RadioButton) calc_.FocusEntered(control);
  // The click counts only while the control holds the focus.
  if (calc_.Focused() != &control) return;
  calc_.Click(control);
  Sync();
}

void CalcWindow::ToolButton2Click() {
  if (!about_) about_ = std::make_unique<TAbout>(hand_off_, this);
  about_->ShowCentredOn(*this);
}

void CalcWindow::ShowInformation(const std::string& text) {
  Sync();
  ++boxes_shown_;
  boxes_.Information(Q(text));
}

void CalcWindow::ShowException(const std::string& text) {
  Sync();
  ++boxes_shown_;
  boxes_.Error(Q(text));
}

void CalcWindow::ReadDecimalSeparator() { calc_.SettingsChanged(QLocale().decimalPoint().toStdString()); }

void CalcWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    ReadDecimalSeparator();
    Sync();
  }
  QWidget::changeEvent(event);
}

}  // namespace vorelle
