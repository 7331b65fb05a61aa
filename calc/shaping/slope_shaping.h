// An edge shaped over several rows: from A stitches to B stitches over R
// rows, one stitch at a time on one side or on both, on right-side rows
// only or on every row. The shaping rows are spread as evenly as the slots
// allow, the longer intervals first.
//
//   52 -> 72 over 56 rows, both sides, right-side rows:
//   "С каждой стороны прибавить по 1 п. в 5-м ряду, затем в каждом 6-м ряду 7 раз,
//    затем в каждом 4-м ряду 2 раза. Затем 1 ряд без прибавок. Итого 72 п."
#pragma once

#include <cstdint>
#include <vector>

#include "shaping/shaping_result.h"

namespace vorelle::shaping {

struct SlopeInput {
  std::int64_t from = 0, to = 0, rows = 0;
  bool both_sides = true;
  bool right_side_only = true;  // already false in the round
};

Result ShapeSlope(const SlopeInput& in);
// The shaping rows ShapeSlope would name (empty when it shows a message).
std::vector<std::int64_t> SlopeRows(const SlopeInput& in);

}  // namespace vorelle::shaping
