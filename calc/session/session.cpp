/*
 * Tracks which window sits over the main form and routes keys, control lookups and input to the
 * form on top. The constructor wires the forms' callbacks into Open and Closed, the only places
 * where open_ and window_changes_ change.
 */
#include "session/session.h"

namespace vorelle {

Session::Session(FormHost& host)
    : calc(host), shaping(host), yarn(host), calc_input_(calc), shaping_input_(shaping), yarn_input_(yarn) {
  // Every request goes through Open, so a second one while a window is shown is ignored.
  calc.open_window = [this](WindowId window) { Open(window); };
  shaping.on_close = [this] { Closed(WindowId::Shaping); };
  yarn.on_close = [this] { Closed(WindowId::Yarn); };
}

std::optional<WindowId> Session::Current() const { return open_; }

TDialogForm* Session::DialogOf(WindowId window) {
  switch (window) {
    case WindowId::Shaping: return &shaping;
    case WindowId::Yarn: return &yarn;
    // About has no form here; callers read nullptr as the shell's window.
    case WindowId::About: return nullptr;
  }
  return nullptr;
}

TForm* Session::Active() {
  if (!open_) return &calc;
  // While About is open this is nullptr, so Find and FunctionKey do nothing.
  return DialogOf(*open_);
}

TControl* Session::Find(std::string_view name) {
  TForm* form = Active();
  return form ? form->FindControl(name) : nullptr;
}

TControl* Session::FindAnywhere(std::string_view name) const {
  for (const TForm* form :
       {static_cast<const TForm*>(&calc), static_cast<const TForm*>(&shaping), static_cast<const TForm*>(&yarn)})
    if (TControl* c = form->FindControl(name)) return c;
  return nullptr;
}

TForm& Session::FormOf(const TControl& control) {
  // Matched by address, so a control with the same name in another form does not count. A control
  // found in neither dialog is taken as the main form's.
  if (shaping.FindControl(control.Name()) == &control) return shaping;
  if (yarn.FindControl(control.Name()) == &control) return yarn;
  return calc;
}

FormInput& Session::InputFor(const TForm& form) {
  if (&form == &shaping) return shaping_input_;
  if (&form == &yarn) return yarn_input_;
  return calc_input_;
}

void Session::FunctionKey(int number) {
  if (TForm* form = Active()) form->FunctionKey(number);
}

void Session::CloseCurrent() {
  if (!open_) return;
  // A dialog reports its own closing through on_close. About has no dialog, so Closed is called
  // directly.
  if (TDialogForm* dialog = DialogOf(*open_))
    dialog->Close();  // tells Closed
  else
    Closed(WindowId::About);
}

void Session::SettingsChanged(std::string_view separator) {
  for (TForm* form : {static_cast<TForm*>(&calc), static_cast<TForm*>(&shaping), static_cast<TForm*>(&yarn)})
    form->SettingsChanged(separator);
}

long Session::FocusMoves() const {
  // Adding window_changes_ makes each window opened or closed count as a focus move.
  return calc.FocusMoves() + shaping.FocusMoves() + yarn.FocusMoves() + window_changes_;
}

long Session::Announcements() const { return calc.Announcements() + shaping.Announcements() + yarn.Announcements(); }

void Session::Open(WindowId window) {
  if (open_) return;  // a window is open already: the main form is behind it
  open_ = window;
  ++window_changes_;
  if (TDialogForm* dialog = DialogOf(window)) dialog->Open();
  if (on_open) on_open(window);
}

void Session::Closed(WindowId window) {
  // A close for a window that is not on top is ignored, so a repeated close counts once.
  if (open_ != window) return;
  open_.reset();
  ++window_changes_;
  if (on_close) on_close(window);
}

}  // namespace vorelle
