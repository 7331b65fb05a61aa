// Button1Click: the gauge of the knitted sample, what a required size takes
// and, in mode 1, the cm that a stitch or row count makes.
#include "main_form/captions.h"
#include "main_form/dimension.h"
#include "main_form/result_text.h"
#include "main_form/tcalc.h"
#include "number/arithmetic.h"

namespace vorelle {

namespace c = captions;

void TCalc::Button1Click() {
  const bool no_stitches = Edit1.Empty() && Edit2.Empty();
  const bool no_rows = Edit3.Empty() && Edit4.Empty();
  if (no_stitches && no_rows) return Report(c::kNoKnittedSample, Edit1);
  if (no_stitches) return OneSidedGauge(Rows(), Stitches());
  if (no_rows) return OneSidedGauge(Stitches(), Rows());

  const Dimension stitches = Stitches(), rows = Rows();
  if (!ReadWholeSample(&Dimension::knitted)) return;
  WriteGauge(stitches);
  WriteGauge(rows);
  if (Edit5.Empty() && Edit10.Empty() && Edit11.Empty()) return Report(c::kNothingToCompute, Edit5);
  if (CurrentMode() == Mode::Gauge) {
    ModeOneLength(rows);
    ModeOneLength(stitches);
  }
  if (!Edit5.Empty()) {
    CalcValues& v = values;
    v.TargetSize = Parse(Edit5);
    v.NeededStitches = StoreProduct(v.TargetSize, v.StitchesPerCm);
    v.NeededRows = StoreProduct(v.TargetSize, v.RowsPerCm);
    Label7.SetCaption(NeededSentence(v.NeededStitches, v.NeededRows, Format()));
  }
}

// Empty fields in the order stitch count, width, row count, length; then the
// conversions from the last field to the first, the zero tests in field
// order, and the two gauges, rows first.
bool TCalc::ReadWholeSample(SampleHalf Dimension::*half) {
  const Dimension stitches = Stitches(), rows = Rows();
  const SampleHalf& s = stitches.*half;
  const SampleHalf& r = rows.*half;
  if (s.count.Empty()) return Complain(s.count_missing, s.count);
  if (s.size.Empty()) return Complain(s.size_missing, s.size);
  if (r.count.Empty()) return Complain(r.count_missing, r.count);
  if (r.size.Empty()) return Complain(r.size_missing, r.size);
  r.size_value = Parse(r.size);
  r.count_value = Parse(r.count);
  s.size_value = Parse(s.size);
  s.count_value = Parse(s.count);
  if (s.count_value.IsZero()) return Complain(c::kZeroStitches, s.count);
  if (s.size_value.IsZero()) return Complain(c::kZeroSize, s.size);
  if (r.count_value.IsZero()) return Complain(c::kZeroRows, r.count);
  if (r.size_value.IsZero()) return Complain(c::kZeroSize, r.size);
  r.per_cm = StoreQuotient(r.count_value, r.size_value);
  s.per_cm = StoreQuotient(s.count_value, s.size_value);
  return true;
}

void TCalc::WriteGauge(const Dimension& side) {
  side.gauge_label.SetCaption(GaugeSentence(side.knitted.per_cm, side.unit, Format()));
}

// Only one side of the knitted sample is filled: that side alone, and the
// other side's displays go back to their prompts.
void TCalc::OneSidedGauge(const Dimension& side, const Dimension& other) {
  const SampleHalf& k = side.knitted;
  if (k.count.Empty()) return Report(k.count_missing, k.count);
  if (k.size.Empty()) return Report(k.size_missing, k.size);
  k.size_value = Parse(k.size);
  k.count_value = Parse(k.count);
  if (k.count_value.IsZero()) return Report(side.zero_count, k.count);
  if (k.size_value.IsZero()) return Report(c::kZeroSize, k.size);
  k.per_cm = StoreQuotient(k.count_value, k.size_value);
  WriteGauge(side);
  other.gauge_label.SetCaption(other.gauge_prompt);
  if (CurrentMode() == Mode::Gauge) {
    ModeOneLength(side);
    other.count_field.SetText("");
    other.count_label.SetCaption(other.count_prompt);
  }
  if (!Edit5.Empty()) {
    values.TargetSize = Parse(Edit5);
    side.needed = StoreProduct(values.TargetSize, k.per_cm);
    Label7.SetCaption(OneSidedNeededSentence(side.needed, side.needed_decimals, side.unit, Format()));
  }
}

// Mode 1: the cm that the count in Edit10 or Edit11 makes.
void TCalc::ModeOneLength(const Dimension& side) {
  if (side.count_field.Empty()) return;
  side.count_value = Parse(side.count_field);
  side.count_length = StoreQuotient(side.count_value, side.knitted.per_cm);
  side.count_label.SetCaption(CountLengthSentence(side.count_length, side.unit, Format()));
}

}  // namespace vorelle
