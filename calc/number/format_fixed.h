// Number to text with a count of significant digits (precision, 2 to 18)
// and of decimals (0 to 18). The value is first written as eighteen decimal
// digits, then rounded half away from zero at the last place shown; a value
// that needs more than `precision` integer digits is written in the
// scientific form with its trailing zeros dropped, with the format's decimal
// mark ("." below).
//
//   (22.0000004768, 3, 1) -> "22.0"    (99.96, 3, 1) -> "100.0"
//   (999.96, 3, 1) -> "1E3"            (1234.5, 3, 1) -> "1.23E3"
//   (0.25, 3, 1) -> "0.3"              (-0.04, 7, 1) -> "0.0"
//   (2.5, 7, 0) -> "3"                 (12345678, 7, 0) -> "1.234568E7"
//
// Never fails.
#pragma once

#include <string>

#include "number/extended.h"
#include "number/number_format.h"

namespace vorelle {

std::string FormatFixed(const Extended& value, int precision, int decimals, const NumberFormat& format);

}  // namespace vorelle
