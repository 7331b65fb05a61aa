// TCalc, the main form of the calculator: its controls, its calculator
// values, and every handler. It needs no window: a window binds its widgets
// to these controls and sends user events through the event methods.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc_host.h"
#include "calc_values.h"
#include "controls.h"

namespace vorelle {

struct Dimension;
struct SampleHalf;

class TCalc {
 public:
  // Builds the form as at start-up: mode 1, every field empty, the captions
  // at start, the focus on RadioButton1; runs the mode-1 set-up.
  explicit TCalc(CalcHost& host);
  TCalc(const TCalc&) = delete;
  TCalc& operator=(const TCalc&) = delete;

  // Events from a window or the scenario runner. Each runs through the one
  // dispatcher, which turns a platform exception into the exception box.
  // A typed character: true when the field should insert it.
  bool KeyPress(TEdit& field, char32_t key);
  // The user changed a field's text (typing, deleting or pasting).
  void TextChanged(TEdit& field, const std::string& text);
  // The user moved the focus onto a control (Tab or a mouse press).
  void FocusEntered(TControl& control);
  // A click on a button or radio button.
  void Click(TControl& control);
  // The platform announced a change of its settings; the separator is re-read.
  void SettingsChanged(std::string_view decimal_separator);

  TControl* Focused() const { return focused_; }
  TControl* FindControl(std::string_view name);
  const std::vector<TControl*>& Controls() const { return controls_; }
  bool Mode1() const { return RadioButton1.Checked(); }

  // Controls, declared parents first.
  TRadioButton RadioButton1, RadioButton2;
  TGroupBox GroupBox4, GroupBox5;
  TEdit Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12;
  TLabel Label3, Label5, Label7, Label10, Label11, Label12, Label13, Label14;
  TButton Button1, Button2, Button3;

  CalcValues values;

  // Calculations.
  void Button1Click();
  void Button2Click();

  // Key filter and Enter navigation, one handler per field.
  void Edit1KeyPress(char32_t& key);
  void Edit2KeyPress(char32_t& key);
  void Edit3KeyPress(char32_t& key);
  void Edit4KeyPress(char32_t& key);
  void Edit5KeyPress(char32_t& key);
  void Edit6KeyPress(char32_t& key);
  void Edit7KeyPress(char32_t& key);
  void Edit8KeyPress(char32_t& key);
  void Edit9KeyPress(char32_t& key);
  void Edit10KeyPress(char32_t& key);
  void Edit11KeyPress(char32_t& key);
  void Edit12KeyPress(char32_t& key);

  // Result resets, one handler per field.
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();
  void Edit5Change();
  void Edit6Change();
  void Edit7Change();
  void Edit8Change();
  void Edit9Change();
  void Edit10Change();
  void Edit11Change();
  void Edit12Change();

  // Mode switch and Reset.
  void RadioButton1Click();
  void RadioButton2Click();
  void Button3Click();

 private:
  template <class Handler>
  void Dispatch(Handler&& handler);

  // Form operations.
  void SetFocus(TControl& control);
  void Check(TRadioButton& button);
  void Report(const char* text, TEdit& focus_target);
  // Report, for the steps that tell their caller to stop: always false.
  bool Complain(const char* text, TEdit& focus_target);
  Single Parse(const TEdit& field);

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
  void ShowMode(bool mode2);
  void FilterKey(TEdit& field, TControl& enter_target, char32_t& key);
  TControl& ModeButton();

  CalcHost& host_;
  TControl* focused_ = nullptr;
  std::vector<TControl*> controls_;
};

}  // namespace vorelle
