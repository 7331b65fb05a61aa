// The texts of the results: the three number texts and the sentences the
// calculations write into the result labels, each with its exact blanks.
#pragma once

#include <string>

#include "number/number_format.h"
#include "number/single.h"

namespace vorelle {

// Per 10 cm: the stored per-cm value times the single 10.0, formed in
// extended and formatted without a store. Precision 3, one decimal.
std::string GaugeText(Single per_cm, const NumberFormat& format);
// A count: precision 7, no decimals.
std::string CountText(Single count, const NumberFormat& format);
// A size in cm: precision 7, one decimal.
std::string SizeText(Single size, const NumberFormat& format);

// Sentences. `unit` is "петель" or "рядов".
// "22.0 петель ": the gauge label.
std::string GaugeSentence(Single per_cm, const char* unit, const NumberFormat& format);
// "= 110 петель или 150 рядов": what the required size takes.
std::string NeededSentence(Single stitches, Single rows, const NumberFormat& format);
// " = 110.0 петель": the same from one side, with that side's decimals.
std::string OneSidedNeededSentence(Single needed, int decimals, const char* unit, const NumberFormat& format);
// " петель = 20.0 См.": the cm a count makes (mode 1).
std::string CountLengthSentence(Single length, const char* unit, const NumberFormat& format);
// "- вяжите 93 петель, получится 42.3 См.": the count to knit and its size.
std::string KnitCountSentence(Single adjusted, Single size, const char* unit, const NumberFormat& format);
// " = 93 петель": a pattern size as a count (one dimension).
std::string SizeAsCountSentence(Single adjusted, const char* unit, const NumberFormat& format);
// " - 42.3 См. ширина (петли) " and "   или 30.0 См. длина (ряды) ".
std::string ConvertedWidthSentence(Single width, const NumberFormat& format);
std::string ConvertedLengthSentence(Single length, const NumberFormat& format);

}  // namespace vorelle
