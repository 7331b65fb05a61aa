// The pieces of text the yarn window's results share.
#pragma once

#include <string>
#include <string_view>

#include "number/exact.h"
#include "yarn/yarn_result.h"

namespace vorelle::yarn {

// моток / мотка / мотков after the number n; мотка after one with decimals.
const char* BallsWord(const Exact& n);
// "Нужен 1 моток", "Нужно 3 мотка": the head's opening for n balls.
std::string NeedBalls(const Exact& n, std::string_view d);
// "Образец 10 × 10 см, 4,5 г: 4,5 г на 100 см²."
std::string SwatchLine(const Swatch& swatch, std::string_view d);

}  // namespace vorelle::yarn
