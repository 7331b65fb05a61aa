/*
 * Parses field text into an extended value. Every digit before and after the mark goes into one
 * extended integer m, and the fraction digits are counted. m is then scaled once by ten to the
 * power of the exponent minus that count.
 */
#include "number/parse_number.h"

#include <cstdint>
#include <string>

#include "number/exceptions.h"
#include "number/power_of_ten.h"

namespace vorelle {
namespace {

[[noreturn]] void Invalid(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Extended ParseNumber(std::string_view text, const NumberFormat& format) {
  const std::string& mark = format.DecimalMark();
  const Extended ten = Extended::FromUnsigned(10);
  std::size_t i = 0;
  auto skip_blanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  auto accumulate = [&](Extended& m) { m = m * ten + Extended::FromUnsigned(static_cast<unsigned>(text[i] - '0')); };

  skip_blanks();
  bool negative = false;
  // The sign is only noted here and applied after scaling, so a zero result keeps it.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  Extended m;
  bool took_any = false;
  std::int64_t fraction_digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, took_any = true) accumulate(m);
  // The mark alone counts as taking a number, so "." gives 0.
  if (text.substr(i).starts_with(mark)) {
    i += mark.size();
    took_any = true;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++fraction_digits) accumulate(m);
  }
  if (!took_any) Invalid(text);

  long exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponent_negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
    // The loop stops once the exponent reaches 500, which leaves any later digit for the end check
    // to refuse.
    for (; i < text.size() && IsDigit(text[i]) && exponent < 500; ++i) exponent = exponent * 10 + (text[i] - '0');
    if (exponent_negative) exponent = -exponent;
  }
  skip_blanks();
  if (i != text.size()) Invalid(text);

  // Beyond -5120 the scaling gives zero whatever the digits; clamp the count.
  const std::int64_t k = static_cast<std::int64_t>(exponent) - fraction_digits;
  // For "2.5E-1": m = 25, one fraction digit, k = -1 - 1 = -2, so the value is 0.25.
  Extended value = ScaleByPowerOfTen(m, k < -6000 ? -6000 : static_cast<long>(k));
  // Refuses text whose accumulated digits or scaled value became infinite.
  if (m.IsInf() || value.IsInf()) Invalid(text);
  return negative ? value.Negated() : value;
}

}  // namespace vorelle
