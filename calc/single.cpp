#include "single.h"

#include <bit>

#include "exceptions.h"

namespace vorelle {

Extended Single::Widen() const {
  const bool negative = (bits_ & 0x80000000u) != 0;
  const int biased = static_cast<int>((bits_ >> 23) & 0xFF);
  const std::uint32_t fraction = bits_ & 0x7FFFFFu;
  if (biased == 0xFF) {
    if (fraction == 0) return Extended::Infinity(negative);
    return Extended::FromBits({0x7FFF, 0xC000000000000000ull});
  }
  if (biased == 0 && fraction == 0)
    return Extended::FromBits({static_cast<std::uint16_t>(negative ? 0x8000 : 0), 0});
  // value = significand * 2^(exponent - 150), subnormals with exponent 1
  const std::uint64_t significand = biased == 0 ? fraction : (fraction | 0x800000u);
  const int exponent = (biased == 0 ? 1 : biased) - 150;
  // As an extended: normalise the significand to its top bit.
  const int lead = std::countl_zero(significand);
  const std::uint64_t normalised = significand << lead;
  const int e = exponent + 63 - lead;  // 2^e <= value < 2^(e+1)
  return Extended::FromBits(
      {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (e + 16383)), normalised});
}

Single Single::Store(const Extended& value) {
  if (value.IsNan()) throw EInvalidOp();
  if (value.IsInf()) throw EOverflow();
  const ExtendedBits x = value.Bits();
  const std::uint32_t sign = (x.sign_exponent & 0x8000) ? 0x80000000u : 0;
  if (x.significand == 0) return Single(sign);
  // Normalise: value = significand * 2^(e - 63) with the top bit set.
  const int biased = x.sign_exponent & 0x7FFF;
  const int lead = std::countl_zero(x.significand);
  const std::uint64_t significand = x.significand << lead;
  const int e = (biased == 0 ? 1 : biased) - 16383 - lead;
  // Bits kept: 24 for a normal single, fewer below 2^-126.
  const int kept = e >= -126 ? 24 : e + 150;
  if (kept < 0) return Single(sign);  // below half the smallest subnormal
  const int shift = 64 - kept;
  std::uint64_t q = shift >= 64 ? 0 : significand >> shift;
  const std::uint64_t rest = shift >= 64 ? significand : significand & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (q & 1))) ++q;
  if (e >= -126) {
    int exponent = e;
    if (q == (std::uint64_t{1} << 24)) {
      q >>= 1;
      ++exponent;
    }
    if (exponent > 127) throw EOverflow();
    return Single(sign | (static_cast<std::uint32_t>(exponent + 127) << 23) |
                  (static_cast<std::uint32_t>(q) & 0x7FFFFFu));
  }
  // Subnormal; a carry into bit 23 gives the smallest normal by itself.
  return Single(sign | static_cast<std::uint32_t>(q));
}

}  // namespace vorelle
