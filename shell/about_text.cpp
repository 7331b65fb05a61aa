#include "about_text.h"

#include "about/about_lines.h"
#include "build_settings.h"

namespace vorelle {

QStringList AboutLines() {
  QStringList lines;
  for (const std::string& line : AboutLines(MakerDetails{settings::kEmail, settings::kWebAddress,
                                                         settings::kMakerNotice, settings::kContactEmails}))
    lines << QString::fromStdString(line);
  return lines;
}

}  // namespace vorelle
