// Keeping what is shown consistent with the inputs: a changed field puts
// back the prompts of every result computed from it; the mode switch and
// Reset clear fields and put back prompts.
#include "main_form/captions.h"
#include "main_form/form_tables.h"
#include "main_form/tcalc.h"

namespace vorelle {

namespace c = captions;

void TCalc::ShowPrompts(unsigned results) {
  for (const ResultRow& row : ResultTable())
    if (results & row.bit) (this->*row.label).SetCaption(row.prompt);
}

// Shows the controls of one mode and hides those of the other.
void TCalc::ShowMode(const ModeRow& row) {
  for (TControl* control :
       {static_cast<TControl*>(&GroupBox4), static_cast<TControl*>(&Button2), static_cast<TControl*>(&Edit12),
        static_cast<TControl*>(&Label12), static_cast<TControl*>(&Label14)})
    control->SetShown(row.conversion_controls_shown);
  Label13.SetShown(!row.conversion_controls_shown);
}

void TCalc::SwitchMode(Mode mode) {
  const ModeRow& row = ModeTable(mode);
  mode_ = mode;
  GroupBox5.SetCaption(row.frame_caption);
  ShowMode(row);
  Edit10.SetText("");
  Edit11.SetText("");
  ShowPrompts(kLabel10 | kLabel11);
}

void TCalc::RadioButton1Click() { SwitchMode(Mode::Gauge); }

void TCalc::RadioButton2Click() {
  SwitchMode(Mode::Conversion);
  Edit12.SetText("");
  Label12.SetCaption(c::kLabel12Mode2Prompt);  // the one prompt with a trailing blank
}

void TCalc::Button3Click() {
  for (const FieldRow& row : FieldTable()) (this->*row.field).SetText("");
  ShowPrompts(kAllResults);
}

}  // namespace vorelle
