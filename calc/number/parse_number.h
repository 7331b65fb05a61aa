// Field text to number. Reads, left to right: blanks, an optional sign,
// digits, the decimal separator with more digits, an optional exponent,
// blanks. The digits are accumulated as one extended integer and scaled by
// a power of ten; the sign comes last, so "-0" is negative zero.
//
//   "12" -> 12   " 12 " -> 12   ".5" -> 0.5   "5." -> 5   "." -> 0
//   "2.5E-1" -> 0.25   "5E" -> 5   "1E0500" -> 10^500
//   "", " ", "-", "E5", "1,5", "1 000", "12a", "\t5", "1E5000", "1E4999"
//   -> EConvertError "'<text>' is not a valid floating point value"
//
// The exponent reader stops once its value reaches 500, so "1E5000" leaves a
// digit over. Only the format's decimal mark is a separator.
#pragma once

#include <string_view>

#include "number/extended.h"
#include "number/number_format.h"

namespace vorelle {

Extended ParseNumber(std::string_view text, const NumberFormat& format);

}  // namespace vorelle
