// A plan on screen keeps each number with its unit; its copy does not.
#include "form/shown_text.h"

#include <gtest/gtest.h>

namespace vorelle {
namespace {

TEST(ShownText, ANumberKeepsItsUnitAndACopyGetsTheBlanksBack) {
  const struct {
    const char* text;
    const char* shown;
  } rows[] = {
      {"кром., 3 п., прибавить 1 п.", "кром., 3\u00a0п., прибавить 1\u00a0п."},
      {"Деталь 2: 2 × (24 + 38) / 2 × 47 = 2914 см², 131,1 г.",
       "Деталь 2: 2 × (24 + 38) / 2 × 47 = 2914\u00a0см², 131,1\u00a0г."},
      {"— 5 раз", "— 5\u00a0раз"},
      {"Ряды 5, 11 и 17.", "Ряды 5, 11\u00a0и 17."},
      {"10 см полотна", "10\u00a0см полотна"},
      {"x 5", "x 5"},
      {"5 ", "5 "},
      {"", ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ShownText(row.text), row.shown) << row.text;
    EXPECT_EQ(CopiedText(ShownText(row.text)), row.text) << row.text;
  }
}

}  // namespace
}  // namespace vorelle
