#include "shaping/field_reading.h"

namespace vorelle::shaping {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The value of 1 to max_digits ASCII digits, or nothing.
std::optional<std::int64_t> Digits(std::string_view text, std::size_t max_digits) {
  if (text.empty() || text.size() > max_digits) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<std::int64_t> ReadCount(std::string_view text, std::int64_t min, std::int64_t max) {
  const auto value = Digits(Trimmed(text), 4);
  if (!value || *value < min || *value > max) return std::nullopt;
  return value;
}

std::optional<std::int64_t> ReadGauge(std::string_view text) {
  text = Trimmed(text);
  const std::size_t point = text.find_first_of(".,");
  const auto whole = Digits(text.substr(0, point), 3);
  if (!whole) return std::nullopt;
  std::int64_t hundredths = *whole * 100;
  if (point != std::string_view::npos) {
    const std::string_view fraction = text.substr(point + 1);
    const auto digits = Digits(fraction, 2);
    if (!digits) return std::nullopt;
    hundredths += fraction.size() == 1 ? *digits * 10 : *digits;
  }
  if (hundredths == 0) return std::nullopt;
  return hundredths;
}

}  // namespace vorelle::shaping
