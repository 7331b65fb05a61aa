/*
 * Reads a yarn field by its Kind. Each Kind maps to a Rule; the trimmed text goes to Hundredths or
 * Digits, limited by the rule's digit count, and the result is then checked against the rule's
 * range. Decimal values are compared and stored as hundredths.
 */
#include "yarn/yarn_reading.h"

#include <cstdint>

#include "form/field_text.h"

namespace vorelle::yarn {
namespace {

struct Rule {
  bool decimal;
  std::size_t digits;
  std::int64_t min, max;  // hundredths for decimals, units for counts
};

// The decimal ranges are in hundredths: Size runs from 10 to 99999, that is 0,1 to 999,99. Top
// allows 0, which gives a triangle.
Rule RuleOf(Kind kind) {
  switch (kind) {
    case Kind::Size: return {true, 3, 10, 99999};
    case Kind::Top: return {true, 3, 0, 99999};
    case Kind::Yarn: return {true, 4, 10, 999999};
    case Kind::Pieces: return {false, 2, 1, 99};
    case Kind::Balls: return {false, 3, 1, 999};
    case Kind::Percent: return {false, 3, 0, 100};
  }
  // min 1 is above max 0, so an unlisted kind refuses every value.
  return {false, 0, 1, 0};
}

}  // namespace

bool Blank(std::string_view text) { return Trimmed(text).empty(); }

std::optional<Exact> Read(Kind kind, std::string_view text) {
  const Rule rule = RuleOf(kind);
  text = Trimmed(text);
  const auto value = rule.decimal ? Hundredths(text, rule.digits) : Digits(text, rule.digits);
  if (!value || *value < rule.min || *value > rule.max) return std::nullopt;
  // A decimal read of 5250 hundredths becomes 52,5.
  return rule.decimal ? Exact::Hundredths(*value) : Exact(*value);
}

// The ranges written here mirror RuleOf's limits, shown with the calculator's mark.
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
