// Reading the shaping window's fields. Blanks (U+0020) around the text are
// ignored; anything else that is not the expected form is refused with the
// field's message. Pasted text is never trusted: this is the only way a
// field's text becomes a number.
//
//   ReadCount(" 0042 ", 1, 9999) -> 42      ReadCount("1e3", …) -> nothing
//   ReadGauge("22,5") -> 2250 (hundredths)  ReadGauge("0.001") -> nothing
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorelle::shaping {

// 1 to 4 ASCII digits, leading zeros allowed, value within [min, max].
std::optional<std::int64_t> ReadCount(std::string_view text, std::int64_t min, std::int64_t max);
// 1 to 3 digits, then optionally "." or "," and 1 or 2 digits; above 0.
// The value in hundredths.
std::optional<std::int64_t> ReadGauge(std::string_view text);

}  // namespace vorelle::shaping
