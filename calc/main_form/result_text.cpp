/*
 * Builds the result-label texts from stored single values. Each number goes through FormatFixed
 * with a fixed precision and decimal count. Each sentence then joins those numbers to Russian
 * words, keeping the exact leading and trailing blanks the labels show.
 */
#include "main_form/result_text.h"

#include "number/arithmetic.h"
#include "number/format_fixed.h"

namespace vorelle {

std::string GaugeText(Single per_cm, const NumberFormat& format) {
  constexpr Single kTen = Single::FromBits(0x41200000);  // 10.0
  // CheckedMul raises EInvalidOp for a NaN gauge and EOverflow for an infinite product, so such a
  // gauge never reaches the text. For a per-cm value near 2.2 the product is about 22, and one
  // decimal gives "22.0".
  return FormatFixed(CheckedMul(per_cm.Widen(), kTen.Widen()), 3, 1, format);
}

std::string CountText(Single count, const NumberFormat& format) { return FormatFixed(count.Widen(), 7, 0, format); }

std::string SizeText(Single size, const NumberFormat& format) { return FormatFixed(size.Widen(), 7, 1, format); }

std::string GaugeSentence(Single per_cm, const char* unit, const NumberFormat& format) {
  return GaugeText(per_cm, format) + " " + unit + " ";
}

std::string NeededSentence(Single stitches, Single rows, const NumberFormat& format) {
  return "= " + CountText(stitches, format) + " петель или " + CountText(rows, format) + " рядов";
}

// The caller picks the decimals because the two sides of a one-sided result show different
// precision.
std::string OneSidedNeededSentence(Single needed, int decimals, const char* unit, const NumberFormat& format) {
  return " = " + FormatFixed(needed.Widen(), 7, decimals, format) + " " + unit;
}

std::string CountLengthSentence(Single length, const char* unit, const NumberFormat& format) {
  // The std::string is needed here because " " + unit alone would add a pointer to a pointer
  // rather than join text.
  return " " + std::string(unit) + " = " + SizeText(length, format) + " См.";
}

std::string KnitCountSentence(Single adjusted, Single size, const char* unit, const NumberFormat& format) {
  return "- вяжите " + CountText(adjusted, format) + " " + unit + ", получится " + SizeText(size, format) + " См.";
}

std::string SizeAsCountSentence(Single adjusted, const char* unit, const NumberFormat& format) {
  return " = " + CountText(adjusted, format) + " " + unit;
}

std::string ConvertedWidthSentence(Single width, const NumberFormat& format) {
  return " - " + SizeText(width, format) + " См. ширина (петли) ";
}

std::string ConvertedLengthSentence(Single length, const NumberFormat& format) {
  return "   или " + SizeText(length, format) + " См. длина (ряды) ";
}

}  // namespace vorelle
