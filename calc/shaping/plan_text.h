// The compressed text of a sequence of plan units. A unit is a few parts
// ("прибавить 1 п.", "6 п."); its text joins them with ", ", leaving out
// "0 п.". Equal neighbours form runs: a run of one is the unit's text, a
// run of c > 1 is "(text) — c раз|раза". A sequence whose period p is
// 1 < p < n reads "*runs of the first p units* — n/p раз|раза".
//
//   [6 п., прибавить 1 п.] x 8           -> "(6 п., прибавить 1 п.) — 8 раз"
//   ([6,+] [6,+] [6,+] [7,+]) x 2        -> "*(6 п., прибавить 1 п.) — 3 раза, 7 п., прибавить 1 п.* — 2 раза"
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorelle::shaping {

using Unit = std::vector<std::string>;

// "N п."
std::string StitchText(std::int64_t n);
std::string UnitText(const Unit& unit);
std::string RunLengthText(const std::vector<Unit>& units);
// The smallest divisor p of n with unit i = unit i+p for every i.
std::size_t Period(const std::vector<Unit>& units);
std::string CompressedText(const std::vector<Unit>& units);
// The number of runs of equal neighbours.
std::size_t RunCount(const std::vector<Unit>& units);

}  // namespace vorelle::shaping
