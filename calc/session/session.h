// One run of the program as the user meets it: the main form and every
// window over it, which window is open and takes the keyboard, and what
// opens and closes them. The desktop program, the page, the scenario runner
// and the fuzzers all drive this one type, so a window is added here once.
//
//   - The main form opens a window (its tool buttons, F1, F2, F3); the
//     windows are modal, so while one is open only its controls take
//     gestures, and the function keys do nothing there.
//   - A window closes itself (its close button, Escape) or through the
//     close box (CloseCurrent); the main form's focus is where it was.
//   - About is a window of the shell's: the session only knows it is open.
#pragma once

#include <functional>
#include <string_view>

#include "form/dialog_form.h"
#include "form/form_input.h"
#include "main_form/tcalc.h"
#include "shaping/tshaping.h"
#include "yarn/tyarn.h"

namespace vorelle {

class Session {
 public:
  // Every form shows its boxes through the host.
  explicit Session(FormHost& host);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  TCalc calc;
  TShaping shaping;
  TYarn yarn;

  // The window on top; nullopt for the main window.
  std::optional<WindowId> Current() const;
  // The form that takes the keyboard: the main one, or the window over it
  // (nullptr while About, which has no form, is shown).
  TForm* Active();
  // The control of that name that the user can reach now: in the active
  // form only; nullptr when there is none.
  TControl* Find(std::string_view name);
  // The control of that name in any form, for reading what it shows.
  TControl* FindAnywhere(std::string_view name) const;
  TForm& FormOf(const TControl& control);
  // The gestures on a control go through its form's input.
  FormInput& InputOf(const TControl& control) { return InputFor(FormOf(control)); }
  FormInput& InputFor(const TForm& form);

  // A function key anywhere in the top window: the main form decides.
  void FunctionKey(int number);
  // The close box of the top window (Escape on About as well).
  void CloseCurrent();
  // The platform's decimal separator, for every form.
  void SettingsChanged(std::string_view decimal_separator);

  // Grows with every focus move and every window opened or closed, so that
  // a shell applies each move once whichever form made it.
  long FocusMoves() const;
  // Grows with every announcement of any form (only the form on top makes
  // one): a shell says the active form's newest when this has grown.
  long Announcements() const;

  // Told after a window has opened (a shell shows it; the desktop's modal
  // loop returns when it has closed) and after it has closed.
  std::function<void(WindowId)> on_open;
  std::function<void(WindowId)> on_close;

 private:
  void Open(WindowId window);
  void Closed(WindowId window);
  TDialogForm* DialogOf(WindowId window);

  FormInput calc_input_, shaping_input_, yarn_input_;
  std::optional<WindowId> open_;
  long window_changes_ = 0;
};

}  // namespace vorelle
