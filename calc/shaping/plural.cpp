/*
 * Picks the Russian plural form from the last digit and the last two digits: 21 gives one, 23 few,
 * 12 many.
 */
#include "shaping/plural.h"

namespace vorelle::shaping {

const char* Plural(std::int64_t n, const char* one, const char* few, const char* many) {
  const std::int64_t last = n % 10, last_two = n % 100;
  if (last == 1 && last_two != 11) return one;
  if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14)) return few;
  return many;
}

}  // namespace vorelle::shaping
