#include "simulated_user.h"

#include <utility>

#include "utf8.h"

namespace vorelle::testing {

bool ParseKeyName(std::string_view name, KeyStroke& key) {
  static const std::pair<std::string_view, KeyStroke> names[] = {
      {"Enter", KeyStroke::Of(KeyStroke::Enter)},
      {"Backspace", KeyStroke::Of(KeyStroke::Backspace)},
      {"Escape", KeyStroke::Of(KeyStroke::Escape)},
      {"F2", KeyStroke::Of(KeyStroke::F2)},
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

void SimulatedUser::Paste(TEdit& field, const std::string& text) { input_.TextReplaced(field, text); }

// The key through the field's filter; what passes is typed at the end.
void SimulatedUser::Deliver(TEdit& field, const KeyStroke& key) {
  const FormInput::KeyOutcome outcome = input_.Key(field, key);
  if (!outcome.passed.empty()) input_.InsertTyped(field, outcome.passed);
}

void SimulatedUser::Type(TEdit& field, std::string_view text) {
  // The click into the field puts the caret at the end and selects nothing.
  input_.Press(field);
  field.SetSelectedAll(false);
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t len = CharLength(text, pos);
    const std::string_view one = text.substr(pos, len);
    pos += len;
    Deliver(field, KeyStroke::Typed(std::u32string(1, len == 1 ? static_cast<unsigned char>(one[0])
                                                                : FirstCodePoint(one))));
  }
}

void SimulatedUser::Press(TControl& control, const KeyStroke& key) {
  const long boxes_before = form_.BoxesShown();
  input_.TabTo(control);
  if (control.Kind() == ControlKind::Edit) {
    static_cast<TEdit&>(control).SetSelectedAll(false);  // caret at the end, nothing selected
    Deliver(static_cast<TEdit&>(control), key);
  } else if (control.Kind() == ControlKind::Button && key.code == KeyStroke::Enter) {
    if (form_.BoxesShown() == boxes_before) input_.Release(control);  // Enter on a focused button clicks it
  } else {
    input_.KeyOnControl(key);
  }
}

void SimulatedUser::Focus(TControl& control) { input_.TabTo(control); }

void SimulatedUser::Click(TControl& control) { input_.Click(control); }

}  // namespace vorelle::testing
