// What a user does to the form, played against the model without a window:
// pasting, clicking into a field and typing, pressing a key, moving the
// focus, clicking. Each runs to the end with every event it raises.
#pragma once

#include <string>
#include <string_view>

#include "recording_host.h"
#include "tcalc.h"

namespace vorelle::testing {

enum class Key { Enter, Backspace, Escape, CtrlC, CtrlV, CtrlX, CtrlZ };

// The character a key delivers to the key filter.
char32_t KeyCharacter(Key key);
bool ParseKeyName(std::string_view name, Key& key);

class SimulatedUser {
 public:
  SimulatedUser(TCalc& calc, RecordingHost& host) : calc_(calc), host_(host) {}

  // Replaces the whole text as the context menu's Paste does: no filter, no focus move.
  void Paste(TEdit& field, const std::string& text);
  // Clicks into the field, then types each character through its key filter.
  void Type(TEdit& field, std::string_view text);
  // Moves the focus to the control, then presses one key there.
  void Press(TControl& control, Key key);
  // Moves the focus as Tab does.
  void Focus(TControl& control);
  // A mouse press, then the click if the control kept the focus and the
  // press showed no box.
  void Click(TControl& control);

 private:
  void Deliver(TEdit& field, char32_t ch);

  TCalc& calc_;
  RecordingHost& host_;
};

}  // namespace vorelle::testing
