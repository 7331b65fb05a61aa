/*
 * Computes the yarn results in exact arithmetic and turns them into head, plan and note text.
 * Amount takes its numbers from NeedOf and builds its plan from SwatchLine and PieceLine. Rounding
 * is applied only when text is produced, so every total comes from unrounded values.
 */
#include "yarn/yarn_plans.h"

#include "yarn/yarn_text.h"

namespace vorelle::yarn {
namespace {

// Grams per cm² of fabric, for example a 10 × 10 cm swatch weighing 4,5 g gives 0,045.
Exact GramsPerCm2(const Swatch& s) { return s.weight / (s.width * s.length); }

// The trapezoid area times the count, for example 2 × (50 + 40) / 2 × 60 = 5400 cm². A top width
// of 0 gives a triangle.
Exact Area(const Piece& p) { return p.count * (p.bottom + p.top) / Exact(2) * p.length; }

std::string PieceLine(const Piece& p, const Exact& rho, std::string_view d) {
  std::string line = "Деталь " + std::to_string(p.row) + ": " + p.count.Text(d) + " × ";
  // Equal widths are shown as a single width instead of the averaging formula.
  if (p.top == p.bottom)
    line += p.bottom.Text(d);
  else
    line += "(" + p.bottom.Text(d) + " + " + p.top.Text(d) + ") / 2";
  const Exact area = Area(p);
  return line + " × " + p.length.Text(d) + " = " + area.Rounded(Unit::Whole, Round::Nearest).Text(d) + " см², " +
         (area * rho).Rounded(Unit::Tenth, Round::Nearest).Text(d) + " г.";
}

}  // namespace

// For example, 5400 cm² × 0,045 = 243 g; a 10 % reserve gives 267,3 g; 267,3 / 50 g per ball =
// 5,346, so 6 balls.
AmountNeed NeedOf(const Swatch& swatch, const Band& band, const std::vector<Piece>& pieces, const Exact& reserve) {
  Exact area;
  for (const Piece& p : pieces) area += Area(p);
  const Exact grams = area * GramsPerCm2(swatch);
  const Exact with_reserve = grams * (Exact(100) + reserve) / Exact(100);
  return {grams, with_reserve, (with_reserve / band.grams).Ceiling()};
}

Result Amount(const Swatch& swatch, const Band& band, const std::vector<Piece>& pieces, const Exact& reserve,
              std::string_view d) {
  const Exact rho = GramsPerCm2(swatch);
  const AmountNeed need = NeedOf(swatch, band, pieces, reserve);
  const Exact& n = need.balls;
  const Exact metres = need.grams_with_reserve * band.metres / band.grams;
  const bool no_reserve = reserve == Exact(0);

  Result r;
  // Grams and metres in the head are rounded up, since this is yarn to buy.
  r.head = NeedBalls(n, d) + ": " + need.grams_with_reserve.Rounded(Unit::Whole, Round::Up).Text(d) + " г, " +
           metres.Rounded(Unit::Whole, Round::Up).Text(d) + " м" +
           (no_reserve ? std::string(" без запаса.") : " с запасом " + reserve.Text(d) + " %.");

  // The area is summed again for the total line, from the same unrounded areas NeedOf used.
  Exact area;
  r.plan = SwatchLine(swatch, d);
  for (const Piece& p : pieces) {
    r.plan += "\n" + PieceLine(p, rho, d);
    area += Area(p);
  }
  r.plan += "\nВсего: " + area.Rounded(Unit::Whole, Round::Nearest).Text(d) + " см², " +
            need.grams.Rounded(Unit::Tenth, Round::Nearest).Text(d) + " г без запаса.";

  // The leftover of the last ball once the reserve is used up; it is never negative, because balls
  // is a ceiling. For example, 6 × 50 − 267,3 = 32,7, shown rounded down as 32 г.
  const Exact left = n * band.grams - need.grams_with_reserve;
  const std::string x = left.Rounded(Unit::Whole, Round::Down).Text(d);
  const std::string y = (left * band.metres / band.grams).Rounded(Unit::Whole, Round::Down).Text(d);
  const bool one = n == Exact(1);
  // With a reserve the sentence opens with "Если уйдёт и запас,", so the ball phrase that follows
  // is lowercase.
  r.note = std::string(no_reserve ? "" : "Если уйдёт и запас, ") +
           (no_reserve ? (one ? "От мотка" : "От последнего мотка") : (one ? "от мотка" : "от последнего мотка")) +
           " останется " + x + " г, " + y + " м.";
  return r;
}

Result Substitute(const Band& band, const Exact& k, const Band& old, std::string_view d) {
  const Exact total = k * old.metres;  // N: at most two decimals, shown exact
  // For example, 10 pattern balls of 200 m make 2000 m; 2000 / 150 m per ball = 13,33, so 14
  // balls.
  const Exact n = (total / band.metres).Ceiling();
  Result r;
  r.head = NeedBalls(n, d) + ": " + (total * band.grams / band.metres).Rounded(Unit::Whole, Round::Up).Text(d) +
           " г, " + total.Rounded(Unit::Whole, Round::Up).Text(d) + " м.";
  // The exact ball count for the plan, rounded up to tenths: 13,4 in the example above.
  const Exact s = (total / band.metres).Rounded(Unit::Tenth, Round::Up);
  // Metres per 100 g of each yarn. A note is added when they differ by more than a tenth of the
  // pattern's value; fewer metres per gram means thicker yarn. For example, a = 200 and b = 150
  // gives a difference of 50 > 20, so "толще".
  const Exact a = Exact(100) * old.metres / old.grams;
  const Exact b = Exact(100) * band.metres / band.grams;
  const std::string a_text = a.Rounded(Unit::Tenth, Round::Nearest).Text(d);
  const std::string b_text = b.Rounded(Unit::Tenth, Round::Nearest).Text(d);
  r.plan = "По описанию: " + k.Text(d) + " × " + old.metres.Text(d) + " м = " + total.Text(d) + " м.\n" +
           "В мотке вашей пряжи " + band.metres.Text(d) + " м: " + total.Text(d) + " м — это " + s.Text(d) + " " +
           BallsWord(s) + ".\n" + "Метров на 100 г: по описанию " + a_text + ", у вашей пряжи " + b_text + ".";
  const Exact difference = b < a ? a - b : b - a;
  if (difference > a / Exact(10))
    r.note = std::string("Ваша пряжа ") + (b < a ? "толще" : "тоньше") + ", чем по описанию: " + b_text +
             " м на 100 г против " + a_text + " м. Свяжите образец и сверьте плотность с описанием.";
  return r;
}

Result Length(const Swatch& swatch, const std::optional<Band>& band, const Exact& have, const Exact& width,
              std::string_view d) {
  const Exact rho = GramsPerCm2(swatch);
  // For example, 100 g at 0,045 g/cm² gives 2222,2 cm²; at a width of 50 that is 44,4, shown
  // rounded down as 44 cm.
  const Exact area = have / rho;
  const Exact length = (area / width).Rounded(Unit::Whole, Round::Down);
  Result r;
  r.head = length >= Exact(1) ? "Хватит на " + length.Text(d) + " см полотна шириной " + width.Text(d) + " см."
                              : "Не хватит и на 1 см полотна шириной " + width.Text(d) + " см.";
  r.plan = SwatchLine(swatch, d) + "\nИз " + have.Text(d) + " г получится " +
           area.Rounded(Unit::Whole, Round::Down).Text(d) + " см² полотна.\n10 см полотна шириной " + width.Text(d) +
           " см — " + (Exact(10) * width * rho).Rounded(Unit::Tenth, Round::Nearest).Text(d) + " г.";
  if (band) {
    // Balls are rounded down to tenths, so 3 g of a 50 g ball gives 0, and the note reads "меньше
    // 0,1 мотка" with the mark d.
    const Exact x = (have / band->grams).Rounded(Unit::Tenth, Round::Down);
    const std::string y = (have * band->metres / band->grams).Rounded(Unit::Whole, Round::Down).Text(d);
    r.note = x > Exact(0) ? "Это " + x.Text(d) + " " + BallsWord(x) + " по " + band->grams.Text(d) + " г, " + y + " м."
                          : "Это меньше 0" + std::string(d) + "1 мотка по " + band->grams.Text(d) + " г, " + y + " м.";
  }
  return r;
}

}  // namespace vorelle::yarn
