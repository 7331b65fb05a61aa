/*
 * ShownText turns each blank that follows an ASCII digit and comes before a Latin or Cyrillic
 * letter into a no-break space. CopiedText turns every no-break space back into a blank.
 */
#include "form/shown_text.h"

#include "number/utf8.h"

namespace vorelle {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";

bool IsLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0x0400 && c <= 0x04FF);
}

}  // namespace

std::string ShownText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The next character is read as a whole code point, because a Cyrillic letter takes more than
    // one byte.
    const bool joins = text[i] == ' ' && i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9' && i + 1 < text.size() &&
                       IsLetter(FirstCodePoint(text.substr(i + 1)));
    if (joins)
      out += kNoBreakSpace;
    else
      out += text[i];
  }
  return out;
}

std::string CopiedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, kNoBreakSpace.size()) == kNoBreakSpace) {
      out += ' ';
      i += kNoBreakSpace.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace vorelle
