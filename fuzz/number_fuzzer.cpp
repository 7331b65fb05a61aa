// Any bytes through ParseNumber, then FormatFixed of what it returns: a
// value or EConvertError, never a crash, a leak, undefined behaviour or any
// other exception. The first byte picks the separator.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "number/exceptions.h"
#include "number/floating_point.h"
#include "number/format_fixed.h"
#include "number/number_format.h"
#include "number/parse_number.h"
#include "number/single.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorelle::SetUpFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* marks[] = {".", ",", "٫", "\xC2\xA0"};
  const auto format = vorelle::NumberFormat::FromPlatformSetting(marks[data[0] % 4]);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    const vorelle::Extended value = vorelle::ParseNumber(text, format);
    for (int p : {3, 7, 18}) {
      for (int d : {0, 1, 18}) (void)vorelle::FormatFixed(value, p, d, format);
    }
    try {
      (void)vorelle::FormatFixed(vorelle::Single::Store(value).Widen(), 7, 1, format);
    } catch (const vorelle::EOverflow&) {
    }
  } catch (const vorelle::EConvertError&) {
  }
  return 0;
}
