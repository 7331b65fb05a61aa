#include "form_binding.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <memory>

#include "accessibility.h"
#include "form/shown_text.h"
#include "message_boxes.h"
#include "qt_key_stroke.h"
#include "tab_bar_accessibility.h"

namespace vorelle {
namespace {

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void SetWidgetText(const TControl& control, QWidget& widget) {
  const QString text = Q(control.Text());
  if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    if (edit->text() != text) edit->setText(text);
    // A field that cannot be read carries its message for a screen reader.
    const QString problem = Q(static_cast<const TEdit&>(control).Problem());
    if (edit->accessibleDescription() != problem) edit->setAccessibleDescription(problem);
  } else if (auto* plan = qobject_cast<QPlainTextEdit*>(&widget)) {
    // A plan keeps each number with its unit on its line.
    // (Qt's plain text and its copy turn no-break spaces back into blanks.)
    const QString shown = Q(ShownText(control.Text()));
    if (plan->document()->toRawText() != shown) plan->setPlainText(shown);
  } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
    if (label->text() != text) {
      label->setText(text);
      if (!label->wordWrap()) label->adjustSize();
      SyncResultDescription(*label);
    }
  } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
    if (group->title() != text) group->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
    if (button->text() != text) button->setText(text);
    if (control.Kind() == ControlKind::RadioButton || control.Kind() == ControlKind::CheckBox)
      button->setChecked(static_cast<const TCheckable&>(control).Checked());
  }
}

}  // namespace

QMenu* FieldContextMenu(QLineEdit& edit) {
  QMenu* menu = edit.createStandardContextMenu();
  // The key filter swallows Ctrl+letters in a field: their hints would
  // promise keys that do nothing there. Delete works, and keeps its hint.
  // Qt writes a hint after a tab in the action's text.
  for (QAction* action : menu->actions()) {
    if (action->objectName() != QStringLiteral("edit-delete")) action->setText(action->text().section(u'\t', 0, 0));
  }
  return menu;
}

void BoundBoxes::ShowInformation(const std::string& text) {
  if (binding_) binding_->BeforeBox();
  boxes_.Information(QString::fromStdString(text));
  if (binding_) binding_->AfterBox();
}

void BoundBoxes::ShowException(const std::string& text) {
  if (binding_) binding_->BeforeBox();
  boxes_.Error(QString::fromStdString(text));
  if (binding_) binding_->AfterBox();
}

FormBinding::FormBinding(TForm& form, QWidget& root)
    : QObject(&root), form_(form), root_(root), input_(form), announcements_applied_(form.Announcements()) {
  root.installEventFilter(this);
  ReadDecimalSeparator();
  if (auto* pages = root_.findChild<QTabWidget*>(QStringLiteral("Pages"))) BindPages(*pages);
  for (TControl* control : form_.Controls()) {
    if (control->Kind() == ControlKind::PageTab || control->Kind() == ControlKind::Panel) continue;
    auto* widget = root_.findChild<QWidget*>(Q(control->Name()));
    Q_ASSERT_X(widget != nullptr, "FormBinding", control->Name().c_str());
    if (widget == nullptr) continue;
    bound_.push_back({control, widget});
    widget->installEventFilter(this);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      auto* field = static_cast<TEdit*>(control);
      connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        input_.TextReplaced(*field, text.toStdString());
        Sync();
      });
      edit->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(edit, &QWidget::customContextMenuRequested, edit, [edit](const QPoint& at) {
        std::unique_ptr<QMenu> menu(FieldContextMenu(*edit));
        menu->exec(edit->mapToGlobal(at));
      });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      connect(button, &QAbstractButton::clicked, this, [this, control] { Clicked(*control); });
    }
  }
}

QWidget* FormBinding::WidgetOf(const TControl& control) const {
  for (const Bound& b : bound_)
    if (b.control == &control) return b.widget;
  if (control.Kind() == ControlKind::PageTab) return tab_bar_;
  return nullptr;
}

TControl* FormBinding::ControlOf(const QObject* widget) const {
  for (const Bound& b : bound_)
    if (b.widget == widget) return b.control;
  if (tab_bar_ != nullptr && widget == tab_bar_) {
    const int index = pages_->currentIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < tabs_.size()) return tabs_[static_cast<std::size_t>(index)];
  }
  return nullptr;
}

void FormBinding::BindPages(QTabWidget& pages) {
  pages_ = &pages;
  tab_bar_ = pages.tabBar();
  tabs_.assign(static_cast<std::size_t>(pages.count()), nullptr);
  for (TControl* control : form_.Controls()) {
    if (control->Kind() != ControlKind::PageTab) continue;
    auto* tab = static_cast<TPageTab*>(control);
    const int index = pages.indexOf(pages.findChild<QWidget*>(Q(tab->Page().Name())));
    Q_ASSERT_X(index >= 0, "FormBinding", tab->Name().c_str());
    if (index < 0) continue;
    tabs_[static_cast<std::size_t>(index)] = tab;
    pages.setTabText(index, Q(tab->Text()));
  }
  tab_bar_->installEventFilter(this);
  HearTabBarFocusAsTab(*pages.tabBar());
  connect(&pages, &QTabWidget::currentChanged, this, [this](int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= tabs_.size() ||
        tabs_[static_cast<std::size_t>(index)] == nullptr)
      return;
    input_.Click(*tabs_[static_cast<std::size_t>(index)]);
    Sync();
  });
}

void FormBinding::Sync() {
  syncing_ = true;
  for (const Bound& b : bound_) {
    SetWidgetText(*b.control, *b.widget);
    if (b.widget->isHidden() == b.control->Shown()) b.widget->setVisible(b.control->Shown());
    if (b.widget->isEnabled() != b.control->Enabled()) b.widget->setEnabled(b.control->Enabled());
  }
  // The page the form shows, before the focus goes into it.
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    const int index = static_cast<int>(i);
    if (tabs_[i] != nullptr && tabs_[i]->Page().Shown() && pages_->currentIndex() != index) {
      const QSignalBlocker quiet(pages_);
      pages_->setCurrentIndex(index);
    }
  }
  if (form_.Announcements() != announcements_applied_) {
    announcements_applied_ = form_.Announcements();
    Announce(root_, Q(form_.Announcement()));
  }
  // Each focus move of the form once: the widget takes the focus, and a
  // field reached by the keyboard or sent the focus by the program has its
  // whole text selected. Between moves the user may rest on widgets the
  // form does not follow (a plan's text), and keeps them.
  const TControl* focused = form_.Focused();
  QWidget* widget = focused ? WidgetOf(*focused) : nullptr;
  if (widget != nullptr && form_.FocusMoves() != focus_moves_applied_ && widget->isVisibleTo(&root_)) {
    focus_moves_applied_ = form_.FocusMoves();
    if (root_.focusWidget() != widget) widget->setFocus(Qt::OtherFocusReason);
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (edit != nullptr && static_cast<const TEdit*>(focused)->SelectedAll()) edit->selectAll();
  }
  syncing_ = false;
}

void FormBinding::AfterBox() {
  // The focus event of a press that showed the box is announced after the
  // box has closed; announce the real focus once more, after it.
  QTimer::singleShot(0, this, [this] {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != root_.window()) return;
    QAccessibleEvent event(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  });
}

void FormBinding::ReadDecimalSeparator() { form_.SettingsChanged(QLocale().decimalPoint().toStdString()); }

bool FormBinding::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &root_ && event->type() == QEvent::LocaleChange) {
    ReadDecimalSeparator();
    Sync();
    return false;
  }
  // Only the events below are looked at: a window being torn down still
  // sends others (its focus leaving), when its widgets are half gone.
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: break;
    default: return QObject::eventFilter(watched, event);
  }
  TControl* control = ControlOf(watched);
  if (control == nullptr) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      if (control->Kind() == ControlKind::Edit)
        return KeyPressed(*static_cast<TEdit*>(control), *static_cast<QLineEdit*>(watched),
                          *static_cast<QKeyEvent*>(event));
      // A button, radio button or check box: what the core does with the key
      // (Enter and Space press a push button), the widget does not do again.
      if (input_.KeyOnControl(*control, KeyStrokeOf(*static_cast<QKeyEvent*>(event)))) {
        Sync();
        return true;
      }
      break;
    case QEvent::FocusIn:
      FocusArrived({control, static_cast<QWidget*>(watched)}, *static_cast<QFocusEvent*>(event));
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A box shown by the press took the mouse release away from the button.
      if (swallow_press_ == watched) {
        swallow_press_ = nullptr;
        return true;
      }
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

// Every typed character reaches the key filter before the field inserts it.
// Keys that type nothing (arrows, Home, End, Delete) and Tab pass by it.
bool FormBinding::KeyPressed(TEdit& field, QLineEdit& edit, const QKeyEvent& event) {
  const KeyStroke stroke = KeyStrokeOf(event);
  const FormInput::KeyOutcome outcome = input_.Key(field, stroke);
  if (!outcome.reaches_filter) {
    // Tab, the page keys and the function keys: the core has done them.
    if (!outcome.consumed) return false;
    Sync();
    return true;
  }
  Sync();
  // Escape types nothing in a field; it goes on to the window (a dialog closes).
  if (stroke.code == KeyStroke::Escape) return false;
  if (!outcome.consumed) return false;  // the field inserts the one character itself
  if (!outcome.passed.empty()) {
    // Several characters at once, from an input method: insert those that passed.
    edit.insert(QString::fromUcs4(outcome.passed.data(), static_cast<qsizetype>(outcome.passed.size())));
    input_.TextReplaced(field, edit.text().toStdString());
    Sync();
  }
  return true;
}

void FormBinding::FocusArrived(const Bound& bound, const QFocusEvent& event) {
  swallow_press_ = nullptr;
  if (syncing_ || !bound.control->TakesFocus()) return;
  // Only a move by the user is an enter event: the focus coming back when a
  // box closes or the window is activated again runs nothing.
  switch (event.reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: input_.TabTo(*bound.control); break;
    case Qt::MouseFocusReason:
      if (!input_.Press(*bound.control)) swallow_press_ = bound.widget;
      break;
    default: return;
  }
  Sync();
}

void FormBinding::Clicked(TControl& control) {
  // An arrow key in the radio group clicks the next radio button before it
  // hands it the focus; like a mouse click, it is a move onto that button.
  if (control.Kind() == ControlKind::RadioButton) input_.TabTo(control);
  input_.Release(control);
  Sync();
}

}  // namespace vorelle
