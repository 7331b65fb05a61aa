// How a plan's text stands on screen: a number keeps its unit on its line,
// so that a line never breaks between "3" and "п." or "452" and "г". The
// blank after a digit and before a letter becomes a no-break space; a copy
// of the text gets ordinary blanks back.
//
//   ShownText("3 п., 5 мотков, 2 × 50")  -> "3\u00a0п., 5\u00a0мотков, 2 × 50"
//   CopiedText(ShownText(t)) == t  for any t without a no-break space
#pragma once

#include <string>
#include <string_view>

namespace vorelle {

std::string ShownText(std::string_view text);
std::string CopiedText(std::string_view text);

}  // namespace vorelle
