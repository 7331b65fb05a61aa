// Reading the yarn window's fields. Blanks (U+0020) around the text are
// ignored; anything else not written as the field's kind asks is refused.
// "." and "," are both read as the decimal point, whatever the separator.
//
//   Read(Kind::Size, " 52,5 ") -> 52.5    Read(Kind::Size, "0100") -> nothing
//   Read(Kind::Percent, "007") -> 7       Read(Kind::Top, "0") -> 0
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "yarn/yarn_result.h"

namespace vorelle::yarn {

enum class Kind { Size, Top, Yarn, Pieces, Balls, Percent };

std::optional<Exact> Read(Kind kind, std::string_view text);
// Empty, or blanks only.
bool Blank(std::string_view text);
// What follows the field's label when it cannot be read, with the
// calculator's decimal mark: ": нужно число от 0,1 до 999,99."
std::string Wanted(Kind kind, std::string_view decimal_mark);

}  // namespace vorelle::yarn
