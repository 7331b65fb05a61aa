/*
 * Keeps the decimal separator in one function-local static string that the readers return and
 * SetDecimalMark replaces.
 */
#include "decimal_mark.h"

#include "utf8.h"

namespace vorelle {
namespace {

std::string& Mark() {
  static std::string mark = ".";
  return mark;
}

}  // namespace

const std::string& DecimalMark() { return Mark(); }

char32_t DecimalMarkCode() { return FirstCodePoint(Mark()); }

void SetDecimalMark(std::string_view platform_setting) {
  // A multi-byte character counts as one: its byte length must equal the whole setting's size.
  const bool one_char =
      !platform_setting.empty() && CharLength(platform_setting, 0) == platform_setting.size();
  Mark() = one_char ? std::string(platform_setting) : std::string(".");
}

}  // namespace vorelle
