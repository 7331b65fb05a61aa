/*
 * Gives a QTabBar an accessible tree in which each tab is its own child interface, and makes a
 * gained focus be announced as the current tab. NewTabBarAccessible builds the bar's interface.
 * That interface creates one TabAccessible per index on first request, registers it with
 * QAccessible and keeps its id until the bar's interface is destroyed. Each TabAccessible reads
 * everything live from the bar through a guarded pointer, so it always describes whatever tab sits
 * at its index now. HearTabBarFocusAsTab is a separate call per bar: it attaches a filter that,
 * once the bar gains focus, posts a focus event whose child is the current index.
 */
#include "tab_bar_accessibility.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>
#include <QTimer>
#include <vector>

namespace vorelle {
namespace {

// One tab of a tab bar. The current tab is selected; it has the focus only
// while the bar itself has it, so that a reader never hears two controls
// focused at once.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // A tab is known only by its position, so moving or removing tabs changes which tab this object
  // describes.
  TabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

  // The QPointer turns null once the bar is destroyed, and an index at or past count() means tabs
  // were removed; every reader below checks this first.
  bool isValid() const override { return bar_ != nullptr && index_ < bar_->count(); }
  QObject* object() const override { return nullptr; }
  // The window is taken from the bar's interface, since this object has no QObject of its own.
  QWindow* window() const override { return parent() != nullptr ? parent()->window() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  // Names come from the bar's tab texts, so writes are ignored.
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    // The name drops mnemonic marks, so a tab "&Files" is read as "Files".
    if (t == QAccessible::Name) return PlainText(bar_->tabText(index_));
    if (t == QAccessible::Description) return bar_->tabToolTip(index_);
    return {};
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const bool current = index_ == bar_->currentIndex();
    s.focusable = true;
    s.selectable = true;
    s.selected = current;
    // Selected follows the current index alone, but focused also needs the bar's focus, so at most
    // one tab reports focus and only while the bar has it.
    s.focused = current && bar_->hasFocus();
    s.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
    s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
    // A hidden bar or tab counts as both invisible and offscreen.
    s.offscreen = s.invisible;
    return s;
  }

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect tab = bar_->tabRect(index_);
    // tabRect is in the bar's coordinates; only its corner is mapped, so the rectangle keeps the
    // tab's size in screen coordinates.
    return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  // Pressed, the tab does what a click on it does: the bar shows its page.
  void doAction(const QString& action) override {
    // Any other action name, or a stale tab, does nothing.
    if (action == pressAction() && isValid()) bar_->setCurrentIndex(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // A tab's text without its mnemonic marks ("&&" is a written "&").
  static QString PlainText(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
      // A "&" followed by anything is skipped and the next character kept, so "Save && &Load"
      // gives "Save & Load"; a lone "&" at the very end is kept.
      if (text[i] == u'&' && i + 1 < text.size()) ++i;
      plain += text[i];
    }
    return plain;
  }

  QPointer<QTabBar> bar_;
  int index_;
};

// The tab bar: its children are its tabs; a focus event for the bar is heard
// as the current tab's.
class TabBarAccessible : public QAccessibleWidget {
 public:
  explicit TabBarAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::PageTabList) {}
  ~TabBarAccessible() override {
    for (QAccessible::Id id : ids_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  // Children are exactly the bar's tabs, indexed as the bar indexes them.
  int childCount() const override { return Bar()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= Bar()->count()) return nullptr;
    // ids_ grows on demand and is filled with 0 for slots not yet created; child(3) on an empty
    // list gives four slots, only the last filled.
    if (static_cast<std::size_t>(index) >= ids_.size()) ids_.resize(static_cast<std::size_t>(index) + 1, 0);
    QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
    // The tab interface is created once per index; later calls return the same registered object.
    if (id == 0) id = QAccessible::registerAccessibleInterface(new TabAccessible(Bar(), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Each probe goes through child(), so a search creates interfaces for every index it passes.
    for (int i = 0; i < childCount(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The reader gives screen coordinates; tabAt returns -1 off any tab, which yields no child.
    const int index = Bar()->tabAt(Bar()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(index) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    // With no current tab the index is -1 and child() rejects it, so the result is null.
    return Bar()->hasFocus() ? child(Bar()->currentIndex()) : nullptr;
  }

 private:
  QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }
  // Mutable because the const child() fills it lazily; the destructor releases every nonzero id.
  mutable std::vector<QAccessible::Id> ids_;
};

}  // namespace

QAccessibleInterface* NewTabBarAccessible(QTabBar* bar) { return new TabBarAccessible(bar); }

void HearTabBarFocusAsTab(QTabBar& bar) {
  class Follower : public QObject {
   public:
    // Parented to the bar, the follower is deleted with it and never outlives the reference it
    // holds.
    explicit Follower(QTabBar& bar) : QObject(&bar), bar_(bar) { bar.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
      // Qt announces the bar itself just after this event: name the tab after it.
      if (watched == &bar_ && event->type() == QEvent::FocusIn) {
        // Posting with zero delay runs after Qt's own announcement of the bar; with this as
        // context, the call is dropped if the follower is gone.
        QTimer::singleShot(0, this, [this] {
          // The focus may have moved on before the posted call runs, so it is checked again.
          if (!bar_.hasFocus() || bar_.currentIndex() < 0) return;
          QAccessibleEvent focus(&bar_, QAccessible::Focus);
          // Giving the current index as child makes the event name the tab rather than the bar.
          focus.setChild(bar_.currentIndex());
          QAccessible::updateAccessibility(&focus);
        });
      }
      // The event always continues to the bar unchanged.
      return false;
    }

   private:
    QTabBar& bar_;
  };
  new Follower(bar);
}

}  // namespace vorelle
