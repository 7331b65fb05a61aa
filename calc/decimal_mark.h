// The user's decimal separator, which both conversions and the key filter
// use. The core only holds it: the program reads it from the platform at
// start and again whenever the platform announces a change of its settings.
#pragma once

#include <string>
#include <string_view>

namespace vorelle {

// The current separator: one character, as UTF-8. "." until set.
const std::string& DecimalMark();
char32_t DecimalMarkCode();

// Takes the platform's separator setting. A setting that is not exactly one
// character cannot be used, and the separator falls back to ".".
void SetDecimalMark(std::string_view platform_setting);

}  // namespace vorelle
