// Scaling an extended value by a power of ten, the way both number
// conversions do it: through three tables of correctly rounded powers, each
// step rounded to extended. The tables fix the last bit of every result.
#pragma once

#include "number/extended.h"

namespace vorelle {

// x * 10^n. n >= 5120 gives an infinity (an overflow), n <= -5120 gives +0.
// An overflow on the way also gives an infinity; underflow goes quietly
// to a subnormal or zero.
Extended ScaleByPowerOfTen(const Extended& x, long n);

// Builds the tables; part of setting up the floating-point environment.
void BuildPowerOfTenTables();

}  // namespace vorelle
