/*
 * Gives the accessibility tree the program's own widget kinds, chosen by the dynamic property
 * role. InstallAccessibility registers Factory, which Qt then asks for each widget's interface.
 * LinkLabel turns a label into a link whose click, keys and accessible press action all emit
 * activated(). Announce and SyncResultDescription send the changes that those interfaces read
 * back.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>

#include "tab_bar_accessibility.h"

namespace vorelle {
namespace {

// An unset property converts to an empty string, which Factory takes as no role of the program's
// own.
QString Role(const QObject* object) { return object->property("role").toString(); }

class ToolBarAccessible : public QAccessibleWidget {
 public:
  explicit ToolBarAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ToolBar) {}
};

class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {}
  QString text(QAccessible::Text t) const override {
    // Factory builds this only for the class name QLabel, so the cast holds; the name is the
    // caption without its surrounding blanks.
    if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text().trimmed();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    QStringList names{pressAction()};
    names += QAccessibleWidget::actionNames();
    return names;
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      // The press action emits the same activated() as a click, through the LinkLabel that Attach
      // made a direct child of the label; a label with the role but no LinkLabel does nothing on
      // press.
      if (auto* link = widget()->findChild<LinkLabel*>(QString(), Qt::FindDirectChildrenOnly)) emit link->activated();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

// A result is heard by its name alone, the number first in mind: the name
// says what the label shows and then what it shows now ("Петель в 10 см:
// 22.0 петель"); the description is the caption itself.
class ResultAccessible : public QAccessibleWidget {
 public:
  explicit ResultAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    QString shown = static_cast<QLabel*>(widget())->text();
    if (t == QAccessible::Name) {
      const QString what = widget()->property("resultName").toString();
      // Example: resultName "Rows" and caption " 12 " give "Rows: 12"; a blank caption gives the
      // bare name, with no trailing colon.
      return shown.trimmed().isEmpty() ? what : what + QStringLiteral(": ") + shown.trimmed();
    }
    if (t == QAccessible::Description) return shown;
    return QAccessibleWidget::text(t);
  }
};

// The window's announcer: a notification named by what it says, shown anew
// for each announcement; it takes no room and never the focus.
class AnnouncementAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncementAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
  // Tab bars match by class before the role is read, so they need no property; a tool bar must be
  // a QFrame and the other roles a QLabel, and null lets Qt build its default interface.
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (class_name == QStringLiteral("QTabBar")) return NewTabBarAccessible(static_cast<QTabBar*>(widget));
  const QString role = Role(object);
  if (role.isEmpty()) return nullptr;
  if (role == QStringLiteral("toolbar") && class_name == QStringLiteral("QFrame")) return new ToolBarAccessible(widget);
  if (class_name != QStringLiteral("QLabel")) return nullptr;
  if (role == QStringLiteral("link")) return new LinkAccessible(widget);
  if (role == QStringLiteral("result")) return new ResultAccessible(widget);
  if (role == QStringLiteral("announcement")) return new AnnouncementAccessible(widget);
  return nullptr;
}

}  // namespace

// The form description names the label's role too: the accessibility tree
// may have asked for it before it became a link.
LinkLabel::LinkLabel(QLabel& label) : QObject(&label), label_(label) {
  label.setProperty("role", QStringLiteral("link"));
  label.setFocusPolicy(Qt::StrongFocus);
  label.setCursor(Qt::PointingHandCursor);
  label.installEventFilter(this);
}

LinkLabel* LinkLabel::Attach(QLabel& label) { return new LinkLabel(label); }

bool LinkLabel::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &label_) return false;
  // A left-button release activates but still goes on to the label; Return, Enter and Space
  // activate and are consumed.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    emit activated();
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      emit activated();
      return true;
    }
  }
  return false;
}

void Announce(QWidget& window, const QString& text) {
  const QString name = QStringLiteral("announcement");
  // Found by object name among direct children only, so each window makes one such label on first
  // use and reuses it.
  auto* label = window.findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
  if (label == nullptr) {
    label = new QLabel(&window);
    label->setObjectName(name);
    label->setProperty("role", name);
    label->setGeometry(0, 0, 0, 0);
  }
  // Hiding and showing again makes the notification appear anew, so even a repeated text is said
  // once more.
  label->hide();
  label->setText(text);
  label->show();
}

void InstallAccessibility() { QAccessible::installFactory(Factory); }

void SyncResultDescription(QLabel& label) {
  // Name and description both come from the caption, so both change events are sent.
  if (Role(&label) != QStringLiteral("result")) return;
  QAccessibleEvent name(&label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
  QAccessibleEvent description(&label, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&description);
}

}  // namespace vorelle
