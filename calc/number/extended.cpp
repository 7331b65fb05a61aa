/*
 * Implements Extended on an MPFR number whose 64-bit significand lives in the object's own limbs.
 * Arithmetic rounds to nearest, then Finish applies subnormal rounding under the exponent range
 * that UseExtendedExponentRange installs globally. FromBits and Bits convert between that value
 * and the 80-bit x87 encoding, including infinities, NaNs and subnormals.
 */
#include "number/extended.h"

#include "number/float_formats.h"

namespace vorelle {

// The range is MPFR-global; without it Finish would subnormalize against MPFR's default limits
// instead of the extended ones.
void UseExtendedExponentRange() {
  mpfr_set_emin(Extended::kEmin);
  mpfr_set_emax(Extended::kEmax);
}

void Extended::Init() {
  // The custom interface points v_ at this object's limbs_. Copying must therefore re-initialise
  // and set the value, never copy v_ itself.
  mpfr_custom_init(limbs_, kPrecision);
  mpfr_custom_init_set(v_, MPFR_ZERO_KIND, 0, kPrecision, limbs_);
}

Extended::Extended() { Init(); }

Extended::Extended(const Extended& other) {
  Init();
  mpfr_set(v_, other.v_, MPFR_RNDN);
}

Extended& Extended::operator=(const Extended& other) {
  // The guard skips a self-assignment.
  if (this != &other) mpfr_set(v_, other.v_, MPFR_RNDN);
  return *this;
}

// The ternary value from the operation stops mpfr_subnormalize from rounding a tie a second time
// in the wrong direction.
void Extended::Finish(int ternary) { mpfr_subnormalize(v_, ternary, MPFR_RNDN); }

Extended Extended::FromUnsigned(std::uint64_t n) {
  Extended x;
  mpfr_set_uj(x.v_, n, MPFR_RNDN);
  return x;
}

Extended Extended::Infinity(bool negative) {
  Extended x;
  mpfr_set_inf(x.v_, negative ? -1 : 1);
  return x;
}

Extended Extended::FromBits(ExtendedBits bits) {
  Extended x;
  const bool negative = (bits.sign_exponent & X87Extended::kSignBit) != 0;
  const int biased = bits.sign_exponent & X87Extended::kExponentMask;
  const std::uint64_t fraction = bits.significand & X87Extended::kFractionMask;
  // An all-ones exponent field encodes an infinity when the fraction below the integer bit is
  // zero, and a NaN otherwise.
  if (biased == X87Extended::kExponentMask) {
    if (fraction == 0)
      mpfr_set_inf(x.v_, negative ? -1 : 1);
    else
      mpfr_set_nan(x.v_);
    return x;
  }
  // A zero significand reads as a signed zero whatever the exponent field holds.
  if (bits.significand == 0) {
    mpfr_set_zero(x.v_, negative ? -1 : 1);
    return x;
  }
  // A zero exponent field means 2^(1 - bias) with no implicit scaling step.
  const long exponent = (biased == 0 ? 1 : biased) - X87Extended::kBias - (X87Extended::kSignificandBits - 1);
  mpfr_set_uj_2exp(x.v_, bits.significand, exponent, MPFR_RNDN);
  if (negative) mpfr_neg(x.v_, x.v_, MPFR_RNDN);
  return x;
}

ExtendedBits Extended::Bits() const {
  ExtendedBits bits;
  const std::uint16_t sign = SignBit() ? X87Extended::kSignBit : 0;
  // Every NaN comes back as the same positive quiet NaN; the sign is dropped.
  if (IsNan()) return {X87Extended::kExponentMask, X87Extended::kQuietNaN};
  if (IsInf()) return {static_cast<std::uint16_t>(sign | X87Extended::kExponentMask), X87Extended::kIntegerBit};
  if (IsZero()) return {sign, 0};
  const long e = Exponent2();
  long biased = e + X87Extended::kBias;
  // |x| scaled so that its significand is an integer.
  constexpr long kTop = X87Extended::kSignificandBits - 1;
  // Normal values are scaled so that the top significand bit lands on bit 63. Subnormals all use
  // the fixed scale of exponent 1 - bias, and their exponent field is 0.
  const long shift = biased >= 1 ? kTop - e : X87Extended::kBias - 1 + kTop;
  if (biased < 1) biased = 0;
  mpfr_t scaled;
  mpfr_init2(scaled, kPrecision);
  mpfr_abs(scaled, v_, MPFR_RNDN);
  mpfr_mul_2si(scaled, scaled, shift, MPFR_RNDN);  // exact: below 2^64
  bits.significand = mpfr_get_uj(scaled, MPFR_RNDN);
  mpfr_clear(scaled);
  bits.sign_exponent = static_cast<std::uint16_t>(sign | biased);
  return bits;
}

Extended Extended::Abs() const {
  Extended x;
  mpfr_abs(x.v_, v_, MPFR_RNDN);
  return x;
}

Extended Extended::Negated() const {
  Extended x;
  mpfr_neg(x.v_, v_, MPFR_RNDN);
  return x;
}

Extended Extended::RoundToInteger() const {
  Extended x;
  mpfr_rint(x.v_, v_, MPFR_RNDN);
  return x;
}

std::uint64_t Extended::ToUnsigned() const { return mpfr_get_uj(v_, MPFR_RNDN); }

Extended operator+(const Extended& a, const Extended& b) {
  Extended x;
  // Each operator starts from a fresh +0 result and passes the rounding direction to Finish.
  x.Finish(mpfr_add(x.v_, a.v_, b.v_, MPFR_RNDN));
  return x;
}

Extended operator*(const Extended& a, const Extended& b) {
  Extended x;
  x.Finish(mpfr_mul(x.v_, a.v_, b.v_, MPFR_RNDN));
  return x;
}

Extended operator/(const Extended& a, const Extended& b) {
  Extended x;
  x.Finish(mpfr_div(x.v_, a.v_, b.v_, MPFR_RNDN));
  return x;
}

}  // namespace vorelle
