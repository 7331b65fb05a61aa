/*
 * Hundredths builds on Digits to read a whole part and an optional one- or two-digit fraction.
 */
#include "form/field_text.h"

namespace vorelle {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::optional<std::int64_t> Digits(std::string_view text, std::size_t max_digits) {
  // The length cap keeps the running sum from overflowing while max_digits is at most 18.
  if (text.empty() || text.size() > max_digits) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<std::int64_t> Hundredths(std::string_view text, std::size_t whole_digits) {
  // Only the first '.' or ',' splits the text. A second one lands in the fraction and fails
  // Digits.
  const std::size_t point = text.find_first_of(".,");
  const auto whole = Digits(text.substr(0, point), whole_digits);
  if (!whole) return std::nullopt;
  std::int64_t hundredths = *whole * 100;
  if (point != std::string_view::npos) {
    const std::string_view fraction = text.substr(point + 1);
    const auto digits = Digits(fraction, 2);
    if (!digits) return std::nullopt;
    // One fraction digit means tenths: "22,5" gives 2200 + 5*10 = 2250, while "22,05" adds 5.
    hundredths += fraction.size() == 1 ? *digits * 10 : *digits;
  }
  return hundredths;
}

}  // namespace vorelle
