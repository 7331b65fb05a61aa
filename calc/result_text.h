// The three number texts of the results.
#pragma once

#include <string>

#include "single.h"

namespace vorelle {

// Per 10 cm: the stored per-cm value times the single 10.0, formed in
// extended and formatted without a store. Precision 3, one decimal.
std::string GaugeText(Single per_cm);
// A count: precision 7, no decimals.
std::string CountText(Single count);
// A size in cm: precision 7, one decimal.
std::string SizeText(Single size);

}  // namespace vorelle
