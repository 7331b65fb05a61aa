#include "simulated_user.h"

#include <utility>

#include "number/utf8.h"

namespace vorelle::testing {

bool ParseKeyName(std::string_view name, KeyStroke& key) {
  static const std::pair<std::string_view, KeyStroke> names[] = {
      {"Enter", KeyStroke::Of(KeyStroke::Enter)},
      {"Backspace", KeyStroke::Of(KeyStroke::Backspace)},
      {"Escape", KeyStroke::Of(KeyStroke::Escape)},
      {"Space", KeyStroke::Typed(U" ")},
      {"F2", KeyStroke::Of(KeyStroke::F2)},
      {"F3", KeyStroke::Of(KeyStroke::F3)},
      {"Decimal", KeyStroke::Of(KeyStroke::Decimal)},
      {"Tab", KeyStroke::Of(KeyStroke::Tab)},
      {"shift+Tab", KeyStroke::Of(KeyStroke::Backtab)},
      {"ctrl+Tab", KeyStroke::Of(KeyStroke::Tab, true)},
      {"ctrl+PageDown", KeyStroke::Of(KeyStroke::PageDown, true)},
      {"ctrl+PageUp", KeyStroke::Of(KeyStroke::PageUp, true)},
      {"Left", KeyStroke::Of(KeyStroke::Left)},
      {"Right", KeyStroke::Of(KeyStroke::Right)},
      {"ctrl+C", KeyStroke::CtrlLetter(U'C')},
      {"ctrl+V", KeyStroke::CtrlLetter(U'V')},
      {"ctrl+X", KeyStroke::CtrlLetter(U'X')},
      {"ctrl+Z", KeyStroke::CtrlLetter(U'Z')},
  };
  for (const auto& [n, k] : names) {
    if (n == name) {
      key = k;
      return true;
    }
  }
  return false;
}

void SimulatedUser::Paste(TEdit& field, const std::string& text) { session_.InputOf(field).TextReplaced(field, text); }

// The key through the field's filter; what passes is typed at the end.
void SimulatedUser::Deliver(FormInput& input, TEdit& field, const KeyStroke& key) {
  const FormInput::KeyOutcome outcome = input.Key(field, key);
  if (!outcome.passed.empty()) input.InsertTyped(field, outcome.passed);
}

void SimulatedUser::Type(TEdit& field, std::string_view text) {
  // The click into the field puts the caret at the end and selects nothing.
  FormInput& input = session_.InputOf(field);
  input.Press(field);
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t len = CharLength(text, pos);
    const std::string_view one = text.substr(pos, len);
    pos += len;
    Deliver(input, field,
            KeyStroke::Typed(std::u32string(1, len == 1 ? static_cast<unsigned char>(one[0]) : FirstCodePoint(one))));
  }
}

void SimulatedUser::Press(TControl& control, const KeyStroke& key) {
  FormInput& input = session_.InputOf(control);
  const TForm& form = session_.FormOf(control);
  const long boxes_before = form.BoxesShown();
  input.TabTo(control);
  // A box shown by the focus move is modal: the key goes to the box.
  if (form.BoxesShown() != boxes_before) return;
  if (control.Kind() == ControlKind::Edit) {
    auto& field = static_cast<TEdit&>(control);
    input.Press(field);  // a click into it: the caret at the end, nothing selected
    Deliver(input, field, key);
  } else {
    input.KeyOnControl(control, key);
  }
}

void SimulatedUser::Focus(TControl& control) { session_.InputOf(control).TabTo(control); }

void SimulatedUser::Click(TControl& control) { session_.InputOf(control).Click(control); }

}  // namespace vorelle::testing
