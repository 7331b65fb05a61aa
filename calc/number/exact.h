// An exact fraction of integers of any size, on GMP's rationals: the yarn
// window's areas, weights and ratios grow past 64 bits at the extremes and
// must come out the same on every machine, so no floating point is used.
//
//   Exact::Hundredths(450) / Exact(100)          -> 9/200
//   Exact(7, 2).Rounded(Unit::Whole, Round::Up)  -> 4
//   Exact(133, 10).Text(",")                 -> "13,3"
#pragma once

#include <gmp.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace vorelle {

enum class Unit { Whole, Tenth };
// Up and down are towards +infinity and -infinity; nearest takes a value
// exactly halfway up.
enum class Round { Up, Down, Nearest };

class Exact {
 public:
  Exact() { mpq_init(q_); }
  Exact(std::int64_t numerator, std::int64_t denominator = 1);
  static Exact Hundredths(std::int64_t hundredths) { return Exact(hundredths, 100); }
  Exact(const Exact& other) {
    mpq_init(q_);
    mpq_set(q_, other.q_);
  }
  Exact& operator=(const Exact& other) {
    mpq_set(q_, other.q_);
    return *this;
  }
  ~Exact() { mpq_clear(q_); }

  friend Exact operator+(const Exact& a, const Exact& b);
  friend Exact operator-(const Exact& a, const Exact& b);
  friend Exact operator*(const Exact& a, const Exact& b);
  friend Exact operator/(const Exact& a, const Exact& b);  // b is never zero here
  friend int Compare(const Exact& a, const Exact& b) { return mpq_cmp(a.q_, b.q_); }
  friend bool operator==(const Exact& a, const Exact& b) { return mpq_equal(a.q_, b.q_) != 0; }
  friend bool operator<(const Exact& a, const Exact& b) { return Compare(a, b) < 0; }
  friend bool operator>(const Exact& a, const Exact& b) { return Compare(a, b) > 0; }
  friend bool operator<=(const Exact& a, const Exact& b) { return Compare(a, b) <= 0; }
  friend bool operator>=(const Exact& a, const Exact& b) { return Compare(a, b) >= 0; }
  Exact& operator+=(const Exact& b) { return *this = *this + b; }

  // The multiple of the unit the rule gives.
  Exact Rounded(Unit unit, Round round) const;
  // The smallest whole number not below the value.
  Exact Ceiling() const { return Rounded(Unit::Whole, Round::Up); }
  bool IsWhole() const { return mpz_cmp_ui(mpq_denref(q_), 1) == 0; }
  // The value as a number of at most 2 decimals in its shortest form:
  // integer digits, then the mark and the decimals without trailing zeros.
  // A value with more decimals is cut after the second (callers round first).
  std::string Text(std::string_view decimal_mark) const;
  // The whole part's last two digits (its value mod 100), which is all a
  // Russian plural looks at.
  int LastTwoDigits() const;

 private:
  mpq_t q_;
};

}  // namespace vorelle
