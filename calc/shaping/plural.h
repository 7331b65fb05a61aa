// Russian plurals of a count: петлю/петли/петель, раз/раза/раз, ряд/ряда/рядов.
//   1, 21, 101 -> first;  2-4, 22-24 -> second;  0, 5-20, 11-14, 25 -> third
#pragma once

#include <cstdint>

namespace vorelle::shaping {

const char* Plural(std::int64_t n, const char* one, const char* few, const char* many);

inline const char* Stitches(std::int64_t n) { return Plural(n, "петлю", "петли", "петель"); }
inline const char* Times(std::int64_t n) { return Plural(n, "раз", "раза", "раз"); }
inline const char* RowsWord(std::int64_t n) { return Plural(n, "ряд", "ряда", "рядов"); }

}  // namespace vorelle::shaping
