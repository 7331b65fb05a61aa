/*
 * Turns test-file words into extended and single values, and values back into hex text. Decimal
 * words must pass a regex check and are rounded once by MPFR, with mpfr_subnormalize finishing the
 * rounding from the ternary result. Singles are rounded in a narrowed exponent range that is
 * restored before the result is widened. Hex words are split into their sign-exponent and
 * significand fields and go straight through FromBits.
 */
#include "number_literals.h"

#include <charconv>
#include <cstdio>
#include <regex>

namespace vorelle::testing {
namespace {

bool IsDecimal(std::string_view text) {
  // Only "." is a point, and a lone "." or an empty text fails.
  static const std::regex decimal(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
  return std::regex_match(text.begin(), text.end(), decimal);
}

std::optional<std::uint64_t> Hex(std::string_view text, std::size_t digits) {
  // The length must be exactly the prefix plus the given digit count, so "0x1F" is refused where 8
  // digits are asked.
  if (text.size() != digits + 2 || (text.substr(0, 2) != "0x" && text.substr(0, 2) != "0X")) return std::nullopt;
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + 2, end, value, 16);
  // Any non-hex character before the end leaves stop short and the word is refused.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Extended> NearestExtended(std::string_view decimal) {
  if (!IsDecimal(decimal)) return std::nullopt;
  const std::string text(decimal);
  Extended x;
  const int ternary = mpfr_strtofr(x.get(), text.c_str(), nullptr, 10, MPFR_RNDN);
  // The ternary value tells subnormalize which way the first rounding went, so the rounding to the
  // subnormal grid happens only once.
  mpfr_subnormalize(x.get(), ternary, MPFR_RNDN);
  return x;
}

std::optional<Single> NearestSingle(std::string_view decimal) {
  if (!IsDecimal(decimal)) return std::nullopt;
  const std::string text(decimal);
  // Rounded once, to 24 bits in the single's own exponent range.
  const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
  // With 24 bits and MPFR's significand in [0.5, 1), -148 gives 2^-149 as the smallest subnormal
  // and 128 keeps the largest finite single below 2^128.
  mpfr_set_emin(-148);
  mpfr_set_emax(128);
  mpfr_t s;
  mpfr_init2(s, 24);
  const int ternary = mpfr_strtofr(s, text.c_str(), nullptr, 10, MPFR_RNDN);
  mpfr_subnormalize(s, ternary, MPFR_RNDN);
  // The previous range is restored before wide is set, so the widening happens in the range that
  // was in force before.
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  Extended wide;
  mpfr_set(wide.get(), s, MPFR_RNDN);  // exact
  mpfr_clear(s);
  // A decimal beyond the single range rounds to infinity and yields no value.
  if (wide.IsInf()) return std::nullopt;
  return Single::Store(wide);  // exact: already a single
}

std::optional<Extended> ParseExtendedLiteral(std::string_view word) {
  if (word.size() == 22 && (word.substr(0, 2) == "0x" || word.substr(0, 2) == "0X")) {
    // "0x3FFF8000000000000000" splits into 0x3FFF and 0x8000000000000000, the bits of 1; a
    // 22-character hex word that fails is refused, not read as decimal.
    auto high = Hex(word.substr(0, 6), 4);
    auto low = Hex("0x" + std::string(word.substr(6)), 16);
    if (!high || !low) return std::nullopt;
    return Extended::FromBits({static_cast<std::uint16_t>(*high), *low});
  }
  // A trailing f or F marks a single: the rest is rounded to a single and then widened.
  if (!word.empty() && (word.back() == 'f' || word.back() == 'F')) {
    auto single = NearestSingle(word.substr(0, word.size() - 1));
    if (!single) return std::nullopt;
    return single->Widen();
  }
  return NearestExtended(word);
}

std::optional<Single> ParseSingleLiteral(std::string_view word) {
  // Exactly 8 hex digits are read as raw bits; anything else is read as a decimal.
  if (auto bits = Hex(word, 8)) return Single::FromBits(static_cast<std::uint32_t>(*bits));
  return NearestSingle(word);
}

std::string HexBits(const Extended& value) {
  const ExtendedBits bits = value.Bits();
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%04X%016llX", bits.sign_exponent,
                static_cast<unsigned long long>(bits.significand));
  return buf;
}

std::string HexBits(Single value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", value.Bits());
  return buf;
}

}  // namespace vorelle::testing
