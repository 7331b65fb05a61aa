// The key filter of the twelve fields: digits, one decimal separator and
// Backspace pass; Enter moves the focus along the fixed chains; everything
// else is swallowed.
#include "decimal_mark.h"
#include "tcalc.h"

namespace vorelle {

namespace {
constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;
}  // namespace

void TCalc::FilterKey(TEdit& field, TControl& enter_target, char32_t& key) {
  if (key >= U'0' && key <= U'9') return;
  if (key == DecimalMarkCode()) {
    // The whole current text counts, whatever the caret or selection.
    if (field.Text().find(DecimalMark()) != std::string::npos) key = 0;
    return;
  }
  if (key == kBackspace) return;
  if (key == kEnter) {
    SetFocus(enter_target);  // left as it is: a single-line field inserts nothing
    return;
  }
  key = 0;
}

// Edit10 to Edit12 lead to the button of the mode in force at that moment.
TControl& TCalc::ModeButton() { return Mode1() ? static_cast<TControl&>(Button1) : Button2; }

void TCalc::Edit1KeyPress(char32_t& key) { FilterKey(Edit1, Edit2, key); }
void TCalc::Edit2KeyPress(char32_t& key) { FilterKey(Edit2, Edit3, key); }
void TCalc::Edit3KeyPress(char32_t& key) { FilterKey(Edit3, Edit4, key); }
void TCalc::Edit4KeyPress(char32_t& key) { FilterKey(Edit4, Edit5, key); }
void TCalc::Edit5KeyPress(char32_t& key) { FilterKey(Edit5, Button1, key); }
void TCalc::Edit6KeyPress(char32_t& key) { FilterKey(Edit6, Edit7, key); }
void TCalc::Edit7KeyPress(char32_t& key) { FilterKey(Edit7, Edit8, key); }
void TCalc::Edit8KeyPress(char32_t& key) { FilterKey(Edit8, Edit9, key); }
void TCalc::Edit9KeyPress(char32_t& key) { FilterKey(Edit9, Edit10, key); }
void TCalc::Edit10KeyPress(char32_t& key) { FilterKey(Edit10, ModeButton(), key); }
void TCalc::Edit11KeyPress(char32_t& key) { FilterKey(Edit11, ModeButton(), key); }
void TCalc::Edit12KeyPress(char32_t& key) { FilterKey(Edit12, ModeButton(), key); }

}  // namespace vorelle
