/*
 * Widens the exponent range, then builds the power-of-ten tables.
 */
#include "number/floating_point.h"

#include "number/extended.h"
#include "number/power_of_ten.h"

namespace vorelle {

void SetUpFloatingPoint() {
  UseExtendedExponentRange();
  BuildPowerOfTenTables();
}

}  // namespace vorelle
