// The user's gestures on a form, decided once for every shell: a window
// translates its toolkit's events into these calls, and the scenario runner
// plays its statements through them, so a scenario tests what the window runs.
//
//   - A primary-button press moves the focus onto the control, running its
//     enter event; the click that follows runs only while the control still
//     has the focus and the press showed no box (a modal box takes the
//     release away). Other mouse buttons do nothing on buttons.
//   - Every character a key types goes through the field's key filter before
//     the field inserts it.
//   - A text replaced as a whole (paste, a deletion) runs the change event.
//   - Enter and Space on a focused push button click it; no button is a
//     default button that Enter in a field would click.
#pragma once

#include <string>

#include "form/form.h"
#include "form/key_stroke.h"

namespace vorelle {

// A finger's tap presses as the primary button does, but selects a field's
// whole text, so that typing replaces it as after the keyboard's focus.
enum class MouseButton { Primary, Secondary, Middle, Touch };

class FormInput {
 public:
  explicit FormInput(TForm& form) : form_(form) {}

  struct KeyOutcome {
    bool reaches_filter = false;  // false: the widget handles the key itself (Tab, arrows…)
    std::u32string passed;        // the characters the filter let through
    // The widget must not act on the key; when `passed` is not empty, the
    // shell inserts it through InsertTyped or its own editor.
    bool consumed = false;
  };
  // A key pressed while the field has the focus.
  KeyOutcome Key(TEdit& field, const KeyStroke& stroke);
  // A key pressed on any control of the form: the function keys reach the
  // form; true when the key was one of them.
  bool FunctionKey(const KeyStroke& stroke);
  // Tab and Shift+Tab move the focus along the form's Tab stops; with Ctrl,
  // and Ctrl+PageDown/PageUp, they switch pages. True when it was one of them.
  bool Navigation(const KeyStroke& stroke);
  // A key pressed on a control that is not a field (a button, a radio
  // button): the function keys and Escape reach the form, Enter and Space
  // click a push button. True when the key did something: the widget must
  // not act on it as well.
  bool KeyOnControl(TControl& control, const KeyStroke& stroke);

  // Whether this button of the mouse (or a finger) presses a control of
  // this kind: only the primary one presses anything but a field.
  static bool Presses(ControlKind kind, MouseButton button) {
    return kind == ControlKind::Edit || button == MouseButton::Primary || button == MouseButton::Touch;
  }
  // A mouse press on a control. Returns false when the press must go no
  // further: a box showed, or the button does not press this control.
  bool Press(TControl& control, MouseButton button = MouseButton::Primary);
  // The click of a control whose press went through (its release over it),
  // or of a focused button by a key: runs only while it has the focus.
  void Release(TControl& control);
  // A press and a release.
  void Click(TControl& control, MouseButton button = MouseButton::Primary) {
    if (Press(control, button)) Release(control);
  }
  // Tab, Shift+Tab, or an arrow key in a radio group onto a control.
  void TabTo(TControl& control) { form_.FocusEntered(control, FocusReason::Keyboard); }
  // The field's whole text replaced (pasted, or edited by the widget).
  void TextReplaced(TEdit& field, const std::string& text) { form_.TextChanged(field, text); }

  // For a shell without an editor of its own: what passed the filter is
  // typed at the end of the text, replacing it when it is all selected; a
  // Backspace removes the last character (or the selected text).
  void InsertTyped(TEdit& field, const std::u32string& passed);

 private:
  TForm& form_;
};

}  // namespace vorelle
