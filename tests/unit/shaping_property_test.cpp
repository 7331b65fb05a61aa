// Properties of the shaping plans over every small input: what a plan says,
// expanded back from its text, consumes the stitches there were and makes
// the stitches wanted; the spacing is even; flat rows read the same from
// both ends; slope rows are where the rules put them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shaping/row_shaping.h"
#include "shaping/slope_shaping.h"

namespace vorelle::shaping {
namespace {

// The parts of a plan text with every repeat multiplied out:
// "(a, b) — 2 раза" -> a, b, a, b; "*…* — 3 раза" likewise.
class PlanExpander {
 public:
  // Keeps its own copy of the text and starts parsing at position 0; one expander reads one text
  // once.
  explicit PlanExpander(const std::string& text) : s_(text) {}
  // A null close mark means only the end of the text ends the top-level sequence. Anything the
  // parser stops on before the end is reported as text left over.
  std::vector<std::string> Expand() {
    std::vector<std::string> parts = Sequence('\0');
    EXPECT_EQ(pos_, s_.size()) << "text left over in: " << s_;
    return parts;
  }

 private:
  // Reads items until the close mark or the end, skipping one ", " after each item. The close mark
  // itself is left for the caller to step over.
  std::vector<std::string> Sequence(char close) {
    std::vector<std::string> out;
    while (pos_ < s_.size() && s_[pos_] != close) {
      std::vector<std::string> item = Item();
      out.insert(out.end(), item.begin(), item.end());
      if (s_.compare(pos_, 2, ", ") == 0) pos_ += 2;
    }
    return out;
  }
  // A group opens with "(" or "*" and is followed by " — N раза" or " — N раз"; anything else is a
  // plain part. For example, "(a, b) — 2 раза" yields a, b, a, b.
  std::vector<std::string> Item() {
    const char open = s_[pos_];
    if (open == '(' || open == '*') {
      ++pos_;
      // A star group ends at the very next "*", so stars cannot nest inside stars. Parentheses can
      // sit inside a star group.
      const std::vector<std::string> inner = Sequence(open == '(' ? ')' : '*');
      ++pos_;  // the closing mark
      // The em dash spans several bytes in UTF-8, so the comparison and the step both use the byte
      // size of the string.
      const std::string dash = " — ";
      EXPECT_EQ(s_.compare(pos_, dash.size(), dash), 0) << s_;
      pos_ += dash.size();
      std::size_t used = 0;
      // `used` is the number of characters stoi read, so `pos_` lands just after the count.
      const int times = std::stoi(s_.substr(pos_), &used);
      pos_ += used;
      // " раза" is tried first because " раз" is its prefix; in the other order the trailing "а"
      // would be left in the text.
      for (const char* word : {" раза", " раз"})
        if (s_.compare(pos_, std::string(word).size(), word) == 0) {
          pos_ += std::string(word).size();
          break;
        }
      std::vector<std::string> out;
      for (int i = 0; i < times; ++i) out.insert(out.end(), inner.begin(), inner.end());
      return out;
    }
    // A plain part runs up to the next ", " or to a closing ")" or "*".
    std::size_t end = pos_;
    while (end < s_.size() && s_.compare(end, 2, ", ") != 0 && s_[end] != ')' && s_[end] != '*') ++end;
    std::string atom = s_.substr(pos_, end - pos_);
    pos_ = end;
    return {atom};
  }

  std::string s_;
  std::size_t pos_ = 0;
};

// `consumed` counts stitches taken from the row below; `made` counts stitches left on the needle.
struct Count {
  long consumed = 0, made = 0;
};

Count Stitches(const std::vector<std::string>& parts, long edges) {
  Count c;
  for (const std::string& part : parts) {
    // A bare "кром." stands for one edge stitch, and "N кром." for N. Either way it must equal
    // `edges`, and it passes through one for one.
    if (part == "кром." || part.ends_with(" кром.")) {
      const long n = part == "кром." ? 1 : std::stol(part);
      EXPECT_EQ(n, edges) << part;
      c.consumed += n;
      c.made += n;
    } else if (part == "прибавить 1 п.") {
      c.made += 1;
    } else if (part == "2 п. вместе") {
      c.consumed += 2;
      c.made += 1;
    } else {
      // Any other part must be "N п." with N above zero: N plain stitches, consumed and made
      // alike.
      EXPECT_TRUE(part.ends_with(" п.")) << "unknown part " << part;
      const long n = std::stol(part);
      EXPECT_GT(n, 0) << "a part of no stitches";
      c.consumed += n;
      c.made += n;
    }
  }
  return c;
}

TEST(ShapingProperty, EveryRowPlanAddsUpAndIsEven) {
  for (int round = 0; round < 2; ++round) {
    // Flat rows are tried with 0 to 3 edge stitches; round rows only with none.
    for (long e = 0; e <= (round ? 0 : 3); ++e) {
      for (long n = 1; n <= 160; ++n) {
        for (long m = 1; m <= 160; ++m) {
          const Result r = ShapeRow(n, m, e, round == 1);
          // An empty plan is skipped without checks.
          if (r.plan.empty()) continue;
          SCOPED_TRACE(std::to_string(n) + " -> " + std::to_string(m) + " edges " + std::to_string(e) +
                       (round ? " round" : " flat") + ": " + r.plan);
          const Count c = Stitches(PlanExpander(r.plan).Expand(), e);
          ASSERT_EQ(c.consumed, n);
          ASSERT_EQ(c.made, m);

          const RowShape row = LayOutRow(n, m, e, round == 1);
          // In a flat row the last gap is left out of the evenness check; the mirror check below
          // pairs it with `left`.
          const auto inner_end = round ? row.gaps.end() : row.gaps.end() - 1;
          // minmax_element on an empty range returns end, which must not be dereferenced.
          if (row.gaps.begin() != inner_end) {
            const auto [lo, hi] = std::minmax_element(row.gaps.begin(), inner_end);
            // All gaps in the checked range are within one of each other.
            ASSERT_LE(*hi - *lo, 1) << "uneven inner gaps";
          }
          // Rows that come with a note are not held to the mirror rule. For example, left 2 with
          // gaps {3, 3, 2} reads 2, 3, 3, 2 and passes.
          if (!round && r.note.empty()) {
            std::vector<long> seq{row.left};
            seq.insert(seq.end(), row.gaps.begin(), row.gaps.end());
            ASSERT_TRUE(std::equal(seq.begin(), seq.end(), seq.rbegin())) << "not a mirror image";
          }
        }
      }
    }
  }
}

// The rows a slope plan names, read back from its text.
std::vector<long> RowsOfPlan(const std::string& plan) {
  // Reads "в N" as a single row, or "в каждом K ряду T" as T rows K apart counted on from the last
  // row named. "в каждом ряду T" uses a step of 1.
  const std::string in = "в ", every = "каждом ", row_word = "ряду";
  auto at = [&plan](std::size_t pos, const std::string& word) { return plan.compare(pos, word.size(), word) == 0; };
  std::vector<long> rows;
  long last = 0;
  std::size_t pos = 0;
  while ((pos = plan.find(in, pos)) != std::string::npos) {
    pos += in.size();
    if (at(pos, every)) {
      pos += every.size();
      // If "ряду" follows "каждом " directly, no step number was written and the step is 1.
      const long step = at(pos, row_word) ? 1 : std::stol(plan.substr(pos));
      // Moves to just past "ряду " so that stol reads the repeat count.
      pos = plan.find(row_word + " ", pos) + row_word.size() + 1;
      const long times = std::stol(plan.substr(pos));
      // For example, with last at 5, "в каждом 4 ряду 3" adds 9, 13 and 17.
      for (long i = 0; i < times; ++i) rows.push_back(last += step);
    } else {
      rows.push_back(last = std::stol(plan.substr(pos)));
    }
  }
  return rows;
}

TEST(ShapingProperty, SlopeRowsAreIncreasingWithinTheRowsAndAddUp) {
  for (int both = 0; both < 2; ++both) {
    for (int right_side = 0; right_side < 2; ++right_side) {
      for (long a = 1; a <= 40; ++a) {
        for (long b = 1; b <= 40; ++b) {
          for (long r = 1; r <= 60; ++r) {
            const SlopeInput in{a, b, r, both == 1, right_side == 1};
            const Result result = ShapeSlope(in);
            const std::vector<long> rows = SlopeRows(in);
            // A slope with no plan must also lay out no rows.
            if (result.plan.empty()) {
              ASSERT_TRUE(rows.empty());
              continue;
            }
            SCOPED_TRACE(result.plan);
            // Each row named accounts for one unit of |b − a|, or two when `both` is set.
            ASSERT_EQ(static_cast<long>(rows.size()) * (both ? 2 : 1), std::labs(b - a));
            // Sorted with no equal neighbours means strictly increasing.
            ASSERT_TRUE(std::is_sorted(rows.begin(), rows.end()));
            ASSERT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
            ASSERT_GE(rows.front(), 1);
            ASSERT_LE(rows.back(), r);
            // With `right_side` set, every row is odd.
            if (right_side) {
              for (long row : rows) ASSERT_EQ(row % 2, 1) << "a wrong-side row";
            }
            // The rows read back from the text must be exactly the rows SlopeRows lays out.
            ASSERT_EQ(RowsOfPlan(result.plan), rows);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace vorelle::shaping
