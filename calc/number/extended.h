// The x87 double-extended format as a value type on GNU MPFR: a 64-bit
// significand, the 15-bit exponent range with its subnormals, every result
// rounded to nearest with ties to even. The same digits on every CPU.
//
// The operations never raise: an overflow gives an infinity and a division
// by zero an infinity or a NaN, so that each caller applies its own fault
// rule (parsing makes the text invalid, the calculations raise).
#pragma once

// MPFR declares its intmax_t functions only after <cstdint>.
#include <cstdint>
// clang-format off
#include <mpfr.h>
// clang-format on

namespace vorelle {

// The 80 bits of an extended value: sign and biased exponent, then the
// significand with its explicit integer bit (1.0 is 0x3FFF, 0x8000000000000000).
struct ExtendedBits {
  std::uint16_t sign_exponent = 0;
  std::uint64_t significand = 0;
  bool operator==(const ExtendedBits&) const = default;
};

class Extended {
 public:
  static constexpr mpfr_prec_t kPrecision = 64;
  // MPFR's exponent range for x = 0.1b... * 2^E: the largest finite value is
  // just under 2^16384, the smallest subnormal 2^-16445.
  static constexpr mpfr_exp_t kEmax = 16384;
  static constexpr mpfr_exp_t kEmin = -16444;

  Extended();  // +0
  Extended(const Extended& other);
  Extended& operator=(const Extended& other);
  ~Extended() = default;

  static Extended FromUnsigned(std::uint64_t n);  // exact
  static Extended FromBits(ExtendedBits bits);    // exact, any encoding
  static Extended Infinity(bool negative);

  ExtendedBits Bits() const;

  bool IsZero() const { return mpfr_zero_p(v_) != 0; }
  bool IsInf() const { return mpfr_inf_p(v_) != 0; }
  bool IsNan() const { return mpfr_nan_p(v_) != 0; }
  bool SignBit() const { return mpfr_signbit(v_) != 0; }

  // e with 2^e <= |x| < 2^(e+1), for a finite non-zero value.
  long Exponent2() const { return static_cast<long>(mpfr_get_exp(v_)) - 1; }

  Extended Abs() const;
  Extended Negated() const;
  // Round to an integer, ties to even.
  Extended RoundToInteger() const;
  // The value of a non-negative integer below 2^64.
  std::uint64_t ToUnsigned() const;

  friend Extended operator+(const Extended& a, const Extended& b);
  friend Extended operator*(const Extended& a, const Extended& b);
  friend Extended operator/(const Extended& a, const Extended& b);
  friend bool operator<(const Extended& a, const Extended& b) { return mpfr_less_p(a.v_, b.v_) != 0; }

  mpfr_srcptr get() const { return v_; }
  mpfr_ptr get() { return v_; }

 private:
  static constexpr int kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
  void Init();
  // Brings a fresh result into the subnormal range of the format.
  void Finish(int ternary);

  mp_limb_t limbs_[kLimbs];
  mpfr_t v_;
};

// Sets MPFR's exponent range to the extended one. Called once at start-up,
// before any value is formed, together with the rest of the environment.
void UseExtendedExponentRange();

}  // namespace vorelle
