// Any bytes as the texts of the shaping window's fields, pasted (never
// filtered), and every page computed, flat and round: a plan or a message,
// never a crash, a hang, undefined behaviour, or a row whose stitches do not
// add up. The first bytes pick the options, the rest are the field texts
// split at '|'.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "number/floating_point.h"
#include "session/session.h"
#include "shaping/row_shaping.h"

namespace {

// The row as numbers must consume what there was and make what is wanted.
void CheckRow(std::int64_t from, std::int64_t to, std::int64_t edges, bool round) {
  const vorelle::shaping::Result r = vorelle::shaping::ShapeRow(from, to, edges, round);
  if (r.plan.empty()) return;
  const vorelle::shaping::RowShape row = vorelle::shaping::LayOutRow(from, to, edges, round);
  std::int64_t plain = 2 * row.edges + row.left;
  for (std::int64_t gap : row.gaps) plain += gap;
  const auto k = static_cast<std::int64_t>(row.gaps.size());
  if (plain + (row.increase ? 0 : 2 * k) != from || plain + k != to) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorelle::SetUpFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t options = data[0];
  const std::vector<std::string> texts = vorelle::fuzzing::FieldTexts(data, size);
  vorelle::fuzzing::QuietHost host;
  vorelle::Session session(host);
  session.FunctionKey(2);  // the shaping window, as F2 opens it
  vorelle::TShaping& form = session.shaping;
  vorelle::TEdit* fields[] = {&form.ShapeEdges,   &form.RowFrom,        &form.RowTo,      &form.SlopeFrom,
                              &form.SlopeTo,      &form.SlopeRows,      &form.SwitchFrom, &form.SwitchGaugeA,
                              &form.SwitchGaugeB, &form.SwitchMultiple, &form.SwitchPlus};
  for (std::size_t i = 0; i < texts.size() && i < std::size(fields); ++i) form.TextChanged(*fields[i], texts[i]);
  if (options & 1) form.Click(form.ShapeRound);
  if (options & 2) form.Click(form.SlopeOne);
  if (options & 4) form.Click(form.SlopeRightSide);
  if (options & 8) form.SettingsChanged(",");
  for (vorelle::TButton* button : {&form.RowCalc, &form.SlopeCalc, &form.SwitchCalc}) form.Click(*button);

  // The calculations alone over numbers taken from the bytes, limits included.
  auto number = [&](std::size_t i) { return static_cast<std::int64_t>(data[i % size]) * 40 % 10000 + 1; };
  CheckRow(number(1), number(2), options % 4, (options & 16) != 0);
  CheckRow(9999, number(3), options % 4, (options & 32) != 0);
  return 0;
}
