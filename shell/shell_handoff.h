// Handing a text to the desktop: the web address and the mail link of the
// About window. The one place that knows the platform; the result is
// ignored and no failure is shown.
#pragma once

#include <QString>

namespace vorelle {

class ShellHandOff {
 public:
  virtual ~ShellHandOff() = default;
  // text is a web address or a mailto: link exactly as the window holds it.
  virtual void Execute(const QString& text) = 0;
};

// Opens the text with the desktop's URL handler: no shell, no command line
// built from the text. Blanks around the text are trimmed and what a URL
// must encode is encoded.
class DesktopHandOff : public ShellHandOff {
 public:
  void Execute(const QString& text) override;
};

}  // namespace vorelle
