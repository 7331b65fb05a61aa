// The yarn window's three calculations, pure functions over exact values
// already read. D is the calculator's decimal mark.
//
//   Amount: the pieces' area times the swatch's grams per cm², with the
//     reserve, in balls of the band (rounded up: yarn to buy).
//   Substitute: the pattern's metres in balls of another yarn.
//   Length: how many cm of fabric of a width the grams at hand make
//     (rounded down: fabric that can be made).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "yarn/yarn_result.h"

namespace vorelle::yarn {

Result Amount(const Swatch& swatch, const Band& band, const std::vector<Piece>& pieces, const Exact& reserve,
              std::string_view d);
Result Substitute(const Band& band, const Exact& pattern_balls, const Band& pattern_band, std::string_view d);
Result Length(const Swatch& swatch, const std::optional<Band>& band, const Exact& have_grams, const Exact& width,
              std::string_view d);

// The exact need behind Amount, for the checks of the plan: the grams
// without and with the reserve, and the balls.
struct AmountNeed {
  Exact grams, grams_with_reserve, balls;
};
AmountNeed NeedOf(const Swatch& swatch, const Band& band, const std::vector<Piece>& pieces, const Exact& reserve);

}  // namespace vorelle::yarn
