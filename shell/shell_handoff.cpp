/*
 * Trims the text, reads it as a typed URL and opens it only when valid.
 */
#include "shell_handoff.h"

#include <QDesktopServices>
#include <QUrl>

namespace vorelle {

void DesktopHandOff::Execute(const QString& text) {
  const QUrl url = QUrl::fromUserInput(text.trimmed());
  if (url.isValid()) QDesktopServices::openUrl(url);
}

}  // namespace vorelle
