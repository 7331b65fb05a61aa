// The plain reading of a field's text that every form's reading builds on:
// blanks (U+0020) around it are ignored; only ASCII digits are digits.
//
//   Trimmed("  12 ") -> "12"           Digits("007", 3) -> 7
//   Hundredths("22,5", 3) -> 2250      Hundredths("1.234", 3) -> nothing
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorelle {

std::string_view Trimmed(std::string_view text);
// The value of 1 to max_digits ASCII digits, or nothing.
std::optional<std::int64_t> Digits(std::string_view text, std::size_t max_digits);
// 1 to whole_digits digits, then optionally "." or "," and 1 or 2 digits:
// the value in hundredths, or nothing.
std::optional<std::int64_t> Hundredths(std::string_view text, std::size_t whole_digits);

}  // namespace vorelle
