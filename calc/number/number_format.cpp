/*
 * Builds a format from the platform's separator setting and reads back the mark's code point.
 */
#include "number/number_format.h"

#include "number/utf8.h"

namespace vorelle {

NumberFormat NumberFormat::FromPlatformSetting(std::string_view setting) {
  NumberFormat format;
  // Accepted only when the first character's length covers the whole setting.
  if (!setting.empty() && CharLength(setting, 0) == setting.size()) format.mark_ = std::string(setting);
  return format;
}

char32_t NumberFormat::DecimalMarkCode() const { return FirstCodePoint(mark_); }

}  // namespace vorelle
