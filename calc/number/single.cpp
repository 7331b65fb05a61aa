#include "number/single.h"

#include <bit>

#include "number/exceptions.h"
#include "number/float_formats.h"

namespace vorelle {

using B32 = Binary32;
using X87 = X87Extended;

Extended Single::Widen() const {
  const bool negative = (bits_ & B32::kSignMask) != 0;
  const int biased = static_cast<int>((bits_ >> B32::kFractionBits) & B32::kExponentField);
  const std::uint32_t fraction = bits_ & B32::kFractionMask;
  const std::uint16_t sign = negative ? X87::kSignBit : 0;
  if (biased == B32::kExponentField) {
    if (fraction == 0) return Extended::Infinity(negative);
    return Extended::FromBits({X87::kExponentMask, X87::kQuietNaN});
  }
  if (biased == 0 && fraction == 0) return Extended::FromBits({sign, 0});
  // value = significand * 2^(exponent - 150), subnormals with exponent 1
  const std::uint64_t significand = biased == 0 ? fraction : (fraction | B32::kHiddenBit);
  const int exponent = (biased == 0 ? 1 : biased) - B32::kIntegerScale;
  // As an extended: normalise the significand to its top bit.
  const int lead = std::countl_zero(significand);
  const std::uint64_t normalised = significand << lead;
  const int e = exponent + 63 - lead;  // 2^e <= value < 2^(e+1)
  return Extended::FromBits({static_cast<std::uint16_t>(sign | (e + X87::kBias)), normalised});
}

Single Single::Store(const Extended& value) {
  if (value.IsNan()) throw EInvalidOp();
  if (value.IsInf()) throw EOverflow();
  const ExtendedBits x = value.Bits();
  const std::uint32_t sign = (x.sign_exponent & X87::kSignBit) ? B32::kSignMask : 0;
  if (x.significand == 0) return Single(sign);
  // Normalise: value = significand * 2^(e - 63) with the top bit set.
  const int biased = x.sign_exponent & X87::kExponentMask;
  const int lead = std::countl_zero(x.significand);
  const std::uint64_t significand = x.significand << lead;
  const int e = (biased == 0 ? 1 : biased) - X87::kBias - lead;
  // Bits kept: 24 for a normal single, fewer below the smallest normal
  // exponent, none below half the smallest subnormal.
  const int kept = e >= B32::kMinExponent ? B32::kSignificandBits : e + B32::kIntegerScale;
  if (kept < 0) return Single(sign);
  const int shift = X87::kSignificandBits - kept;
  std::uint64_t q = shift >= 64 ? 0 : significand >> shift;
  const std::uint64_t rest = shift >= 64 ? significand : significand & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (q & 1))) ++q;
  if (e >= B32::kMinExponent) {
    int exponent = e;
    if (q == (std::uint64_t{1} << B32::kSignificandBits)) {  // rounded up to the next power of two
      q >>= 1;
      ++exponent;
    }
    if (exponent > B32::kMaxExponent) throw EOverflow();
    return Single(sign | (static_cast<std::uint32_t>(exponent + B32::kBias) << B32::kFractionBits) |
                  (static_cast<std::uint32_t>(q) & B32::kFractionMask));
  }
  // Subnormal; a carry into the hidden bit gives the smallest normal by itself.
  return Single(sign | static_cast<std::uint32_t>(q));
}

}  // namespace vorelle
