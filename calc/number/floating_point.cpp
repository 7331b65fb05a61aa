#include "floating_point.h"

#include "extended.h"
#include "power_of_ten.h"

namespace vorelle {

void SetUpFloatingPoint() {
  UseExtendedExponentRange();
  BuildPowerOfTenTables();
}

}  // namespace vorelle
