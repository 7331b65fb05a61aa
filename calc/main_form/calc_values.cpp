/*
 * Looks up a value by its member's name. It builds a table of name and address pairs on each call
 * and searches it in order. A name that is not in the table, including one that differs only in
 * case, gives nullptr.
 */
#include "main_form/calc_values.h"

#include <utility>

namespace vorelle {

const Single* CalcValues::Find(std::string_view name) const {
  const std::pair<std::string_view, const Single*> table[] = {
      {"SampleStitches", &SampleStitches},
      {"SampleWidth", &SampleWidth},
      {"SampleRows", &SampleRows},
      {"SampleLength", &SampleLength},
      {"StitchesPerCm", &StitchesPerCm},
      {"RowsPerCm", &RowsPerCm},
      {"TargetSize", &TargetSize},
      {"NeededStitches", &NeededStitches},
      {"NeededRows", &NeededRows},
      {"StitchCount", &StitchCount},
      {"RowCount", &RowCount},
      {"StitchesWidth", &StitchesWidth},
      {"RowsLength", &RowsLength},
      {"GivenStitches", &GivenStitches},
      {"GivenWidth", &GivenWidth},
      {"GivenRows", &GivenRows},
      {"GivenLength", &GivenLength},
      {"GivenStitchesPerCm", &GivenStitchesPerCm},
      {"GivenRowsPerCm", &GivenRowsPerCm},
      {"PatternStitches", &PatternStitches},
      {"PatternRows", &PatternRows},
      {"PatternSize", &PatternSize},
      {"AdjustedStitches", &AdjustedStitches},
      {"AdjustedRows", &AdjustedRows},
      {"ResultWidth", &ResultWidth},
      {"ResultLength", &ResultLength},
  };
  // The name must match exactly. The returned pointer points into this object, so it stays valid
  // only as long as the object does.
  for (const auto& [n, v] : table)
    if (n == name) return v;
  return nullptr;
}

}  // namespace vorelle
