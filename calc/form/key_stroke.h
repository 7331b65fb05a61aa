// A key as a shell reports it, and the characters it delivers to a field's
// key filter. Every shell translates its own key events into a KeyStroke,
// so the rule for which character a key produces is written once.
//
//   Enter -> "\r"   Backspace -> "\b"   Ctrl+Backspace -> "\x7f" (DEL)
//   Escape -> "\x1b"   Ctrl+C -> "\x03"   a letter or digit -> itself
//   Tab, Shift+Tab, Delete, arrows, function keys -> nothing (the field or
//   the window handles them; the key filter never sees them)
//   the decimal key (the keypad's, a phone's "." or ",") -> the form's
//   decimal separator, which only the form knows (FormInput::Key)
#pragma once

#include <string>

namespace vorelle {

struct KeyStroke {
  enum Code {
    Text,
    Enter,
    Backspace,
    Escape,
    Tab,
    Backtab,
    Delete,
    F1,
    F2,
    Other,
    F3,
    Decimal,
    Left,
    Right,
    PageUp,
    PageDown
  };
  Code code = Text;
  std::u32string text;  // what a Text key types (several characters from an input method)
  bool ctrl = false;
  char32_t letter = 0;  // with ctrl: the letter key 'A' to 'Z' pressed, if any

  static KeyStroke Typed(std::u32string typed) { return {Text, std::move(typed), false, 0}; }
  static KeyStroke Of(Code code, bool ctrl = false) { return {code, {}, ctrl, 0}; }
  static KeyStroke CtrlLetter(char32_t letter) { return {Text, {}, true, letter}; }
};

// The characters the key delivers to the key filter; empty for a key that
// reaches no key filter.
std::u32string FilterCharacters(const KeyStroke& stroke);

}  // namespace vorelle
