// The key filter of the twelve fields: digits, one decimal separator and
// Backspace pass; Enter moves the focus along the chains of the field table;
// everything else is swallowed.
#include <string_view>

#include "main_form/form_tables.h"
#include "main_form/tcalc.h"

namespace vorelle {

namespace {
constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;

const FieldRow* RowOf(TCalc& calc, const TEdit& field) {
  for (const FieldRow& row : FieldTable())
    if (&(calc.*row.field) == &field) return &row;
  return nullptr;
}
}  // namespace

void TCalc::OnKeyPress(TEdit& field, char32_t& key) {
  const FieldRow* row = RowOf(*this, field);
  if (row == nullptr) return;
  if (key >= U'0' && key <= U'9') return;
  if (key == Format().DecimalMarkCode()) {
    // The whole current text counts, whatever the caret or selection.
    if (field.Text().find(Format().DecimalMark()) != std::string::npos) key = 0;
    return;
  }
  if (key == kBackspace) return;
  if (key == kEnter) {
    SetFocus(EnterTarget(*row), FocusReason::Keyboard);  // left as it is: a single-line field inserts nothing
    return;
  }
  key = 0;
}

EnterGoes TCalc::EnterGoesFrom(const TEdit& field) const {
  for (const FieldRow& row : FieldTable()) {
    if (&(this->*row.field) != &field) continue;
    const bool to_button = row.enter_target == nullptr || std::string_view(row.enter_target).starts_with("Button");
    return to_button ? EnterGoes::Done : EnterGoes::Next;
  }
  return EnterGoes::Next;
}

TControl& TCalc::EnterTarget(const FieldRow& row) {
  if (row.enter_target != nullptr) return *FindControl(row.enter_target);
  return this->*ModeTable(mode_).calculate;
}

void TCalc::FieldChanged(const FieldRow& row) { ShowPrompts(row.resets); }

}  // namespace vorelle
