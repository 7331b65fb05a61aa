/*
 * Computes and writes out one row of evenly spread increases or decreases. ShapeRow checks the
 * counts against its limits, takes the gap numbers from LayOutRow and turns them into units of
 * event and stitches for CompressedText. Flat rows place each event with Before, which centres it
 * in its share and mirrors the second half onto the first. GroupInnerGaps may then regroup the
 * inner gaps into one block. Round rows use plain floor division of the plain stitches.
 */
#include "shaping/row_shaping.h"

#include <algorithm>
#include <map>
#include <string>

#include "shaping/plan_text.h"
#include "shaping/plural.h"

namespace vorelle::shaping {
namespace {

constexpr const char* kIncrease = "прибавить 1 п.";
constexpr const char* kDecrease = "2 п. вместе";

// Plain stitches before event i (1-based) of K, P plain stitches in all.
std::int64_t Before(std::int64_t i, std::int64_t k, std::int64_t p) {
  // Event i sits at the middle of its share, (2i - 1) * p / (2k) rounded half up: with k 8 and p
  // 46, events 1 to 4 get 3, 9, 14 and 20.
  if (2 * i - 1 < k) return ((2 * i - 1) * p + k) / (2 * k);
  // The middle event of an odd k gets p / 2 rounded down, so for odd p the second half is one
  // stitch longer.
  if (2 * i - 1 == k) return p / 2;
  // Later events mirror earlier ones from the far end: event 5 of 8 with p 46 gets 46 - 20 = 26.
  return p - Before(k + 1 - i, k, p);
}

// Inner gaps of two sizes as A…A B…B A…A, still a mirror image.
void GroupInnerGaps(std::vector<std::int64_t>& gaps) {
  // Fewer than two inner gaps leave nothing to regroup; the last gap, the one to the edge, is
  // never moved.
  if (gaps.size() < 3) return;
  const auto inner_begin = gaps.begin(), inner_end = gaps.end() - 1;
  std::map<std::int64_t, std::int64_t> counts;
  for (auto it = inner_begin; it != inner_end; ++it) ++counts[*it];
  if (counts.size() != 2) return;  // one size reads the same already
  const auto [small, small_count] = *counts.begin();
  const auto [large, large_count] = *counts.rbegin();
  std::int64_t b;
  // Worked case: inner gaps 6, 5, 6, 6, 6, 5, 6 hold 5 twice and 6 five times, so b is 6 and the
  // result is 5, 6, 6, 6, 6, 6, 5.
  if (small_count % 2 == 1)
    b = small;
  else if (large_count % 2 == 1)
    b = large;
  else
    b = small_count < large_count ? small : large;  // the less frequent, the larger on a tie
  const std::int64_t a = b == small ? large : small;
  const std::int64_t a_count = b == small ? large_count : small_count;
  const std::int64_t b_count = b == small ? small_count : large_count;
  auto out = inner_begin;
  // Half of the a gaps, rounded down, go before the b block and the rest after it; the gaps keep
  // the same sizes and sum.
  out = std::fill_n(out, a_count / 2, a);
  out = std::fill_n(out, b_count, b);
  std::fill_n(out, a_count - a_count / 2, a);
}

// One edge stitch reads "кром.", more also carry their count.
std::string EdgeText(std::int64_t edges) { return edges == 1 ? "кром." : std::to_string(edges) + " кром."; }

}  // namespace

RowShape LayOutRow(std::int64_t from, std::int64_t to, std::int64_t edges, bool round) {
  RowShape row;
  row.increase = to > from;
  row.edges = round ? 0 : edges;
  // w is the stitches between the edges and k the number of events. Increases use no stitches, so
  // all w are plain; each decrease knits 2 together, so p = w - 2k. For 56 -> 48 with one edge
  // stitch each side, w is 54, k is 8 and p is 38.
  const std::int64_t w = from - 2 * row.edges, k = row.increase ? to - from : from - to;
  const std::int64_t p = row.increase ? w : w - 2 * k;
  if (round) {
    // Round gaps are differences of floored i * p / k and sum to p: p 50 and k 8 give 6, 6, 6, 7,
    // 6, 6, 6, 7.
    for (std::int64_t i = 1; i <= k; ++i) row.gaps.push_back(i * p / k - (i - 1) * p / k);
    return row;
  }
  // left and the last gap frame the row; with k = 1, left is p / 2 and the single gap is the rest.
  row.left = Before(1, k, p);
  for (std::int64_t i = 1; i < k; ++i) row.gaps.push_back(Before(i + 1, k, p) - Before(i, k, p));
  row.gaps.push_back(p - Before(k, k, p));
  const bool both_odd = p % 2 == 1 && k % 2 == 1;
  const std::int64_t smallest_inner = k >= 2 ? *std::min_element(row.gaps.begin(), row.gaps.end() - 1) : 0;
  // Grouping runs only with at least two events, every inner gap at least 2 and p and k not both
  // odd; otherwise the mirrored layout stays as computed.
  if (k >= 2 && smallest_inner >= 2 && !both_odd) GroupInnerGaps(row.gaps);
  return row;
}

Result ShapeRow(std::int64_t n, std::int64_t m, std::int64_t edges, bool round) {
  const std::int64_t e = round ? 0 : edges;
  // Both counts must keep at least one stitch between the edge stitches.
  if (n <= 2 * e || m <= 2 * e)
    return Result::Message("В ряду должно быть больше петель, чем кромочных (" + StitchText(2 * e) + ").");
  if (n == m) return Result::Message("Прибавлять и убавлять не нужно: в ряду уже " + StitchText(n));
  const std::int64_t w = n - 2 * e, k = m > n ? m - n : n - m;
  if (m > n) {
    // A flat row of w working stitches takes at most w - 1 increases and a round one w: 18 working
    // stitches flat allow 17.
    const std::int64_t most = round ? w : w - 1;
    if (k > most)
      return Result::Message("За один ряд можно прибавить не больше " + StitchText(most) + ": из " + StitchText(n) +
                             " получится самое большее " + StitchText(n + most) + " Прибавляйте в двух рядах.");
  } else {
    // Each decrease uses two stitches, so at most w / 2 fit and p stays at least 0.
    const std::int64_t most = w / 2;
    if (k > most)
      return Result::Message("За один ряд можно убавить не больше " + StitchText(most) + ": из " + StitchText(n) +
                             " останется самое меньшее " + StitchText(n - most) + " Убавляйте в двух рядах.");
  }

  const RowShape row = LayOutRow(n, m, e, round);
  const std::string event = row.increase ? kIncrease : kDecrease;
  Result result;
  result.head = std::string(row.increase ? "Прибавить " : "Убавить ") + std::to_string(k) + " " + Stitches(k) +
                " равномерно: было " + StitchText(n) + ", станет " + StitchText(m);

  std::vector<Unit> units;
  if (round) {
    // Round units put the gap before its event.
    for (std::int64_t gap : row.gaps) units.push_back({StitchText(gap), event});
    const std::size_t period = Period(units);
    const std::vector<Unit> block(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(period));
    const bool all_wide = *std::min_element(row.gaps.begin(), row.gaps.end()) >= 2;
    // If the units repeat in a block of at most two runs, or some gap is below 2, their order is
    // kept. Otherwise they are sorted by gap, which std::stoll reads from the leading number of "N
    // п.". Gaps 6, 6, 7, 6, 6, 7, 6, 7 have no shorter period, so they print as six five times and
    // seven three times.
    if (!(period < units.size() && RunCount(block) <= 2) && all_wide) {
      std::stable_sort(units.begin(), units.end(),
                       [](const Unit& a, const Unit& b) { return std::stoll(a[0]) < std::stoll(b[0]); });
      result.plan = RunLengthText(units);
    } else {
      result.plan = CompressedText(units);
    }
    return result;
  }

  // Flat units put the event before its gap, so the last unit ends at the edge.
  for (std::int64_t gap : row.gaps) units.push_back({event, StitchText(gap)});
  std::string plan;
  auto add = [&plan](const std::string& part) {
    // Empty parts are skipped, so no separator is doubled.
    if (part.empty()) return;
    if (!plan.empty()) plan += ", ";
    plan += part;
  };
  if (e > 0) add(EdgeText(e));
  if (row.left > 0) add(StitchText(row.left));
  add(CompressedText(units));
  if (e > 0) add(EdgeText(e));
  result.plan = plan;
  const std::int64_t p = row.increase ? w : w - 2 * k;
  // Both odd is the case where Before's middle event leaves the second half one stitch longer.
  if (p % 2 == 1 && k % 2 == 1) result.note = "Вторая половина ряда на 1 петлю длиннее первой.";
  return result;
}

}  // namespace vorelle::shaping
