// TCalc, the main form of the calculator: its controls, its calculator
// values and its handlers. It needs no window: a window binds its widgets to
// these controls and sends the user's gestures through FormInput.
#pragma once

#include <functional>

#include "form/dialog_form.h"
#include "form/form.h"
#include "main_form/calc_values.h"

namespace vorelle {

struct Dimension;
struct SampleHalf;
struct FieldRow;
struct ModeRow;

// The two modes of the calculator, chosen by the radio buttons.
enum class Mode { Gauge, Conversion };

class TCalc : public TForm {
 public:
  // Builds the form as at start-up: mode 1, every field empty, the captions
  // at start, the focus on RadioButton1; runs the mode-1 set-up.
  explicit TCalc(FormHost& host);

  Mode CurrentMode() const { return mode_; }

  // Opens a window over this one: set by the session that holds them.
  std::function<void(WindowId)> open_window;

  // Controls, declared parents first. What each field holds is in the field
  // table of form_tables.cpp.
  TRadioButton RadioButton1, RadioButton2;
  TGroupBox GroupBox4, GroupBox5;
  TEdit Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12;
  TLabel Label3, Label5, Label7, Label10, Label11, Label12, Label13, Label14;
  TButton Button1, Button2, Button3;
  TToolButton ShapingButton;  // on the tool bar, also F2
  TToolButton YarnButton;     // on the tool bar, also F3

  CalcValues values;

  // The calculations: the knitted sample's gauge and lengths (Вычислить),
  // and the conversion from the given sample to the knitted one (Преобразовать).
  void Button1Click();
  void Button2Click();

 private:
  void OnKeyPress(TEdit& field, char32_t& key) override;
  void OnEnter(TControl& control) override;
  void OnClick(TControl& control) override;
  void OnFunctionKey(int number) override;
  std::vector<TControl*> TabStops() override;

 public:
  EnterGoes EnterGoesFrom(const TEdit& field) const override;

 private:
  // Mode switch and Reset.
  void RadioButton1Click();
  void RadioButton2Click();
  void Button3Click();
  void Check(TRadioButton& button);
  void SwitchMode(Mode mode);
  void ShowMode(const ModeRow& row);

  // The result labels named in the results bit set go back to their prompts.
  void ShowPrompts(unsigned results);
  void FieldChanged(const FieldRow& row);
  TControl& EnterTarget(const FieldRow& row);

  void Report(const char* text, TEdit& focus_target);
  // Report, for the steps that tell their caller to stop: always false.
  bool Complain(const char* text, TEdit& focus_target);
  Single Parse(const TEdit& field) const;

  // The steps that stitches and rows share.
  Dimension Stitches();
  Dimension Rows();
  bool ReadWholeSample(SampleHalf Dimension::*half);
  void WriteGauge(const Dimension& side);
  void OneSidedGauge(const Dimension& side, const Dimension& other);
  void ModeOneLength(const Dimension& side);
  void SingleDimensionConversion(const Dimension& side, const Dimension& other);
  void FullConversion();
  void CountLine(const Dimension& side);

  Mode mode_ = Mode::Gauge;
};

}  // namespace vorelle
