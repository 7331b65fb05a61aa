// The eleven lines of the About text, from the maker's details. One line of
// the memo each; lines 1 to 9 and 11 begin with a blank, line 10 is two
// blanks. Shared by the desktop's About window and the web page's.
#pragma once

#include <string>
#include <vector>

namespace vorelle {

struct MakerDetails {
  std::string email, web_address, notice, contacts;
};

std::vector<std::string> AboutLines(const MakerDetails& d);

}  // namespace vorelle
