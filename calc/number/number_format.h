// How the user writes a number: the decimal separator, one character as
// UTF-8. A value, handed to every conversion that reads or writes number
// text, so that nothing reads a hidden setting and a test simply passes
// another one.
//
//   NumberFormat{}                        -> "."
//   NumberFormat::FromPlatformSetting(",") -> ","
//   NumberFormat::FromPlatformSetting("") or ("ab") -> "." (not usable)
#pragma once

#include <string>
#include <string_view>

namespace vorelle {

class NumberFormat {
 public:
  NumberFormat() = default;

  // The platform's separator setting; one that is not exactly one character
  // cannot be used, and the separator falls back to ".".
  static NumberFormat FromPlatformSetting(std::string_view setting);

  const std::string& DecimalMark() const { return mark_; }
  char32_t DecimalMarkCode() const;

  bool operator==(const NumberFormat&) const = default;

 private:
  std::string mark_ = ".";
};

}  // namespace vorelle
