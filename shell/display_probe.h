// Whether the graphical session the program would use is there at all.
// Qt aborts the process when its platform plugin cannot start (no X server
// behind DISPLAY, an unknown QT_QPA_PLATFORM); the program asks first and
// says so plainly instead.
#pragma once

#include <string>

namespace vorelle {

// Empty when the session can be used; otherwise one line saying why not.
std::string DisplayProblem();

}  // namespace vorelle
