/*
 * Builds the main form, registers its controls with the host and routes clicks, Enter, Tab and
 * function keys to the handlers. Stitches() and Rows() bundle one dimension's fields, labels,
 * messages and CalcValues slots into a Dimension. This lets each shared calculation step run
 * unchanged on either side.
 */
#include "main_form/tcalc.h"

#include "main_form/captions.h"
#include "main_form/dimension.h"
#include "main_form/form_tables.h"
#include "number/parse_number.h"

namespace vorelle {

namespace c = captions;

// Members are built in declaration order, not list order. GroupBox4 and GroupBox5 therefore exist
// before the edits and labels that take their addresses as parents.
TCalc::TCalc(FormHost& host)
    : TForm(host),
      RadioButton1("RadioButton1", c::kRadioButton1, true),
      RadioButton2("RadioButton2", c::kRadioButton2, false),
      GroupBox4("GroupBox4", c::kGroupBox4),
      GroupBox5("GroupBox5", c::kGroupBox5Mode1),
      Edit1("Edit1"),
      Edit2("Edit2"),
      Edit3("Edit3"),
      Edit4("Edit4"),
      Edit5("Edit5"),
      Edit6("Edit6", &GroupBox4),
      Edit7("Edit7", &GroupBox4),
      Edit8("Edit8", &GroupBox4),
      Edit9("Edit9", &GroupBox4),
      Edit10("Edit10", &GroupBox5),
      Edit11("Edit11", &GroupBox5),
      Edit12("Edit12", &GroupBox5),
      Label3("Label3", c::kLabel3Start),
      Label5("Label5", c::kLabel5Start),
      Label7("Label7", c::kLabel7Start),
      Label10("Label10", c::kLabel10Start, &GroupBox5),
      Label11("Label11", c::kLabel11Start, &GroupBox5),
      Label12("Label12", c::kLabel12Prompt, &GroupBox5),
      Label13("Label13", c::kLabel13, &GroupBox5),
      Label14("Label14", "", &GroupBox5),
      Button1("Button1", c::kButton1),
      Button2("Button2", c::kButton2),
      Button3("Button3", c::kButton3),
      ShapingButton("ShapingButton", c::kShapingButton),
      YarnButton("YarnButton", c::kYarnButton) {
  // Registers every control with the form so the host can bind widgets to them.
  AddControls({&RadioButton1, &RadioButton2, &GroupBox4, &GroupBox5,     &Edit1,     &Edit2,   &Edit3,   &Edit4,
               &Edit5,        &Edit6,        &Edit7,     &Edit8,         &Edit9,     &Edit10,  &Edit11,  &Edit12,
               &Label3,       &Label5,       &Label7,    &Label10,       &Label11,   &Label12, &Label13, &Label14,
               &Button1,      &Button2,      &Button3,   &ShapingButton, &YarnButton});
  // Each table row names a TEdit member. A change to that field calls FieldChanged with the same
  // row, so one handler serves every field.
  for (const FieldRow& row : FieldTable()) (this->*row.field).on_change = [this, &row] { FieldChanged(row); };

  // The constructor sets the start-up focus itself.
  MoveFocus(RadioButton1, FocusReason::Program);  // the first control of the tab order
  // Mode-1 set-up: RadioButton1 is checked already, so no click runs.
  GroupBox5.SetCaption(c::kGroupBox5Mode1);
  // mode_ already starts as Gauge. Showing that mode's row brings the visible fields into line
  // with it without a radio click.
  ShowMode(ModeTable(Mode::Gauge));
}

void TCalc::OnEnter(TControl& control) {
  // Tab order puts Button1 right after Edit5. Tabbing past the knitted sample therefore runs the
  // calculation as a click would.
  if (&control == &Button1) Button1Click();  // Button1's enter event
}

// The tool buttons take the same path as the F2 and F3 keys.
void TCalc::OnClick(TControl& control) {
  if (&control == &Button1)
    Button1Click();
  else if (&control == &Button2)
    Button2Click();
  else if (&control == &Button3)
    Button3Click();
  else if (&control == &RadioButton1)
    Check(RadioButton1);
  else if (&control == &RadioButton2)
    Check(RadioButton2);
  else if (&control == &ShapingButton)
    OnFunctionKey(2);
  else if (&control == &YarnButton)
    OnFunctionKey(3);
}

// The window's Tab order; hidden fields (the other mode's) are passed by.
std::vector<TControl*> TCalc::TabStops() {
  // The mode-1 fields and Button1 come first, then GroupBox5's fields, then the given sample's
  // fields, then Button2 and Button3.
  return {&RadioButton1, &RadioButton2, &Edit1, &Edit2, &Edit3, &Edit4, &Edit5,   &Button1, &Edit10,
          &Edit11,       &Edit12,       &Edit6, &Edit7, &Edit8, &Edit9, &Button2, &Button3};
}

// The main window's keys for the windows over it: F1 About, F2 shaping,
// F3 yarn. The other windows have none.
void TCalc::OnFunctionKey(int number) {
  // Until the session sets open_window, function keys do nothing; calling an empty std::function
  // would throw.
  if (!open_window) return;
  if (number == 1)
    open_window(WindowId::About);
  else if (number == 2)
    open_window(WindowId::Shaping);
  else if (number == 3)
    open_window(WindowId::Yarn);
}

void TCalc::Check(TRadioButton& button) {
  // Clicking the radio button that is already checked neither changes state nor reruns the mode
  // handler.
  if (button.Checked()) return;
  TRadioButton& sibling = &button == &RadioButton1 ? RadioButton2 : RadioButton1;
  // Both states are set before the mode handler runs, so the handler sees the new selection.
  button.SetCheckedState(true);
  sibling.SetCheckedState(false);
  if (&button == &RadioButton1)
    RadioButton1Click();
  else
    RadioButton2Click();
}

void TCalc::Report(const char* text, TEdit& focus_target) {
  ShowInformation(text);
  SetFocus(focus_target, FocusReason::Program);
}

// Report returns nothing, so this wrapper lets a step stop its caller with a single return.
bool TCalc::Complain(const char* text, TEdit& focus_target) {
  Report(text, focus_target);
  return false;
}

// The text is parsed at extended precision in the form's number format, then rounded to single
// once by Store.
Single TCalc::Parse(const TEdit& field) const { return Single::Store(ParseNumber(field.Text(), Format())); }

// In the knitted half, a missing size reports kNoKnittedSample. The given half has its own size
// message.
Dimension TCalc::Stitches() {
  CalcValues& v = values;
  return Dimension{
      {Edit1, Edit2, v.SampleStitches, v.SampleWidth, v.StitchesPerCm, c::kKnittedStitchesMissing, c::kNoKnittedSample},
      {Edit6, Edit7, v.GivenStitches, v.GivenWidth, v.GivenStitchesPerCm, c::kGivenStitchesMissing,
       c::kGivenSizeMissing},
      c::kZeroStitches,
      "петель",
      Label3,
      c::kLabel3Prompt,
      Edit10,
      Label10,
      c::kLabel10Start,
      1,
      v.StitchCount,
      v.StitchesWidth,
      v.NeededStitches,
      v.PatternStitches,
      v.AdjustedStitches,
      v.ResultWidth};
}

// Mirrors Stitches with the row fields (Edit3/4, Edit8/9, Edit11), Label5 and Label11, and the
// length slots.
Dimension TCalc::Rows() {
  CalcValues& v = values;
  return Dimension{
      {Edit3, Edit4, v.SampleRows, v.SampleLength, v.RowsPerCm, c::kKnittedRowsMissing, c::kNoKnittedSample},
      {Edit8, Edit9, v.GivenRows, v.GivenLength, v.GivenRowsPerCm, c::kGivenRowsMissing, c::kGivenSizeMissing},
      c::kZeroRows,
      "рядов",
      Label5,
      c::kLabel5Prompt,
      Edit11,
      Label11,
      c::kLabel11Start,
      0,
      v.RowCount,
      v.RowsLength,
      v.NeededRows,
      v.PatternRows,
      v.AdjustedRows,
      v.ResultLength};
}

}  // namespace vorelle
