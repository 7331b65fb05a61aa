// The About window's texts from the maker's details: the eleven lines of
// its memo (one line each; lines 1 to 9 and 11 begin with a blank, line 10
// is two blanks) and its link and payment labels with where the links go.
// Shared by the desktop's About window and the web page's.
#pragma once

#include <string>
#include <vector>

namespace vorelle {

struct MakerDetails {
  std::string email, web_address, notice, contacts;
};

std::vector<std::string> AboutLines(const MakerDetails& d);

// Label1 (the web address) and Label2 (the mail address) are links; Label4
// and Label5 the two payment lines. The targets are plain text: each shell
// encodes them as its platform's links need.
struct AboutLabels {
  std::string web, mail, payment1, payment2;
  std::string web_target, mail_target;  // "mailto:…?subject=Мнение о программе"
};

AboutLabels AboutLabelsOf(const MakerDetails& d, const std::string& payment1, const std::string& payment2);

}  // namespace vorelle
