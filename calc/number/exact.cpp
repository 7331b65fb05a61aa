/*
 * Implements Exact on GMP rationals. Construction and each operator leave the fraction in
 * canonical lowest terms with a positive denominator. Rounded scales by 1 or 10 and divides with
 * integer floor or ceiling. Text and LastTwoDigits read the whole part and the hundredths through
 * temporary GMP integers that are freed at scope end.
 */
#include "number/exact.h"

#include <stdexcept>

namespace vorelle {
namespace {

// RAII for the integers used inside one function.
struct Integer {
  Integer() { mpz_init(z); }
  ~Integer() { mpz_clear(z); }
  Integer(const Integer&) = delete;
  Integer& operator=(const Integer&) = delete;
  mpz_t z;
};

}  // namespace

Exact::Exact(std::int64_t numerator, std::int64_t denominator) {
  // A zero or negative denominator is rejected before mpq_init, so no rational is left initialised
  // by a throw.
  if (denominator <= 0) throw std::invalid_argument("Exact: denominator must be positive");
  mpq_init(q_);
  // Through strings of digits: long is 32 bits in WebAssembly.
  mpz_set_str(mpq_numref(q_), std::to_string(numerator).c_str(), 10);
  mpz_set_str(mpq_denref(q_), std::to_string(denominator).c_str(), 10);
  // GMP's rational operations expect canonical form; 6/4 becomes 3/2 and 2/-4 would become -1/2.
  mpq_canonicalize(q_);
}

Exact operator+(const Exact& a, const Exact& b) {
  Exact r;
  mpq_add(r.q_, a.q_, b.q_);
  return r;
}

Exact operator-(const Exact& a, const Exact& b) {
  Exact r;
  mpq_sub(r.q_, a.q_, b.q_);
  return r;
}

Exact operator*(const Exact& a, const Exact& b) {
  Exact r;
  mpq_mul(r.q_, a.q_, b.q_);
  return r;
}

Exact operator/(const Exact& a, const Exact& b) {
  if (mpq_sgn(b.q_) == 0) throw std::domain_error("Exact: division by zero");
  Exact r;
  mpq_div(r.q_, a.q_, b.q_);
  return r;
}

Exact Exact::Rounded(Unit unit, Round round) const {
  // For tenths the value is scaled by 10 first; 1.25 in tenths up gives k = 13, that is 1.3.
  const unsigned long scale = unit == Unit::Tenth ? 10 : 1;
  // v = value · scale = n / d; the result is k / scale for an integer k.
  Integer n, k, twice_n, twice_d;
  mpz_mul_ui(n.z, mpq_numref(q_), scale);
  switch (round) {
    // The ceiling quotient of 7 by 2 is 4, giving the 4 from the header example.
    case Round::Up: mpz_cdiv_q(k.z, n.z, mpq_denref(q_)); break;
    case Round::Down: mpz_fdiv_q(k.z, n.z, mpq_denref(q_)); break;
    case Round::Nearest:
      // floor(v + 1/2) = floor((2n + d) / 2d)
      mpz_mul_2exp(twice_n.z, n.z, 1);
      mpz_add(twice_n.z, twice_n.z, mpq_denref(q_));
      mpz_mul_2exp(twice_d.z, mpq_denref(q_), 1);
      // For 5/2 this gives floor(12/4) = 3. For -5/2 it gives floor(-8/4) = -2, so halves always
      // move toward +infinity.
      mpz_fdiv_q(k.z, twice_n.z, twice_d.z);
      break;
  }
  Exact r;
  mpz_set(mpq_numref(r.q_), k.z);
  mpz_set_ui(mpq_denref(r.q_), scale);
  // The denominator is the scale, so canonicalising reduces, for example, 20/10 to 2.
  mpq_canonicalize(r.q_);
  return r;
}

std::string Exact::Text(std::string_view decimal_mark) const {
  Integer hundredths;
  mpz_mul_ui(hundredths.z, mpq_numref(q_), 100);
  // Truncation toward zero keeps the sign apart from the digits; -1.999 becomes -199 hundredths,
  // shown as "-1,99".
  mpz_tdiv_q(hundredths.z, hundredths.z, mpq_denref(q_));
  const bool negative = mpz_sgn(hundredths.z) < 0;
  mpz_abs(hundredths.z, hundredths.z);
  Integer whole;
  const unsigned long cents = mpz_fdiv_q_ui(whole.z, hundredths.z, 100);
  // The two extra bytes leave room for the terminator and for an overestimate by mpz_sizeinbase.
  // The resize then cuts the string at the first NUL.
  std::string digits(mpz_sizeinbase(whole.z, 10) + 2, '\0');
  mpz_get_str(digits.data(), 10, whole.z);
  digits.resize(digits.find('\0'));
  std::string out = (negative ? "-" : "") + digits;
  if (cents != 0) {
    out += decimal_mark;
    // With 30 cents the text ends ",3"; with 5 cents it ends ",05".
    out += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) out += static_cast<char>('0' + cents % 10);
  }
  return out;
}

int Exact::LastTwoDigits() const {
  Integer whole;
  // The whole part is truncated toward zero and made positive; -123/1 gives 23.
  mpz_tdiv_q(whole.z, mpq_numref(q_), mpq_denref(q_));
  mpz_abs(whole.z, whole.z);
  return static_cast<int>(mpz_fdiv_ui(whole.z, 100));
}

}  // namespace vorelle
