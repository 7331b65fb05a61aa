#include "form/form_input.h"

#include "number/utf8.h"

namespace vorelle {

namespace {
constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;
}  // namespace

FormInput::KeyOutcome FormInput::Key(TEdit& field, const KeyStroke& stroke) {
  KeyOutcome out;
  if (FunctionKey(stroke) || Navigation(stroke)) {
    out.consumed = true;
    return out;
  }
  // The decimal key types the calculator's separator, whatever its label.
  const std::u32string typed = stroke.code == KeyStroke::Decimal ? std::u32string(1, form_.Format().DecimalMarkCode())
                                                                 : FilterCharacters(stroke);
  if (typed.empty()) return out;
  out.reaches_filter = true;
  for (char32_t c : typed)
    if (form_.KeyPress(field, c)) out.passed += c;
  // A single-line field inserts nothing for Enter; for one other character
  // the widget may insert it itself, exactly as it would have.
  // The decimal key's character is the separator, not the key's own text.
  out.consumed = typed == U"\r" || typed.size() != 1 || out.passed.empty() || stroke.code == KeyStroke::Decimal;
  if (typed == U"\r") out.passed.clear();
  return out;
}

bool FormInput::FunctionKey(const KeyStroke& stroke) {
  switch (stroke.code) {
    case KeyStroke::F1: form_.FunctionKey(1); return true;
    case KeyStroke::F2: form_.FunctionKey(2); return true;
    case KeyStroke::F3: form_.FunctionKey(3); return true;
    default: return false;
  }
}

bool FormInput::Navigation(const KeyStroke& stroke) {
  const bool tab = stroke.code == KeyStroke::Tab || stroke.code == KeyStroke::Backtab;
  const bool page = stroke.code == KeyStroke::PageDown || stroke.code == KeyStroke::PageUp;
  if (tab && !stroke.ctrl)
    form_.TabKey(stroke.code == KeyStroke::Tab);
  else if ((tab || page) && stroke.ctrl)
    form_.PageKey(stroke.code == KeyStroke::Tab || stroke.code == KeyStroke::PageDown ? 1 : -1, false);
  else
    return false;
  return true;
}

bool FormInput::KeyOnControl(TControl& control, const KeyStroke& stroke) {
  if (FunctionKey(stroke) || Navigation(stroke)) return true;
  // On a tab bar the arrows show the next page and stay on its tab.
  if (control.Kind() == ControlKind::PageTab && (stroke.code == KeyStroke::Left || stroke.code == KeyStroke::Right)) {
    form_.PageKey(stroke.code == KeyStroke::Right ? 1 : -1, true);
    return true;
  }
  if (stroke.code == KeyStroke::Escape) {
    form_.EscapePressed();
    return true;
  }
  const bool presses = stroke.code == KeyStroke::Enter || (stroke.code == KeyStroke::Text && stroke.text == U" ");
  if (control.Kind() != ControlKind::Button || !presses || stroke.ctrl) return false;
  Release(control);
  return true;
}

bool FormInput::Press(TControl& control, MouseButton button) {
  if (!Presses(control.Kind(), button)) return false;
  if (control.Kind() == ControlKind::ToolButton) return true;  // a tool bar keeps the focus where it is
  const long boxes_before = form_.BoxesShown();
  form_.FocusEntered(control, button == MouseButton::Touch ? FocusReason::Touch : FocusReason::Mouse);
  return form_.BoxesShown() == boxes_before;
}

void FormInput::Release(TControl& control) {
  if (form_.Focused() == &control || control.Kind() == ControlKind::ToolButton) form_.Click(control);
}

void FormInput::InsertTyped(TEdit& field, const std::u32string& passed) {
  // A selected text goes with the first character typed, a Backspace included.
  std::string text = field.SelectedAll() ? std::string() : field.Text();
  bool just_cleared = field.SelectedAll();
  for (char32_t c : passed) {
    if (c == kBackspace && !just_cleared)
      text = DropLastChar(text);
    else if (c != kBackspace && c != kEnter)
      text += EncodeUtf8(c);
    just_cleared = false;
  }
  field.SetSelectedAll(false);
  form_.TextChanged(field, text);
}

}  // namespace vorelle
