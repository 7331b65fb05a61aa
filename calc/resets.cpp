// Keeping what is shown consistent with the inputs: the change handlers put
// back the prompts of every result computed from the field that changed;
// the mode switch and Reset clear fields and put back prompts.
#include "captions.h"
#include "tcalc.h"

namespace vorelle {

namespace c = captions;

// Knitted sample, stitch side: its gauge, the needed size, stitch results.
void TCalc::Edit1Change() {
  Label3.SetCaption(c::kLabel3Prompt);
  Label7.SetCaption(c::kLabel7Prompt);
  Label10.SetCaption(c::kLabel10Prompt);
  Label12.SetCaption(c::kLabel12Prompt);
  Label14.SetCaption("");
}
void TCalc::Edit2Change() { Edit1Change(); }

// Knitted sample, row side.
void TCalc::Edit3Change() {
  Label5.SetCaption(c::kLabel5Prompt);
  Label7.SetCaption(c::kLabel7Prompt);
  Label11.SetCaption(c::kLabel11Prompt);
  Label12.SetCaption(c::kLabel12Prompt);
  Label14.SetCaption("");
}
void TCalc::Edit4Change() { Edit3Change(); }

void TCalc::Edit5Change() { Label7.SetCaption(c::kLabel7Prompt); }

// Given sample, stitch side.
void TCalc::Edit6Change() {
  Label10.SetCaption(c::kLabel10Prompt);
  Edit12Change();
}
void TCalc::Edit7Change() { Edit6Change(); }

// Given sample, row side.
void TCalc::Edit8Change() {
  Label11.SetCaption(c::kLabel11Prompt);
  Edit12Change();
}
void TCalc::Edit9Change() { Edit8Change(); }

void TCalc::Edit10Change() { Label10.SetCaption(c::kLabel10Prompt); }
void TCalc::Edit11Change() { Label11.SetCaption(c::kLabel11Prompt); }

void TCalc::Edit12Change() {
  Label12.SetCaption(c::kLabel12Prompt);
  Label14.SetCaption("");
}

// Shows the controls of one mode and hides those of the other.
void TCalc::ShowMode(bool mode2) {
  TControl* const mode2_controls[] = {&GroupBox4, &Button2, &Edit12, &Label12};
  for (TControl* control : mode2_controls) mode2 ? control->Show() : control->Hide();
  mode2 ? Label13.Hide() : Label13.Show();
  mode2 ? Label14.Show() : Label14.Hide();
}

void TCalc::RadioButton1Click() {
  GroupBox5.SetCaption(c::kGroupBox5Mode1);
  ShowMode(false);
  Edit10.SetText("");
  Label10.SetCaption(c::kLabel10Prompt);
  Edit11.SetText("");
  Label11.SetCaption(c::kLabel11Prompt);
}

void TCalc::RadioButton2Click() {
  GroupBox5.SetCaption(c::kGroupBox5Mode2);
  ShowMode(true);
  Edit10.SetText("");
  Label10.SetCaption(c::kLabel10Prompt);
  Edit11.SetText("");
  Label11.SetCaption(c::kLabel11Prompt);
  Edit12.SetText("");
  Label12.SetCaption(c::kLabel12Mode2Prompt);
}

void TCalc::Button3Click() {
  for (TEdit* field : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9,
                       &Edit10, &Edit11, &Edit12})
    field->SetText("");
  Label3.SetCaption(c::kLabel3Prompt);
  Label5.SetCaption(c::kLabel5Prompt);
  Label7.SetCaption(c::kLabel7Prompt);
  Label10.SetCaption(c::kLabel10Prompt);
  Label11.SetCaption(c::kLabel11Prompt);
  Label12.SetCaption(c::kLabel12Prompt);
  Label14.SetCaption("");
}

}  // namespace vorelle
