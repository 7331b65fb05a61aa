// What every form of the program shares: its controls, the focus, the
// number format, the boxes it shows through its host, and the one
// dispatcher through which every event runs, so that an exception raised by
// a handler ends in the exception box and never reaches a window's loop.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "form/controls.h"
#include "form/form_host.h"
#include "number/number_format.h"

namespace vorelle {

// Where Enter in a field goes: to the next field, or to the button that
// computes (a phone's keyboard labels its Enter key so).
enum class EnterGoes { Next, Done };

// How the focus arrived: by Tab, Shift+Tab or Enter; by a mouse press; by a
// finger's tap; or sent by the program (after a box). Keyboard, touch and
// program select a field's whole text, the mouse does not.
enum class FocusReason { Keyboard, Mouse, Program, Touch };

class TForm {
 public:
  explicit TForm(FormHost& host) : host_(host) {}
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;
  virtual ~TForm() = default;

  // Events from a window or the scenario runner, each through the dispatcher.
  // A typed character: true when the field should insert it.
  bool KeyPress(TEdit& field, char32_t key);
  // The field's text was replaced (typing, deleting or pasting).
  void TextChanged(TEdit& field, const std::string& text);
  // The user moved the focus onto a control: its enter event runs.
  void FocusEntered(TControl& control, FocusReason reason);
  // A click on a button, radio button, check box or page tab.
  void Click(TControl& control);
  // A function key (F1, F2) pressed anywhere in the form's window.
  void FunctionKey(int number);
  // Escape pressed on a control that is not a field.
  void EscapePressed();
  // Tab or Shift+Tab anywhere in the window: the focus goes to the next
  // Tab stop that is shown and enabled; of a group of radio buttons only
  // the checked one is a stop (the arrows move within the group).
  void TabKey(bool forward);
  // Ctrl+Tab, Ctrl+PageDown or Ctrl+PageUp, or an arrow key on a tab bar
  // (on_tab): another page of a window of pages.
  void PageKey(int delta, bool on_tab);
  // The platform announced a change of its settings: the separator is re-read.
  void SettingsChanged(std::string_view decimal_separator);

  TControl* Focused() const { return focused_; }
  // Counts every focus move, so that a window applies each move once.
  long FocusMoves() const { return focus_moves_; }
  // Counts the boxes shown, so that a gesture knows whether one showed.
  long BoxesShown() const { return boxes_shown_; }
  // What a screen reader should say unasked (a calculation's head), and how
  // many such texts were given: the same text twice is said twice.
  const std::string& Announcement() const { return announcement_; }
  long Announcements() const { return announcements_; }
  TControl* FindControl(std::string_view name) const;
  virtual EnterGoes EnterGoesFrom(const TEdit& /*field*/) const { return EnterGoes::Next; }
  const std::vector<TControl*>& Controls() const { return controls_; }
  const NumberFormat& Format() const { return format_; }

 protected:
  // The handlers of a form. Each runs inside the dispatcher.
  // The key filter: may replace the typed character by 0 to swallow it.
  virtual void OnKeyPress(TEdit& /*field*/, char32_t& /*key*/) {}
  // The enter event of a control that has one.
  virtual void OnEnter(TControl& /*control*/) {}
  virtual void OnClick(TControl& /*control*/) {}
  virtual void OnFunctionKey(int /*number*/) {}
  virtual void OnEscape() {}
  // The form's Tab stops in order.
  virtual std::vector<TControl*> TabStops() { return {}; }
  virtual void OnPageKey(int /*delta*/, bool /*on_tab*/) {}
  virtual void OnFormatChanged() {}

  // Controls in the order a window binds them.
  void AddControls(std::initializer_list<TControl*> controls);
  // Moves the focus; running the control's enter event is the caller's choice.
  void MoveFocus(TControl& control, FocusReason reason);
  // Moves the focus and runs the enter event when the focus really moved.
  void SetFocus(TControl& control, FocusReason reason = FocusReason::Program);
  void ShowInformation(const std::string& text);
  void Announce(std::string text) {
    announcement_ = std::move(text);
    ++announcements_;
  }

 private:
  template <class Handler>
  void Dispatch(Handler&& handler);

  FormHost& host_;
  std::vector<TControl*> controls_;
  TControl* focused_ = nullptr;
  long focus_moves_ = 0;
  long boxes_shown_ = 0;
  std::string announcement_;
  long announcements_ = 0;
  NumberFormat format_;
};

}  // namespace vorelle
