// The form's rules as tables a reader can check against the form: what each
// field holds, where Enter goes from it and which results it resets; each
// result's prompt; and what each mode shows.
#pragma once

#include <span>

#include "main_form/tcalc.h"

namespace vorelle {

// The result labels, as bits of a set.
enum ResultBit : unsigned {
  kLabel3 = 1u << 0,   // stitches per 10 cm of the knitted sample
  kLabel5 = 1u << 1,   // rows per 10 cm
  kLabel7 = 1u << 2,   // what the required size takes
  kLabel10 = 1u << 3,  // the stitch count line
  kLabel11 = 1u << 4,  // the row count line
  kLabel12 = 1u << 5,  // the pattern size line
  kLabel14 = 1u << 6,  // its second line
  kAllResults = (1u << 7) - 1,
};

struct ResultRow {
  ResultBit bit;
  TLabel TCalc::*label;
  const char* prompt;  // what a reset shows
};

struct FieldRow {
  TEdit TCalc::*field;
  // The control Enter sends the focus to; nullptr: the calculate button of
  // the mode in force at that moment.
  const char* enter_target;
  unsigned resets;  // the results computed from this field
};

struct ModeRow {
  Mode mode;
  TRadioButton TCalc::*radio;
  const char* frame_caption;  // GroupBox5
  TButton TCalc::*calculate;
  bool conversion_controls_shown;  // GroupBox4, Button2, Edit12, Label12, Label14; Label13 the other way
};

std::span<const ResultRow> ResultTable();
std::span<const FieldRow> FieldTable();
const ModeRow& ModeTable(Mode mode);

}  // namespace vorelle
