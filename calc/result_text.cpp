/*
 * Turns stored results into text; a per-cm gauge is multiplied by ten in extended before
 * formatting.
 */
#include "result_text.h"

#include "arithmetic.h"
#include "format_fixed.h"

namespace vorelle {

std::string GaugeText(Single per_cm) {
  constexpr Single kTen = Single::FromBits(0x41200000);
  return FormatFixed(CheckedMul(per_cm.Widen(), kTen.Widen()), 3, 1);
}

std::string CountText(Single count) { return FormatFixed(count.Widen(), 7, 0); }

std::string SizeText(Single size) { return FormatFixed(size.Widen(), 7, 1); }

}  // namespace vorelle
