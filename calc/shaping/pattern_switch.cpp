/*
 * Converts a row count worked in pattern A into the count pattern B needs for the same width, then
 * appends the row plan that reaches it. SwitchPattern removes the edge stitches and uses the two
 * gauges to turn the working stitches into a width and an exact B count. It snaps that count to
 * the repeat with NearestFitting and hands the old and new totals, edges included, to ShapeRow.
 * Widths stay in integer tenths throughout, so the decimal mark is only inserted as text.
 */
#include "shaping/pattern_switch.h"

#include "shaping/plan_text.h"
#include "shaping/row_shaping.h"

namespace vorelle::shaping {
namespace {

// num / den (both positive) in tenths, rounded half away from zero.
std::int64_t Tenths(std::int64_t num, std::int64_t den) { return (20 * num + den) / (2 * den); }

// Splits tenths into whole units and one digit around the given mark: 445 with "," gives "44,5".
std::string TenthsText(std::int64_t tenths, const std::string& mark) {
  return std::to_string(tenths / 10) + mark + std::to_string(tenths % 10);
}

}  // namespace

// Worked case: num 274400 and den 2200 (124.7) with repeat 8 + 4 give below_k 15, candidates 116,
// 124, 132 and 140, and the result 124.
std::int64_t NearestFitting(std::int64_t num, std::int64_t den, std::int64_t multiple, std::int64_t plus) {
  // Candidates k*multiple + plus around num/den; compare distances as
  // fractions over den.
  const std::int64_t below_k = num / den >= plus ? (num / den - plus) / multiple : 0;
  std::int64_t best = -1;
  std::int64_t best_distance = 0;
  // below_k's candidate is at most floor(num/den) and the next one is above num/den, so the
  // nearest is one of those two; the scan also takes one k below and one more above. With multiple
  // >= 1 the last candidate is at least 2, so best is always set.
  for (std::int64_t k = below_k > 0 ? below_k - 1 : 0; k <= below_k + 2; ++k) {
    const std::int64_t c = k * multiple + plus;
    // Only k = 0 with plus 0 gives c = 0; a count of zero stitches is never offered.
    if (c < 1) continue;
    const std::int64_t distance = c * den > num ? c * den - num : num - c * den;
    // On equal distance the larger count wins, so 4.5 with repeat 1 gives 5.
    if (best < 0 || distance < best_distance || (distance == best_distance && c > best)) {
      best = c;
      best_distance = distance;
    }
  }
  return best;
}

Result SwitchPattern(const SwitchInput& in, const std::string& mark) {
  // In the round no edge stitches are removed, whatever edges holds.
  const std::int64_t e = in.round ? 0 : in.edges;
  if (in.from <= 2 * e)
    return Result::Message("В ряду должно быть больше петель, чем кромочных (" + StitchText(2 * e) + ").");
  // With 100 st. and one edge stitch each side, w is 98; gauges 2200 and 2800 give a width of 445
  // tenths and an exact B count of 124.7.
  const std::int64_t w = in.from - 2 * e;
  // width = W * 10 / GA cm, exact = W * GB / GA stitches; gauges in hundredths.
  const std::int64_t width = Tenths(w * 1000, in.gauge_a);
  const std::int64_t c = NearestFitting(w * in.gauge_b, in.gauge_a, in.multiple, in.plus);
  const std::int64_t m = c + 2 * e;
  const std::int64_t new_width = Tenths(c * 1000, in.gauge_b);

  std::string head = "Ширина полотна " + TenthsText(width, mark) + " см. Узором Б на эту ширину нужно " +
                     TenthsText(Tenths(w * in.gauge_b, in.gauge_a), mark) + " п., ближайшее подходящее число — " +
                     StitchText(c);
  // StitchText already ends in "п.", which closes the sentence; only a closing parenthesis of the
  // repeat needs an added full stop.
  if (in.multiple > 1)
    head += " (кратно " + std::to_string(in.multiple) + (in.plus ? " + " + std::to_string(in.plus) : "") + ")";
  if (e > 0)
    head += ", с кромочными " + StitchText(m);
  else if (in.multiple > 1)
    head += ".";
  head += " Ширина станет " + TenthsText(new_width, mark) + " см";
  // Equal widths add no difference; U+2212 is the minus sign.
  if (new_width > width) head += " (+" + TenthsText(new_width - width, mark) + " см)";
  if (new_width < width) head += " (\u2212" + TenthsText(width - new_width, mark) + " см)";
  head += ".";

  // ShapeRow applies its own limits, so a B count too far from A comes back as its message rather
  // than a plan.
  const Result row = ShapeRow(in.from, m, e, in.round);
  Result result{head, {}, {}};
  if (row.plan.empty()) {
    result.plan = row.head;  // a message, or "nothing to do"
  } else {
    result.plan = row.head + "\n" + row.plan;
    result.note = row.note;
  }
  return result;
}

}  // namespace vorelle::shaping
