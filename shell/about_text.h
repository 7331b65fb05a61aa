// The eleven lines of the About window's text, built from the build
// settings. One line of the memo each; lines 1 to 9 and 11 begin with a
// blank, line 10 is two blanks.
#pragma once

#include <QStringList>

namespace vorelle {

QStringList AboutLines();

}  // namespace vorelle
