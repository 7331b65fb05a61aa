// Binds the widgets of a form description to the controls of a core form,
// matched by object name, and translates Qt's events into the core's
// gestures (FormInput). Any window with behaviour owns one: the window
// itself is then a .ui file, a core form and a few lines.
#pragma once

#include <QObject>
#include <vector>

#include "form/form.h"
#include "form/form_host.h"
#include "form/form_input.h"

class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QTabWidget;
class QWidget;

namespace vorelle {

class BoxPresenter;
class FormBinding;

// The boxes of a bound form: before a box the widgets show the state it
// speaks of, after it the accessibility bus hears where the focus is.
class BoundBoxes : public FormHost {
 public:
  explicit BoundBoxes(BoxPresenter& boxes) : boxes_(boxes) {}
  // The binding, once the window has made it (the form is made first).
  void Attach(FormBinding& binding) { binding_ = &binding; }
  void ShowInformation(const std::string& text) override;
  void ShowException(const std::string& text) override;

 private:
  BoxPresenter& boxes_;
  FormBinding* binding_ = nullptr;
};

// A field's context menu: the standard one, showing the hints only of the
// keys that work in a field. The caller owns it.
QMenu* FieldContextMenu(QLineEdit& edit);

class FormBinding : public QObject {
  Q_OBJECT

 public:
  // Every control of the form must have a widget of its name under root.
  // The form takes the user's decimal separator now and whenever the
  // locale changes.
  FormBinding(TForm& form, QWidget& root);

  // Brings every widget in line with the form: texts, captions, checks,
  // shown and enabled states, the focus and its selection.
  void Sync();
  // Called by the window's box host before and after a box: the widgets
  // show the state the box speaks of, and after it the accessibility bus
  // hears of the focus where it really is.
  void BeforeBox() { Sync(); }
  void AfterBox();

  QWidget* WidgetOf(const TControl& control) const;
  TControl* ControlOf(const QObject* widget) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Bound {
    TControl* control;
    QWidget* widget;
  };

  bool KeyPressed(TEdit& field, QLineEdit& edit, const QKeyEvent& event);
  void FocusArrived(const Bound& bound, const QFocusEvent& event);
  void ReadDecimalSeparator();
  // The tab widget named "Pages": each page is the panel a tab of the form
  // shows, a change of page is a click on that tab, and its bar stands for
  // the current page's tab while it has the focus.
  void BindPages(QTabWidget& pages);
  void Clicked(TControl& control);

  TForm& form_;
  QWidget& root_;
  FormInput input_;
  std::vector<Bound> bound_;
  QTabWidget* pages_ = nullptr;
  QWidget* tab_bar_ = nullptr;
  std::vector<TPageTab*> tabs_;  // by the index of the tab widget's page
  bool syncing_ = false;
  long focus_moves_applied_ = -1;
  long announcements_applied_;  // those from before the window are old news
  QObject* swallow_press_ = nullptr;
};

}  // namespace vorelle
