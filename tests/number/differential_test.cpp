// The number conversions against a plain long double evaluation of the same
// steps, where long double is the x87 format. The hardware does every
// rounding there, so this checks the MPFR arithmetic bit for bit over a
// million generated texts and values, biased to the hard cases.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "number/arithmetic.h"
#include "number/exceptions.h"
#include "number/format_fixed.h"
#include "number/number_format.h"
#include "number/parse_number.h"
#include "number/single.h"

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
// Set only where long double has a 64-bit significand on x86, which the whole reference below
// depends on.
#define VORELLE_X87 1
#endif

namespace vorelle {
namespace {

#ifdef VORELLE_X87

using Ld = long double;

// Copies the 10 bytes an x87 value uses on little-endian x86: significand first, then sign and
// exponent; any padding is ignored.
ExtendedBits BitsOf(Ld x) {
  unsigned char raw[sizeof(Ld)] = {};
  std::memcpy(raw, &x, sizeof x);
  ExtendedBits b;
  std::memcpy(&b.significand, raw, 8);
  std::memcpy(&b.sign_exponent, raw + 8, 2);
  return b;
}

// The zero-filled buffer leaves padding bytes cleared before the copy into x.
Ld FromBits(ExtendedBits b) {
  unsigned char raw[sizeof(Ld)] = {};
  std::memcpy(raw, &b.significand, 8);
  std::memcpy(raw + 8, &b.sign_exponent, 2);
  Ld x;
  std::memcpy(&x, raw, sizeof x);
  return x;
}

// Powers of ten, correctly rounded by the C library's decimal reader.
struct LdTables {
  // a holds 1e0 to 1e31, b holds 1e(32j) and c holds 1e(512l); b[0] and c[0] stay unset because a
  // zero index skips them in Scale.
  Ld a[32], b[16], c[10];
  LdTables() {
    for (int i = 0; i < 32; ++i) a[i] = std::strtold(("1e" + std::to_string(i)).c_str(), nullptr);
    for (int j = 1; j < 16; ++j) b[j] = std::strtold(("1e" + std::to_string(32 * j)).c_str(), nullptr);
    for (int l = 1; l < 10; ++l) c[l] = std::strtold(("1e" + std::to_string(512 * l)).c_str(), nullptr);
  }
};

Ld Scale(Ld x, long n) {
  static const LdTables t;
  // Exponents of 5120 or more in size fall outside the tables and go straight to infinity or zero.
  if (n == 0) return x;
  if (n >= 5120) return HUGE_VALL;
  if (n <= -5120) return 0.0L;
  const long m = std::labs(n);
  // volatile turns each multiply or divide into a separate rounded store, in this order, with no
  // merging by the compiler; n = 1000 splits into 10^8, then b[15] = 1e480, then c[1] = 1e512.
  volatile Ld r = n > 0 ? x * t.a[m % 32] : x / t.a[m % 32];
  if ((m / 32) % 16) r = n > 0 ? r * t.b[(m / 32) % 16] : r / t.b[(m / 32) % 16];
  if (m / 512) r = n > 0 ? r * t.c[m / 512] : r / t.c[m / 512];
  return r;
}

// nullopt-like: returns false for an invalid text.
bool LdParse(const std::string& s, const std::string& mark, Ld& out) {
  // Only plain spaces are skipped here and after the number.
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  volatile Ld m = 0;
  bool any = false;
  long frac = 0;
  // Integer and fraction digits go into one long double, each step rounded by the hardware; frac
  // counts the fraction digits.
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    m = m * 10;
    m = m + (s[i++] - '0');
    any = true;
  }
  if (s.compare(i, mark.size(), mark) == 0) {
    i += mark.size();
    // A bare mark with no digits still counts as a number, so "," alone parses as zero.
    any = true;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      m = m * 10;
      m = m + (s[i++] - '0');
      ++frac;
    }
  }
  if (!any) return false;
  long e = 0;
  // An "E" with no digits after it leaves e at 0 and the text stays valid.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool eneg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && e < 500) e = e * 10 + (s[i++] - '0');
    // The digit loop above stops once e reaches 500, so any digit left then fails the end check;
    // "1E5000" stops at 500 with one "0" left and is rejected.
    if (eneg) e = -e;
  }
  while (i < s.size() && s[i] == ' ') ++i;
  if (i != s.size()) return false;
  // For "12,5E3" with mark ",", m is 125, frac 1 and e 3, giving Scale(125, 2) = 12500.
  Ld v = Scale(m, e - frac);
  // Too many digits can make m itself infinite; underflow to zero stays valid.
  if (std::isinf(m) || std::isinf(v)) return false;
  out = neg ? -v : v;
  return true;
}

std::string LdFormat(Ld value, int p, int d, const std::string& mark) {
  // Precision is clamped to 2..18 and decimals to 0..18, so generated values of 0 or 19 are
  // brought into range.
  p = std::min(std::max(p, 2), 18);
  d = std::min(std::max(d, 0), 18);
  std::uint64_t s = 0;
  long x = 0;
  bool neg = false;
  if (value != 0) {
    const Ld a = std::fabs(value);
    const long e = std::ilogb(a);
    // x counts the digits before the point: for 1000, ilogb is 9, 9 * 19728 / 65536 is 2.7, so x =
    // 3; Scale gives exactly 1e18, so the branch below makes it 1e17 with x = 4. For 999, x stays
    // 3.
    x = static_cast<long>(std::floor(static_cast<double>(e) * 19728.0 / 65536.0)) + 1;
    Ld scaled = std::rint(Scale(a, 18 - x));
    if (scaled >= 1e18L) {
      volatile Ld tenth = scaled / 10;
      scaled = std::rint(tenth);
      ++x;
    }
    // s now holds 18 significant digits of the value, the first of them nonzero.
    s = static_cast<std::uint64_t>(scaled);
    neg = std::signbit(value);
  }
  // Rounding with integer arithmetic on the 18-digit integer.
  std::string digits;
  // n is how many significant digits reach the last decimal place, capped below at p.
  long n = x + d;
  if (n < 0 || s == 0) {
    // A negative n means every digit lies past the last decimal place: 0.004 with d = 1 has x =
    // -2, n = -1, and prints "0.0".
    if (n < 0) x = 0;
    neg = false;
  } else {
    n = std::min<long>(n, p);
    std::uint64_t pow = 1;
    for (long i = 0; i < 18 - n; ++i) pow *= 10;
    std::uint64_t q = s / pow;
    // Only the first dropped digit decides, rounding its half upward: 0.6 with d = 0 has n = 0, q
    // goes from 0 to 1.
    if (n < 18 && (s / (pow / 10)) % 10 >= 5) ++q;
    std::uint64_t limit = 1;
    for (long i = 0; i < n; ++i) limit *= 10;
    // A carry past n digits leaves a single 1 one place higher: in the 0.6 case q = 1 reaches
    // limit 1, so x becomes 1 and the text is "1".
    if (q >= limit) {
      q = 1;
      n = 1;
      ++x;
    }
    if (q != 0) {
      digits = std::to_string(q);
      // Leading zeros restore n places, so digits lines up with s's positions.
      digits.insert(0, static_cast<std::size_t>(n) - digits.size(), '0');
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    // A value rounded to nothing loses its sign, so no "-0" is printed.
    if (digits.empty()) neg = false;
  }
  // Positions before or after the kept digits read as '0', which also covers a negative x.
  auto at = [&](long i) { return i >= 0 && i < static_cast<long>(digits.size()) ? digits[i] : '0'; };
  std::string out = neg ? "-" : "";
  // More integer digits than the precision switch to the exponent form: 12345 with p = 3, d = 2
  // gives "1.23E04".
  if (x > p) {
    out += at(0);
    if (digits.size() > 1) out += mark + digits.substr(1);
    std::string ex = std::to_string(x - 1);
    // The exponent is padded to d digits only for d from 2 to 4.
    if (d >= 2 && d <= 4 && static_cast<int>(ex.size()) < d) ex.insert(0, d - ex.size(), '0');
    return out + "E" + ex;
  }
  if (x <= 0) out += '0';
  for (long i = 0; i < x; ++i) out += at(i);
  if (d > 0) {
    out += mark;
    for (long i = 0; i < d; ++i) out += at(x + i);  // at() gives 0 for places before the digits
  }
  return out;
}

// Texts biased to the hard cases.
class TextGenerator {
 public:
  // A fixed seed makes every run draw the same texts.
  explicit TextGenerator(std::uint64_t seed) : rng_(seed) {}

  std::string Next(const std::string& mark) {
    switch (Pick(10)) {
      case 0: return Digits(Pick(25) + 1) + mark + Digits(Pick(6));       // long integers
      case 1: return Digits(19 + Pick(4)) + Exponent(40);                 // 19 and more digits
      case 2: return Digits(Pick(8) + 1) + mark + Digits(Pick(3)) + "5";  // ties at a digit
      // Texts near 999.5 and 9999999.5, where rounding to 3 or 7 digits carries into a new digit.
      case 3: return Near(Pick(2) ? "999.5" : "9999999.5", mark);
      // Exponents from 4900 to 4959, with either sign, reach both ends of the extended range and
      // Scale's table joins.
      case 4: return "1" + mark + Digits(Pick(18)) + "E" + Sign() + std::to_string(4900 + Pick(60));
      case 5: return Digits(1 + Pick(3)) + "E" + Sign() + Digits(Pick(5));        // around 500 and 5000
      case 6: return Digits(1 + Pick(9)) + "E-" + std::to_string(36 + Pick(14));  // subnormal singles
      case 7: return Sign() + (Pick(2) ? "0" : "") + mark + std::string(Pick(3), '0') + Exponent(9);
      case 8:
        // When the mark is "." the separator may be a "," instead, giving texts both parsers must
        // reject.
        return std::string(Pick(2), ' ') + Sign() + Digits(Pick(6)) + (Pick(2) ? mark : ",") + Digits(Pick(6)) +
               std::string(Pick(2), ' ');
      default: return Digits(Pick(12) + 1) + (Pick(2) ? mark + Digits(Pick(10) + 1) : "") + Exponent(60);
    }
  }
  // Pick(n) returns 0 to n-1 by a modulo of the raw 64-bit draw.
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  std::uint64_t Raw() { return rng_(); }

 private:
  std::string Digits(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + Pick(10));
    return s;
  }
  // "-" one time in three, otherwise "+" or nothing equally.
  std::string Sign() { return Pick(3) == 0 ? "-" : Pick(2) ? "+" : ""; }
  std::string Exponent(int range) {
    // Half the calls add no exponent.
    if (Pick(2)) return "";
    return std::string(Pick(2) ? "E" : "e") + Sign() + std::to_string(Pick(range));
  }
  std::string Near(const std::string& base, const std::string& mark) {
    std::string s = base;
    // The base's "." is replaced by the mark, then up to 19 random digits may follow.
    s.replace(s.find('.'), 1, mark);
    return s + (Pick(2) ? Digits(Pick(20)) : "");
  }
  std::mt19937_64 rng_;
};

TEST(Differential, ParseStoreAndFormatAgreeWithX87) {
  TextGenerator gen(20261213);
  const int kCases = 1000000;
  int mismatches = 0;
  // The loop stops after 20 mismatches, so a broken build reports a short list.
  for (int n = 0; n < kCases && mismatches < 20; ++n) {
    // Cases alternate between "." and "," as the mark.
    const std::string mark = n % 2 ? "," : ".";
    const NumberFormat format = NumberFormat::FromPlatformSetting(mark);
    const std::string text = gen.Next(mark);
    Ld expected = 0;
    const bool valid = LdParse(text, mark, expected);
    bool got_valid = true;
    Extended got;
    try {
      got = ParseNumber(text, format);
    } catch (const EConvertError&) {
      got_valid = false;
    }
    // Both sides must agree on validity, and valid texts must give the same 80 bits.
    if (valid != got_valid || (valid && !(BitsOf(expected) == got.Bits()))) {
      ADD_FAILURE() << "parse " << text;
      ++mismatches;
      continue;
    }
    if (!valid) continue;
    // The store into a single.
    const float f = static_cast<float>(expected);
    bool overflow = false;
    Single stored;
    try {
      stored = Single::Store(got);
    } catch (const EOverflow&) {
      overflow = true;
    }
    // The hardware conversion to float gives infinity exactly where Store must throw EOverflow.
    if (overflow != std::isinf(f)) {
      ADD_FAILURE() << "store overflow " << text;
      ++mismatches;
    } else if (!overflow) {
      std::uint32_t fb;
      std::memcpy(&fb, &f, 4);
      if (fb != stored.Bits()) {
        ADD_FAILURE() << "store " << text;
        ++mismatches;
      }
    }
    // Formatting the parsed value and, when stored, the single times 10.
    const int p = gen.Pick(3) ? (gen.Pick(2) ? 3 : 7) : gen.Pick(20);
    const int d = gen.Pick(3) ? gen.Pick(2) : gen.Pick(19);
    if (LdFormat(expected, p, d, mark) != FormatFixed(got, p, d, format)) {
      ADD_FAILURE() << "format " << text << " " << p << " " << d << ": " << LdFormat(expected, p, d, mark) << " vs "
                    << FormatFixed(got, p, d, format);
      ++mismatches;
    }
    if (!overflow) {
      // The stored single is widened and multiplied by ten in long double, then shown with 3
      // digits and 1 decimal.
      const Ld gauge = static_cast<Ld>(f) * 10.0L;
      const Extended ours = Extended::FromBits(BitsOf(gauge));
      if (LdFormat(gauge, 3, 1, mark) != FormatFixed(ours, 3, 1, format)) {
        ADD_FAILURE() << "gauge format " << text;
        ++mismatches;
      }
    }
    // Any finite extended, from raw bits.
    ExtendedBits raw{static_cast<std::uint16_t>(gen.Raw() % 0x7FFF | (gen.Pick(2) << 15)), gen.Raw() | (1ull << 63)};
    if (gen.Pick(8) == 0) raw.sign_exponent &= 0x8000;  // subnormals
    // The exponent field drawn above is below 0x7FFF by the modulo, the sign is a random bit and
    // bit 63 of the significand is always set; isfinite still guards the comparison.
    const Ld any = FromBits(raw);
    if (std::isfinite(any) && LdFormat(any, p, d, mark) != FormatFixed(Extended::FromBits(BitsOf(any)), p, d, format)) {
      ADD_FAILURE() << "format of bits " << std::hex << raw.sign_exponent << " " << raw.significand;
      ++mismatches;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// The calculations' own steps: a quotient, a product and a product divided,
// each formed in extended from stored singles and stored once.
TEST(Differential, CalculationStepsAgreeWithX87) {
  std::mt19937_64 rng(42);
  auto any_single = [&] {
    std::uint32_t bits;
    do {
      bits = static_cast<std::uint32_t>(rng());
      // Clearing the exponent gives a subnormal; the next step may override it.
      if (rng() % 4 == 0) bits &= 0x807FFFFFu;                        // subnormals
      // Exponent 126 or 127, depending on the kept bit 23, puts the magnitude in [0.5, 2).
      if (rng() % 4 == 0) bits = (bits & 0x80FFFFFFu) | 0x3F000000u;  // ordinary sizes
    } while ((bits & 0x7F800000u) == 0x7F800000u || (bits & 0x7FFFFFFFu) == 0);
    // The loop redraws infinities, NaNs and both zeros.
    return Single::FromBits(bits);
  };
  auto as_float = [](Single s) {
    float f;
    const std::uint32_t bits = s.Bits();
    std::memcpy(&f, &bits, 4);
    return static_cast<Ld>(f);
  };
  // The x87 result: the single's bits, or "overflow".
  auto store = [](Ld wide) -> std::string {
    // The hardware conversion from long double to float gives the single rounded once.
    const float f = static_cast<float>(wide);
    if (std::isinf(f)) return "overflow";
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return std::to_string(bits);
  };
  // A step that throws EOverflow reads "overflow", so both sides compare as strings.
  auto ours = [](auto step) -> std::string {
    try {
      return std::to_string(step().Bits());
    } catch (const EOverflow&) {
      return "overflow";
    }
  };
  for (int n = 0; n < 300000; ++n) {
    const Single a = any_single(), b = any_single(), c = any_single();
    // A product of two 24-bit significands fits in 64 bits, so it is exact before the store; the
    // quotient and the quotient of the product are each rounded once in long double.
    volatile Ld product = as_float(a) * as_float(b);
    volatile Ld quotient = as_float(a) / as_float(b);
    volatile Ld both = product / as_float(c);
    // ASSERT_EQ stops at the first difference and prints its case number.
    ASSERT_EQ(ours([&] { return StoreQuotient(a, b); }), store(quotient)) << n;
    ASSERT_EQ(ours([&] { return StoreProduct(a, b); }), store(product)) << n;
    ASSERT_EQ(ours([&] { return StoreProductQuotient(a, b, c); }), store(both)) << n;
  }
}

#else

TEST(Differential, ParseStoreAndFormatAgreeWithX87) {
  GTEST_SKIP() << "long double is not the x87 format here: the differential test needs x86";
}

#endif

}  // namespace
}  // namespace vorelle
