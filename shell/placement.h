// Where a window goes: centred on a reference, with integer halves rounded
// toward zero.
#pragma once

#include <QPoint>
#include <QSize>

namespace vorelle {

// Centred on the screen; an edge that would not be above 0 is put at 0.
QPoint CentreOnScreen(QSize screen, QSize window);

// Centred on another window's outer rectangle, not limited to the screen.
QPoint CentreOn(QPoint owner_position, QSize owner, QSize window);

}  // namespace vorelle
