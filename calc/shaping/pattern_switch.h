// A change from stitch pattern A to pattern B with another gauge, keeping
// the width: the stitches B needs, rounded to its repeat, and the row that
// gets there. Gauges are stitches in 10 cm, in hundredths (22.5 is 2250).
//
//   100 st., 22 -> 28, repeat 8 + 4, one edge stitch, separator ",":
//   "Ширина полотна 44,5 см. Узором Б на эту ширину нужно 124,7 п., ближайшее
//    подходящее число — 124 п. (кратно 8 + 4), с кромочными 126 п. Ширина
//    станет 44,3 см (−0,2 см)."
#pragma once

#include <cstdint>
#include <string>

#include "shaping/shaping_result.h"

namespace vorelle::shaping {

struct SwitchInput {
  std::int64_t from = 0;
  std::int64_t gauge_a = 0, gauge_b = 0;  // hundredths, 1 to 99999
  std::int64_t multiple = 1, plus = 0;
  std::int64_t edges = 0;  // already 0 in the round
  bool round = false;
};

Result SwitchPattern(const SwitchInput& in, const std::string& decimal_mark);
// The stitch count c >= 1 with c mod multiple = plus nearest to
// num / den, the larger on a tie.
std::int64_t NearestFitting(std::int64_t num, std::int64_t den, std::int64_t multiple, std::int64_t plus);

}  // namespace vorelle::shaping
