#include "yarn/yarn_reading.h"

#include <cstdint>

namespace vorelle::yarn {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::optional<std::int64_t> Digits(std::string_view text, std::size_t max_digits) {
  if (text.empty() || text.size() > max_digits) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// 1 to whole_digits digits, then optionally a point and 1 or 2 digits: hundredths.
std::optional<std::int64_t> Decimal(std::string_view text, std::size_t whole_digits) {
  const std::size_t point = text.find_first_of(".,");
  const auto whole = Digits(text.substr(0, point), whole_digits);
  if (!whole) return std::nullopt;
  std::int64_t hundredths = *whole * 100;
  if (point != std::string_view::npos) {
    const std::string_view fraction = text.substr(point + 1);
    const auto digits = Digits(fraction, 2);
    if (!digits) return std::nullopt;
    hundredths += fraction.size() == 1 ? *digits * 10 : *digits;
  }
  return hundredths;
}

struct Rule {
  bool decimal;
  std::size_t digits;
  std::int64_t min, max;  // hundredths for decimals, units for counts
};

Rule RuleOf(Kind kind) {
  switch (kind) {
    case Kind::Size: return {true, 3, 10, 99999};
    case Kind::Top: return {true, 3, 0, 99999};
    case Kind::Yarn: return {true, 4, 10, 999999};
    case Kind::Pieces: return {false, 2, 1, 99};
    case Kind::Balls: return {false, 3, 1, 999};
    case Kind::Percent: return {false, 3, 0, 100};
  }
  return {false, 0, 1, 0};
}

}  // namespace

bool Blank(std::string_view text) { return Trimmed(text).empty(); }

std::optional<Exact> Read(Kind kind, std::string_view text) {
  const Rule rule = RuleOf(kind);
  text = Trimmed(text);
  const auto value = rule.decimal ? Decimal(text, rule.digits) : Digits(text, rule.digits);
  if (!value || *value < rule.min || *value > rule.max) return std::nullopt;
  return rule.decimal ? Exact::Hundredths(*value) : Exact(*value);
}

std::string Wanted(Kind kind, std::string_view d) {
  const std::string mark(d);
  switch (kind) {
    case Kind::Size: return ": нужно число от 0" + mark + "1 до 999" + mark + "99.";
    case Kind::Top: return ": нужно число от 0 до 999" + mark + "99.";
    case Kind::Yarn: return ": нужно число от 0" + mark + "1 до 9999" + mark + "99.";
    case Kind::Pieces: return ": нужно целое число от 1 до 99.";
    case Kind::Balls: return ": нужно целое число от 1 до 999.";
    case Kind::Percent: return ": нужно целое число от 0 до 100.";
  }
  return {};
}

}  // namespace vorelle::yarn
