#include "simulated_user.h"

#include <utility>

#include "utf8.h"

namespace vorelle::testing {

char32_t KeyCharacter(Key key) {
  switch (key) {
    case Key::Enter: return 13;
    case Key::Backspace: return 8;
    case Key::Escape: return 27;
    case Key::CtrlC: return 3;
    case Key::CtrlV: return 22;
    case Key::CtrlX: return 24;
    case Key::CtrlZ: return 26;
  }
  return 0;
}

bool ParseKeyName(std::string_view name, Key& key) {
  static const std::pair<std::string_view, Key> names[] = {
      {"Enter", Key::Enter},   {"Backspace", Key::Backspace}, {"Escape", Key::Escape},
      {"ctrl+C", Key::CtrlC},  {"ctrl+V", Key::CtrlV},        {"ctrl+X", Key::CtrlX},
      {"ctrl+Z", Key::CtrlZ},
  };
  for (const auto& [n, k] : names) {
    if (n == name) {
      key = k;
      return true;
    }
  }
  return false;
}

void SimulatedUser::Paste(TEdit& field, const std::string& text) { calc_.TextChanged(field, text); }

// One character through the field's filter; what passes is appended, and a
// passed Backspace removes the last character instead.
void SimulatedUser::Deliver(TEdit& field, char32_t ch) {
  if (!calc_.KeyPress(field, ch)) return;
  if (ch == 13) return;  // a single-line field inserts nothing for Enter
  if (ch == 8) {
    if (!field.Empty()) calc_.TextChanged(field, DropLastChar(field.Text()));
    return;
  }
  calc_.TextChanged(field, field.Text() + EncodeUtf8(ch));
}

void SimulatedUser::Type(TEdit& field, std::string_view text) {
  calc_.FocusEntered(field);
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t len = CharLength(text, pos);
    const std::string_view one = text.substr(pos, len);
    pos += len;
    Deliver(field, len == 1 ? static_cast<unsigned char>(one[0]) : FirstCodePoint(one));
  }
}

void SimulatedUser::Press(TControl& control, Key key) {
  const long boxes_before = host_.shown;
  calc_.FocusEntered(control);
  if (control.Kind() == ControlKind::Edit) {
    Deliver(static_cast<TEdit&>(control), KeyCharacter(key));
  } else if (control.Kind() == ControlKind::Button && key == Key::Enter &&
             calc_.Focused() == &control && host_.shown == boxes_before) {
    calc_.Click(control);  // Enter on a focused button clicks it
  }
}

void SimulatedUser::Focus(TControl& control) { calc_.FocusEntered(control); }

void SimulatedUser::Click(TControl& control) {
  const long boxes_before = host_.shown;
  calc_.FocusEntered(control);
  if (calc_.Focused() == &control && host_.shown == boxes_before) calc_.Click(control);
}

}  // namespace vorelle::testing
