// Numbers written in test files: an extended value as 20 hex digits of its
// 80 bits ("0x3FFF8000000000000000"), or as a decimal number meaning the
// nearest extended, or with the suffix "f" meaning the nearest single
// widened; a single as 8 hex digits of its bits, or a decimal number
// meaning the nearest single. A decimal uses "." whatever the separator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "number/extended.h"
#include "number/single.h"

namespace vorelle::testing {

std::optional<Extended> ParseExtendedLiteral(std::string_view word);
std::optional<Single> ParseSingleLiteral(std::string_view word);

// Decimal text to the nearest extended or single, correctly rounded.
std::optional<Extended> NearestExtended(std::string_view decimal);
std::optional<Single> NearestSingle(std::string_view decimal);

std::string HexBits(const Extended& value);  // "0x" + 20 digits
std::string HexBits(Single value);           // "0x" + 8 digits

}  // namespace vorelle::testing
