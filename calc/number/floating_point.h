// The floating-point environment of the whole run: extended precision,
// round to nearest with ties to even, the extended exponent range. Set once
// at start, before any form exists; every test main calls it too.
#pragma once

namespace vorelle {

void SetUpFloatingPoint();

}  // namespace vorelle
