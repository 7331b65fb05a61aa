// Properties of the yarn plans on random inputs, over the whole range the
// fields read: the balls shown cover the need and one fewer would not; the
// total area is the sum of the pieces within rounding; more reserve never
// means fewer balls; a trapezoid turned upside down needs the same yarn.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "yarn/yarn_plans.h"

namespace vorelle::yarn {
namespace {

class Inputs {
 public:
  explicit Inputs(std::uint32_t seed) : gen_(seed) {}
  // A value in hundredths between the bounds, small ones as often as large.
  Exact Hundredths(std::int64_t min, std::int64_t max) {
    const std::int64_t top = gen_() % 2 ? max : std::min<std::int64_t>(max, 5000);
    return Exact::Hundredths(std::uniform_int_distribution<std::int64_t>(min, top)(gen_));
  }
  std::int64_t Whole(std::int64_t min, std::int64_t max) {
    return std::uniform_int_distribution<std::int64_t>(min, max)(gen_);
  }
  Swatch AnySwatch() { return {Hundredths(10, 99999), Hundredths(10, 99999), Hundredths(10, 999999)}; }
  Band AnyBand() { return {Hundredths(10, 999999), Hundredths(10, 999999)}; }
  std::vector<Piece> AnyPieces() {
    std::vector<Piece> pieces;
    for (int row = 1; row <= 5; ++row)
      if (pieces.empty() || Whole(0, 1) == 1)
        pieces.push_back(
            {row, Exact(Whole(1, 99)), Hundredths(10, 99999), Hundredths(0, 99999), Hundredths(10, 99999)});
    return pieces;
  }

 private:
  std::mt19937 gen_;
};

// The number after `prefix` in `text`, digits and "." only.
Exact NumberAfter(const std::string& text, const std::string& prefix, std::size_t from = 0) {
  const std::size_t at = text.find(prefix, from);
  EXPECT_NE(at, std::string::npos) << prefix << " in " << text;
  std::size_t i = at + prefix.size();
  std::int64_t whole = 0, tenths = 0;
  bool point = false;
  for (; i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.'); ++i) {
    if (text[i] == '.')
      point = true;
    else if (point)
      tenths = text[i] - '0';
    else
      whole = whole * 10 + (text[i] - '0');
  }
  return Exact(whole * 10 + tenths, 10);
}

TEST(YarnProperty, TheBallsCoverTheNeedAndOneFewerWouldNot) {
  Inputs in(19);
  for (int run = 0; run < 2000; ++run) {
    const Swatch swatch = in.AnySwatch();
    const Band band = in.AnyBand();
    const std::vector<Piece> pieces = in.AnyPieces();
    const Exact reserve(in.Whole(0, 100));
    const AmountNeed need = NeedOf(swatch, band, pieces, reserve);
    ASSERT_GE(need.balls * band.grams, need.grams_with_reserve);
    ASSERT_LT((need.balls - Exact(1)) * band.grams, need.grams_with_reserve);
    ASSERT_GE(need.balls, Exact(1));

    // More reserve never means fewer balls.
    const Exact more = reserve + Exact(in.Whole(0, 100) / 2);
    ASSERT_GE(NeedOf(swatch, band, pieces, more).balls, need.balls);

    // The same yarn for every piece turned upside down.
    std::vector<Piece> turned = pieces;
    for (Piece& p : turned) std::swap(p.bottom, p.top);
    if (std::all_of(turned.begin(), turned.end(), [](const Piece& p) { return p.bottom > Exact(0); })) {
      const Result a = Amount(swatch, band, pieces, reserve, ".");
      const Result b = Amount(swatch, band, turned, reserve, ".");
      ASSERT_EQ(a.head, b.head);
      ASSERT_EQ(a.note, b.note);
    }
  }
}

TEST(YarnProperty, TheTotalAreaIsTheSumOfThePiecesWithinRounding) {
  Inputs in(23);
  for (int run = 0; run < 2000; ++run) {
    const std::vector<Piece> pieces = in.AnyPieces();
    const Result r = Amount(in.AnySwatch(), in.AnyBand(), pieces, Exact(10), ".");
    Exact sum;
    std::size_t at = 0;
    for (const Piece& p : pieces) {
      at = r.plan.find("Деталь " + std::to_string(p.row) + ":", at);
      sum += NumberAfter(r.plan, "= ", at);
      ++at;
    }
    const Exact total = NumberAfter(r.plan, "Всего: ");
    // Each figure is rounded to a whole cm² on its own: half a cm² each at most.
    const Exact slack = Exact(static_cast<std::int64_t>(pieces.size()) + 1, 2);
    ASSERT_LE(total, sum + slack) << r.plan;
    ASSERT_GE(total + slack, sum) << r.plan;
  }
}

}  // namespace
}  // namespace vorelle::yarn
