// Increases or decreases spread evenly across one row, worked flat or in
// the round: from N stitches to M stitches with E edge stitches on each side
// (none in the round).
//
// Flat, each event sits in the middle of its share of the row and the two
// ends get half a share, so two pieces seamed together continue the spacing:
//   48 -> 56, E 1: "кром., 3 п., прибавить 1 п., 5 п., (прибавить 1 п., 6 п.) — 5 раз,
//                   прибавить 1 п., 5 п., прибавить 1 п., 3 п., кром."
// In the round, the gaps come before the events:
//   48 -> 56: "(6 п., прибавить 1 п.) — 8 раз"
#pragma once

#include <cstdint>
#include <vector>

#include "shaping/shaping_result.h"

namespace vorelle::shaping {

// The row as numbers, before it is written out.
struct RowShape {
  bool increase = true;
  std::int64_t edges = 0;  // per side
  std::int64_t left = 0;   // flat: plain stitches before the first event
  // Flat: the plain stitches after each event, the last one's reaching the
  // edge. Round: the plain stitches before each event.
  std::vector<std::int64_t> gaps;
};

// Counts 1 to 9999, edges 0 to 3; the message when the row cannot be done.
Result ShapeRow(std::int64_t from, std::int64_t to, std::int64_t edges, bool round);
// The numbers of a row that ShapeRow would write as a plan (K >= 1 and
// within the limits); used by ShapeRow and by the tests.
RowShape LayOutRow(std::int64_t from, std::int64_t to, std::int64_t edges, bool round);

}  // namespace vorelle::shaping
