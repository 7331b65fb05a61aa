/*
 * Turns sequences of plan units into the compressed text that the shaping plans use.
 * CompressedText first looks for a repeating block with Period, writing that block once between
 * stars with its count. Otherwise it falls back to RunLengthText, which merges equal neighbours;
 * both build each unit's text with UnitText. RunCount counts the runs RunLengthText would print.
 */
#include "shaping/plan_text.h"

#include "shaping/plural.h"

namespace vorelle::shaping {

std::string StitchText(std::int64_t n) { return std::to_string(n) + " п."; }

std::string UnitText(const Unit& unit) {
  std::string text;
  for (const std::string& part : unit) {
    // A zero gap gives "0 п.", dropped so that side-by-side events read "прибавить 1 п., прибавить
    // 1 п.".
    if (part == "0 п.") continue;
    if (!text.empty()) text += ", ";
    text += part;
  }
  return text;
}

std::string RunLengthText(const std::vector<Unit>& units) {
  std::string text;
  for (std::size_t i = 0; i < units.size();) {
    // j scans to the end of the run of units equal to units[i]; the run length picks a bare or a
    // bracketed form.
    std::size_t j = i;
    while (j < units.size() && units[j] == units[i]) ++j;
    const std::size_t count = j - i;
    if (!text.empty()) text += ", ";
    if (count == 1)
      text += UnitText(units[i]);
    else
      text += "(" + UnitText(units[i]) + ") — " + std::to_string(count) + " " + Times(static_cast<std::int64_t>(count));
    i = j;
  }
  return text;
}

std::size_t RunCount(const std::vector<Unit>& units) {
  std::size_t runs = 0;
  for (std::size_t i = 0; i < units.size(); ++i)
    if (i == 0 || units[i] != units[i - 1]) ++runs;
  return runs;
}

std::size_t Period(const std::vector<Unit>& units) {
  const std::size_t n = units.size();
  // Only divisors of n can tile the sequence whole; with no shorter period n is returned, and an
  // empty sequence returns 0.
  for (std::size_t p = 1; p < n; ++p) {
    if (n % p != 0) continue;
    bool repeats = true;
    for (std::size_t i = 0; i + p < n && repeats; ++i) repeats = units[i] == units[i + p];
    if (repeats) return p;
  }
  return n;
}

std::string CompressedText(const std::vector<Unit>& units) {
  const std::size_t n = units.size(), p = Period(units);
  // p = 1 means every unit is equal, which RunLengthText already prints as one run; p = n means
  // there is no repeat.
  if (p > 1 && p < n) {
    const std::vector<Unit> block(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(p));
    const std::int64_t repeats = static_cast<std::int64_t>(n / p);
    return "*" + RunLengthText(block) + "* — " + std::to_string(repeats) + " " + Times(repeats);
  }
  return RunLengthText(units);
}

}  // namespace vorelle::shaping
