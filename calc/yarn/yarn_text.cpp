/*
 * Builds the shared text of the yarn results. Russian number agreement for "моток" decides both
 * the word and the opening verb.
 */
#include "yarn/yarn_text.h"

namespace vorelle::yarn {

const char* BallsWord(const Exact& n) {
  // For whole n: a last digit of 1, except 11, gives моток; 2–4, except 12–14, gives мотка;
  // anything else gives мотков. For example 21 gives моток and 112 gives мотков.
  if (!n.IsWhole()) return "мотка";
  const int last_two = n.LastTwoDigits();
  const int last = last_two % 10;
  if (last == 1 && last_two != 11) return "моток";
  if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14)) return "мотка";
  return "мотков";
}

std::string NeedBalls(const Exact& n, std::string_view d) {
  const std::string word = BallsWord(n);
  // The singular verb follows the singular word, as in "Нужен 21 моток".
  return (word == "моток" ? "Нужен " : "Нужно ") + n.Text(d) + " " + word;
}

std::string SwatchLine(const Swatch& s, std::string_view d) {
  const Exact per_100 = Exact(100) * s.weight / (s.width * s.length);
  return "Образец " + s.width.Text(d) + " × " + s.length.Text(d) + " см, " + s.weight.Text(d) +
         " г: " + per_100.Rounded(Unit::Tenth, Round::Nearest).Text(d) + " г на 100 см².";
}

}  // namespace vorelle::yarn
