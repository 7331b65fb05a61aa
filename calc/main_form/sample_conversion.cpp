// Button2Click: counts and a size written for the given sample's gauge,
// converted to what to knit at the knitted sample's gauge.
#include "main_form/captions.h"
#include "main_form/dimension.h"
#include "main_form/result_text.h"
#include "main_form/tcalc.h"
#include "number/arithmetic.h"

namespace vorelle {

namespace c = captions;

void TCalc::Button2Click() {
  if (Edit1.Empty() && Edit2.Empty() && Edit3.Empty() && Edit4.Empty()) return Report(c::kNoKnittedSample, Edit1);
  if (Edit6.Empty() && Edit7.Empty() && Edit8.Empty() && Edit9.Empty()) return Report(c::kNoGivenSample, Edit6);
  if (Edit6.Empty() && Edit7.Empty()) return SingleDimensionConversion(Rows(), Stitches());
  if (Edit8.Empty() && Edit9.Empty()) return SingleDimensionConversion(Stitches(), Rows());
  FullConversion();
}

// Only one half of the given sample is filled: that dimension alone. The
// knitted-sample fields of the other dimension are neither checked nor read.
void TCalc::SingleDimensionConversion(const Dimension& side, const Dimension& other) {
  const SampleHalf& k = side.knitted;
  const SampleHalf& g = side.given;
  for (const SampleHalf* half : {&k, &g}) {
    if (half->count.Empty()) return Report(half->count_missing, half->count);
    if (half->size.Empty()) return Report(half->size_missing, half->size);
  }
  k.size_value = Parse(k.size);
  k.count_value = Parse(k.count);
  g.count_value = Parse(g.count);
  g.size_value = Parse(g.size);
  if (k.count_value.IsZero() || g.count_value.IsZero()) return Report(side.zero_count, g.count);
  if (k.size_value.IsZero() || g.size_value.IsZero()) return Report(c::kZeroSize, g.size);
  k.per_cm = StoreQuotient(k.count_value, k.size_value);
  g.per_cm = StoreQuotient(g.count_value, g.size_value);

  WriteGauge(side);
  other.gauge_label.SetCaption(other.gauge_prompt);
  other.count_field.SetText("");
  other.count_label.SetCaption(other.count_prompt);

  if (!side.count_field.Empty()) CountLine(side);
  if (!Edit12.Empty()) {
    values.PatternSize = Parse(Edit12);
    side.adjusted = StoreProduct(values.PatternSize, k.per_cm);
    Label12.SetCaption(SizeAsCountSentence(side.adjusted, side.unit, Format()));
    Label14.SetCaption("");
  }
}

// Both halves of the given sample hold something: both dimensions.
void TCalc::FullConversion() {
  const Dimension stitches = Stitches(), rows = Rows();
  if (!ReadWholeSample(&Dimension::knitted)) return;
  WriteGauge(stitches);
  WriteGauge(rows);
  if (!ReadWholeSample(&Dimension::given)) return;
  if (Edit12.Empty() && Edit10.Empty() && Edit11.Empty()) return Report(c::kNothingToCompute, Edit10);
  if (!Edit10.Empty()) CountLine(stitches);
  if (!Edit11.Empty()) CountLine(rows);
  if (!Edit12.Empty()) {
    CalcValues& v = values;
    v.PatternSize = Parse(Edit12);
    v.ResultLength = StoreProductQuotient(v.PatternSize, v.RowsPerCm, v.GivenRowsPerCm);
    v.ResultWidth = StoreProductQuotient(v.PatternSize, v.StitchesPerCm, v.GivenStitchesPerCm);
    Label12.SetCaption(ConvertedWidthSentence(v.ResultWidth, Format()));
    Label14.SetCaption(ConvertedLengthSentence(v.ResultLength, Format()));
  }
}

// "- вяжите N петель, получится S См.": the count to knit for the count in
// the dimension's field, and the cm it makes.
void TCalc::CountLine(const Dimension& side) {
  side.pattern_count = Parse(side.count_field);
  side.adjusted = StoreProductQuotient(side.pattern_count, side.knitted.per_cm, side.given.per_cm);
  side.result_size = StoreQuotient(side.adjusted, side.knitted.per_cm);
  side.count_label.SetCaption(KnitCountSentence(side.adjusted, side.result_size, side.unit, Format()));
}

}  // namespace vorelle
