// What a yarn calculation shows (a head sentence, a plan, a note) and what
// it reads: the swatch after washing, a ball band, the garment's pieces.
// A message is a head with an empty plan and note.
#pragma once

#include <string>

#include "number/exact.h"

namespace vorelle::yarn {

using vorelle::Exact;
using vorelle::Round;
using vorelle::Unit;

struct Result {
  std::string head, plan, note;

  static Result Message(std::string text) { return {std::move(text), {}, {}}; }
  bool operator==(const Result&) const = default;
};

struct Swatch {
  Exact width, length, weight;  // cm, cm, g
};

struct Band {
  Exact grams, metres;  // of one ball
};

// A used row of the grid: `count` pieces, a trapezoid of the two widths.
struct Piece {
  int row;  // 1 to 5, as numbered in the window
  Exact count, bottom, top, length;
};

}  // namespace vorelle::yarn
