#include "number/format_fixed.h"

#include <algorithm>
#include <cstdint>

#include "number/power_of_ten.h"

namespace vorelle {
namespace {

constexpr std::uint64_t kTenTo18 = 1000000000000000000ull;

// A value as retained decimal digits d1 d2 ... times 10^(x - count).
struct Decimal {
  std::string digits;  // no trailing zeros after rounding; empty for zero
  long x = 0;          // 0.d1 d2 ... * 10^x
  bool negative = false;
};

long FloorDiv(long a, long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// |value| as 0.d1 ... d18 * 10^X.
Decimal EighteenDigits(const Extended& value) {
  Decimal d;
  if (value.IsZero()) return d;
  const Extended magnitude = value.Abs();
  // The count of integer digits, floor(log10 |x|) + 1, estimated from the
  // binary exponent: 2^e <= |x| < 2^(e+1), and 19728 / 65536 = 0.3010254 is
  // log10(2) = 0.3010300 rounded down to 16 bits. For e > -681 the estimate
  // is the count or one less; one less shows as s >= 10^18 and is corrected
  // below. For e <= -681 it can be one more, which leaves a leading zero in
  // the 18 digits; such a value is below 10^-200, and with at most 18
  // decimals it rounds to zero whatever its digits.
  d.x = FloorDiv(magnitude.Exponent2() * 19728, 65536) + 1;
  Extended s = ScaleByPowerOfTen(magnitude, 18 - d.x).RoundToInteger();
  if (!(s < Extended::FromUnsigned(kTenTo18))) {
    s = (s / Extended::FromUnsigned(10)).RoundToInteger();
    ++d.x;
  }
  std::string digits = std::to_string(s.ToUnsigned());
  d.digits = std::string(18 - std::min<std::size_t>(18, digits.size()), '0') + digits;
  d.negative = value.SignBit();
  return d;
}

// Keeps the first n digits, rounding half away from zero on digit n+1.
void RoundToPlaces(Decimal& d, long n) {
  if (n < 0) {
    d = Decimal();
    return;
  }
  if (d.digits.empty() || n >= static_cast<long>(d.digits.size())) {
    // all retained
  } else {
    const bool up = d.digits[static_cast<std::size_t>(n)] >= '5';
    d.digits.resize(static_cast<std::size_t>(n));
    if (up) {
      long i = n - 1;
      for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i) d.digits[static_cast<std::size_t>(i)] = '0';
      if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
      } else {
        d.digits = "1";
        ++d.x;
      }
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.negative = false;
}

char DigitAt(const std::string& digits, long i) {
  return i >= 0 && i < static_cast<long>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
}

std::string FixedForm(const Decimal& d, int decimals, const std::string& mark) {
  std::string out = d.negative ? "-" : "";
  if (d.x <= 0) {
    out += '0';
  } else {
    for (long i = 0; i < d.x; ++i) out += DigitAt(d.digits, i);
  }
  if (decimals > 0) {
    out += mark;
    const long leading_zeros = d.x < 0 ? std::min<long>(-d.x, decimals) : 0;
    out.append(static_cast<std::size_t>(leading_zeros), '0');
    const long first = std::max<long>(d.x, 0);
    for (long i = 0; i < decimals - leading_zeros; ++i) out += DigitAt(d.digits, first + i);
  }
  return out;
}

std::string ScientificForm(const Decimal& d, int decimals, const std::string& mark) {
  std::string out = d.negative ? "-" : "";
  out += DigitAt(d.digits, 0);
  if (d.digits.size() > 1) out += mark + d.digits.substr(1);
  out += 'E';
  std::string exponent = std::to_string(d.x - 1);
  if (decimals >= 2 && decimals <= 4 && static_cast<int>(exponent.size()) < decimals)
    exponent.insert(0, static_cast<std::size_t>(decimals) - exponent.size(), '0');
  return out + exponent;
}

}  // namespace

std::string FormatFixed(const Extended& value, int precision, int decimals, const NumberFormat& format) {
  if (value.IsNan()) return "NAN";
  if (value.IsInf()) return value.SignBit() ? "-INF" : "INF";
  const int p = std::clamp(precision, 2, 18);
  const int dec = std::clamp(decimals, 0, 18);
  Decimal d = EighteenDigits(value);
  RoundToPlaces(d, std::min<long>(d.x + dec, p));
  const std::string& mark = format.DecimalMark();
  return d.x > p ? ScientificForm(d, dec, mark) : FixedForm(d, dec, mark);
}

}  // namespace vorelle
