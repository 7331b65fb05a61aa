/*
 * Scales an extended value by ten to the power n using three tables built on first use. Each call
 * takes at most three table steps, each rounded.
 */
#include "number/power_of_ten.h"

#include <array>

namespace vorelle {
namespace {

// A[i] = 10^i, B[j] = 10^(32 j), C[l] = 10^(512 l), each rounded to nearest.
struct Tables {
  std::array<Extended, 32> a;
  std::array<Extended, 16> b;
  std::array<Extended, 10> c;
};

// Computes 10^exponent with MPFR, rounded to nearest.
Extended PowerOfTen(unsigned long exponent) {
  Extended x;
  mpfr_ui_pow_ui(x.get(), 10, exponent, MPFR_RNDN);
  return x;
}

Tables MakeTables() {
  Tables t;
  for (unsigned long i = 0; i < t.a.size(); ++i) t.a[i] = PowerOfTen(i);
  // b[0] and c[0] are left unset; ScaleByPowerOfTen never reads them because it skips a zero
  // index.
  for (unsigned long j = 1; j < t.b.size(); ++j) t.b[j] = PowerOfTen(32 * j);
  for (unsigned long l = 1; l < t.c.size(); ++l) t.c[l] = PowerOfTen(512 * l);
  return t;
}

const Tables& TheTables() {
  // Built once, on the first call; BuildPowerOfTenTables only forces that call.
  static const Tables tables = MakeTables();
  return tables;
}

}  // namespace

void BuildPowerOfTenTables() { TheTables(); }

Extended ScaleByPowerOfTen(const Extended& x, long n) {
  if (n == 0) return x;
  if (n >= 5120) return Extended::Infinity(false);
  if (n <= -5120) return Extended();
  const Tables& t = TheTables();
  const long m = n > 0 ? n : -n;
  auto step = [n](const Extended& v, const Extended& power) { return n > 0 ? v * power : v / power; };
  // m splits into m % 32, (m / 32) % 16 and m / 512. For m = 1000 the steps are 10^8, 10^480 and
  // 10^512. Because m < 5120, m / 512 is at most 9.
  Extended result = step(x, t.a[m % 32]);
  if ((m / 32) % 16 != 0) result = step(result, t.b[(m / 32) % 16]);
  if (m / 512 != 0) result = step(result, t.c[m / 512]);
  return result;
}

}  // namespace vorelle
