// The two directions of knitting, stitches across a width and rows along a
// length, run the same steps on different fields, labels and values. A
// Dimension names them once, so each step is written once.
#pragma once

#include "form/controls.h"
#include "number/single.h"

namespace vorelle {

// One half of a sample: a count over a size in cm, and the gauge from them.
struct SampleHalf {
  TEdit& count;
  TEdit& size;
  Single& count_value;
  Single& size_value;
  Single& per_cm;
  const char* count_missing;  // complaint when the count field is empty
  const char* size_missing;   // complaint when the size field is empty
};

struct Dimension {
  SampleHalf knitted;
  SampleHalf given;
  const char* zero_count;    // complaint when a count is zero
  const char* unit;          // "петель" or "рядов"
  TLabel& gauge_label;       // per 10 cm of the knitted sample
  const char* gauge_prompt;  // its prompt, with the trailing blank
  TEdit& count_field;        // Edit10 or Edit11
  TLabel& count_label;
  const char* count_prompt;  // the prompt the calculations write, no trailing blank
  int needed_decimals;       // decimals of the one-sided needed count
  Single& count_value;       // mode 1: the count to measure
  Single& count_length;      // mode 1: the cm it makes
  Single& needed;            // what the required size takes
  Single& pattern_count;     // mode 2: the count written for the given gauge
  Single& adjusted;          // mode 2: the count to knit
  Single& result_size;       // mode 2: the cm the adjusted count makes
};

}  // namespace vorelle
