// The About window's texts from the build settings: the eleven lines of its
// memo, and its labels with where the links go.
#pragma once

#include <QStringList>

#include "about/about_lines.h"

namespace vorelle {

QStringList AboutLines();
AboutLabels BuiltAboutLabels();

}  // namespace vorelle
