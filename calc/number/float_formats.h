// The two binary formats the calculator stores and computes in, each
// constant named once. A value is (-1)^sign * significand * 2^(e - bias),
// with subnormals below the smallest normal exponent.
#pragma once

#include <cstdint>

namespace vorelle {

// IEEE 754 binary32: 1 sign bit, 8 exponent bits, 23 fraction bits and an
// implicit leading 1.
struct Binary32 {
  static constexpr std::uint32_t kSignMask = 0x80000000u;
  static constexpr std::uint32_t kMagnitudeMask = 0x7FFFFFFFu;
  static constexpr int kFractionBits = 23;
  static constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;  // 0x7FFFFF
  static constexpr std::uint32_t kHiddenBit = 1u << kFractionBits;           // 0x800000
  static constexpr int kSignificandBits = kFractionBits + 1;                 // 24
  static constexpr int kExponentField = 0xFF;                                // all ones: infinity or NaN
  static constexpr int kBias = 127;
  static constexpr int kMinExponent = 1 - kBias;  // -126, the smallest normal
  static constexpr int kMaxExponent = kBias;      // 127, the largest finite
  // The smallest subnormal is 2^-149: an integer significand of a
  // subnormal is scaled by 2^(1 - bias - fraction bits) = 2^-149, a biased
  // exponent b by 2^(b - 150).
  static constexpr int kIntegerScale = kBias + kFractionBits;  // 150
};

// The x87 double-extended format: 1 sign bit, 15 exponent bits and a 64-bit
// significand whose integer bit is explicit.
struct X87Extended {
  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::uint16_t kExponentMask = 0x7FFF;  // all ones: infinity or NaN
  static constexpr int kBias = 16383;
  static constexpr int kSignificandBits = 64;
  static constexpr std::uint64_t kIntegerBit = 0x8000000000000000ull;
  static constexpr std::uint64_t kFractionMask = ~kIntegerBit;
  static constexpr std::uint64_t kQuietNaN = 0xC000000000000000ull;  // the default NaN
};

}  // namespace vorelle
