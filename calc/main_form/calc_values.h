// The calculator values: every quantity that a calculation parses or
// computes is stored here as a single, and later steps read it back.
#pragma once

#include <string_view>

#include "number/single.h"

namespace vorelle {

struct CalcValues {
  Single SampleStitches, SampleWidth, SampleRows, SampleLength;
  Single StitchesPerCm, RowsPerCm;
  Single TargetSize, NeededStitches, NeededRows;
  Single StitchCount, RowCount, StitchesWidth, RowsLength;
  Single GivenStitches, GivenWidth, GivenRows, GivenLength;
  Single GivenStitchesPerCm, GivenRowsPerCm;
  Single PatternStitches, PatternRows, PatternSize;
  Single AdjustedStitches, AdjustedRows, ResultWidth, ResultLength;

  // The value with that name, or nullptr.
  const Single* Find(std::string_view name) const;
};

}  // namespace vorelle
