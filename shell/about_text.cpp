/*
 * Turns the build settings into the About window's memo lines, as a QStringList, and its labels,
 * with where the maker's and payment links lead.
 */
#include "about_text.h"

#include "about/about_lines.h"
#include "build_settings.h"

namespace vorelle {

namespace {
MakerDetails Maker() {
  return {settings::kEmail, settings::kWebAddress, settings::kMakerNotice, settings::kContactEmails};
}
}  // namespace

QStringList AboutLines() {
  QStringList lines;
  for (const std::string& line : AboutLines(Maker())) lines << QString::fromStdString(line);
  return lines;
}

AboutLabels BuiltAboutLabels() { return AboutLabelsOf(Maker(), settings::kPayment1, settings::kPayment2); }

}  // namespace vorelle
