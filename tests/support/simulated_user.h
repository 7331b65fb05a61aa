// The scenario statements as gestures of a user, played through the same
// FormInput that the windows use: pasting, clicking into a field and
// typing, pressing a key, moving the focus, clicking. Each gesture goes to
// the form that holds the control.
#pragma once

#include <string>
#include <string_view>

#include "form/form_input.h"
#include "session/session.h"

namespace vorelle::testing {

// The keys a scenario's `key` statement names, as the window reports them.
bool ParseKeyName(std::string_view name, KeyStroke& key);

class SimulatedUser {
 public:
  explicit SimulatedUser(Session& session) : session_(session) {}

  // Replaces the whole text as the context menu's Paste does: no filter, no focus move.
  void Paste(TEdit& field, const std::string& text);
  // Clicks into the field, then types each character through its key filter.
  void Type(TEdit& field, std::string_view text);
  // Moves the focus to the control, then presses one key there.
  void Press(TControl& control, const KeyStroke& key);
  // Moves the focus as Tab does.
  void Focus(TControl& control);
  // A mouse press, then the click if the control kept the focus and the
  // press showed no box.
  void Click(TControl& control);

 private:
  void Deliver(FormInput& input, TEdit& field, const KeyStroke& key);

  Session& session_;
};

}  // namespace vorelle::testing
