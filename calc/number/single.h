// IEEE 754 binary32, the format of every calculator value. Kept as its bits
// so that no compiler or CPU setting can change a stored value.
#pragma once

#include <cstdint>

#include "number/extended.h"
#include "number/float_formats.h"

namespace vorelle {

class Single {
 public:
  constexpr Single() = default;
  static constexpr Single FromBits(std::uint32_t bits) { return Single(bits); }

  // The store of an extended value: rounded to nearest, ties to even, with
  // subnormals. Raises EOverflow when the rounded magnitude exceeds the
  // largest single, and EInvalidOp for a NaN.
  static Single Store(const Extended& value);

  std::uint32_t Bits() const { return bits_; }
  Extended Widen() const;  // exact
  bool IsZero() const { return (bits_ & Binary32::kMagnitudeMask) == 0; }

  bool operator==(const Single&) const = default;

 private:
  constexpr explicit Single(std::uint32_t bits) : bits_(bits) {}
  std::uint32_t bits_ = 0;
};

}  // namespace vorelle
