/*
 * Trims the text, then reads either a bounded count or a gauge in hundredths. Anything unreadable
 * or out of range becomes nothing.
 */
#include "shaping/field_reading.h"

#include "form/field_text.h"

namespace vorelle::shaping {

std::optional<std::int64_t> ReadCount(std::string_view text, std::int64_t min, std::int64_t max) {
  const auto value = Digits(Trimmed(text), 4);
  if (!value || *value < min || *value > max) return std::nullopt;
  return value;
}

std::optional<std::int64_t> ReadGauge(std::string_view text) {
  const auto hundredths = Hundredths(Trimmed(text), 3);
  // A gauge of zero hundredths is refused.
  if (!hundredths || *hundredths == 0) return std::nullopt;
  return hundredths;
}

}  // namespace vorelle::shaping
