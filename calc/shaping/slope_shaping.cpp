/*
 * Plans an edge shaped over several rows, one stitch per side in each shaping row. SlopeRows
 * spreads the needed shaping rows over the slots, which are either every row or only the odd
 * right-side rows. ShapeSlope checks the input and calls SlopeRows. It then merges equal steps
 * between the rows into runs for the plan and lists the rows in the note. Both use Slots and the
 * same per-side count, so SlopeRows returns empty exactly where ShapeSlope returns a message.
 */
#include "shaping/slope_shaping.h"

#include <string>

#include "shaping/plan_text.h"
#include "shaping/plural.h"

namespace vorelle::shaping {
namespace {

// Right-side rows are the odd rows 1, 3, 5 and so on, so both 56 and 55 rows give 28 slots.
std::int64_t Slots(const SlopeInput& in) { return in.right_side_only ? (in.rows + 1) / 2 : in.rows; }

std::string Numbered(std::int64_t n, const char* (*word)(std::int64_t)) { return std::to_string(n) + " " + word(n); }

}  // namespace

std::vector<std::int64_t> SlopeRows(const SlopeInput& in) {
  const std::int64_t per = in.both_sides ? 2 : 1;
  const std::int64_t d = in.to > in.from ? in.to - in.from : in.from - in.to;
  const std::int64_t u = Slots(in);
  if (d == 0 || d % per != 0 || d / per > u) return {};
  // n shaping rows per side share u slots: the first r intervals get q + 1 slots and the rest q,
  // so the last shaping row lands on slot u. For 52 -> 72 on both sides over 56 right-side rows, n
  // is 10, u 28, q 2 and r 8, giving slots 3, 6 up to 24, then 26 and 28.
  const std::int64_t n = d / per, q = u / n, r = u % n;
  std::vector<std::int64_t> rows;
  std::int64_t slot = 0;
  for (std::int64_t j = 0; j < n; ++j) {
    slot += j < r ? q + 1 : q;
    // On right-side rows slot s is row 2s - 1: slots 3 and 28 become rows 5 and 55.
    rows.push_back(in.right_side_only ? 2 * slot - 1 : slot);
  }
  return rows;
}

Result ShapeSlope(const SlopeInput& in) {
  if (in.from == in.to) return Result::Message("Прибавлять и убавлять не нужно: петель в начале и в конце поровну.");
  const bool increase = in.to > in.from;
  const std::int64_t per = in.both_sides ? 2 : 1;
  const std::int64_t d = increase ? in.to - in.from : in.from - in.to;
  if (per == 2 && d % 2 == 1) {
    std::string choices;
    // Offers end counts one either side of to, within the 1 to 9999 the fields accept: 52 -> 71
    // suggests 70 or 72.
    for (std::int64_t b : {in.to - 1, in.to + 1}) {
      if (b < 1 || b > 9999) continue;
      if (!choices.empty()) choices += " или ";
      choices += std::to_string(b);
    }
    return Result::Message("Разница " + StitchText(d) + " не делится на 2: " + (increase ? "прибавляют" : "убавляют") +
                           " по 1 п. с каждой стороны. Выберите " + choices + " п.");
  }
  const std::int64_t n = d / per, u = Slots(in);
  const char* with = increase ? "с прибавками" : "с убавками";
  // More shaping rows per side than slots cannot be placed at one stitch per row.
  if (n > u)
    return Result::Message("Нужно " + Numbered(n, RowsWord) + " " + with + ", а " +
                           (in.right_side_only ? "лицевых рядов" : "рядов") + " на скосе только " + std::to_string(u) +
                           ".");

  const std::vector<std::int64_t> rows = SlopeRows(in);
  Result result;
  result.head = std::string(increase ? "Прибавить " : "Убавить ") + StitchText(d) + " за " +
                Numbered(in.rows, RowsWord) + ": " + Numbered(n, RowsWord) + " " + with + ".";

  // Runs of equal steps between shaping rows; the first row joins the first
  // run when it stands that step from the start.
  struct Run {
    std::int64_t step, count;
  };
  std::vector<Run> runs;
  // Steps are differences of neighbouring rows: rows 5, 11 up to 47, then 51 and 55 give 6 seven
  // times, then 4 twice.
  for (std::size_t j = 1; j < rows.size(); ++j) {
    const std::int64_t step = rows[j] - rows[j - 1];
    if (!runs.empty() && runs.back().step == step)
      ++runs.back().count;
    else
      runs.push_back({step, 1});
  }
  std::vector<std::string> segments;
  // The first row counts its step from row 0: shaping every row from row 1 becomes "в каждом ряду
  // n раз". A single shaping row has no runs and is named alone.
  if (!runs.empty() && rows.front() == runs.front().step)
    ++runs.front().count;
  else
    segments.push_back("в " + std::to_string(rows.front()) + "-м ряду");
  for (const Run& run : runs)
    segments.push_back(
        (run.step == 1 ? std::string("в каждом ряду ") : "в каждом " + std::to_string(run.step) + "-м ряду ") +
        std::to_string(run.count) + " " + Times(run.count));
  std::string plan = std::string(in.both_sides ? "С каждой стороны" : "С одной стороны") +
                     (increase ? " прибавить по 1 п. " : " убавить по 1 п. ");
  for (std::size_t i = 0; i < segments.size(); ++i) plan += (i ? ", затем " : "") + segments[i];
  plan += ".";
  // Rows left after the last shaping row. When every row is a slot, the last shaping row is
  // in.rows, so none are left. With right-side rows, an even row count leaves one.
  const std::int64_t rest = in.rows - rows.back();
  if (rest > 0) plan += " Затем " + Numbered(rest, RowsWord) + (increase ? " без прибавок." : " без убавок.");
  plan += " Итого " + StitchText(in.to);
  result.plan = plan;

  // The note lists every shaping row number.
  result.note = increase ? "Ряды с прибавками: " : "Ряды с убавками: ";
  for (std::size_t i = 0; i < rows.size(); ++i) result.note += (i ? ", " : "") + std::to_string(rows[i]);
  result.note += ".";
  return result;
}

}  // namespace vorelle::shaping
