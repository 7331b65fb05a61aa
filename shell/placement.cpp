/*
 * Computes top-left corners from halves of sizes. Only the screen version clamps, so a box larger
 * than the screen keeps its top and left edges visible.
 */
#include "placement.h"

namespace vorelle {

QPoint CentreOnScreen(QSize screen, QSize window) {
  // With a screen height of 800 and a window height of 300, top is 400 - 150 = 250.
  int top = screen.height() / 2 - window.height() / 2;
  if (top <= 0) top = 0;
  int left = screen.width() / 2 - window.width() / 2;
  if (left <= 0) left = 0;
  return {left, top};
}

QPoint CentreOn(QPoint owner_position, QSize owner, QSize window) {
  const int top = owner_position.y() + owner.height() / 2 - window.height() / 2;
  const int left = owner_position.x() + owner.width() / 2 - window.width() / 2;
  return {left, top};
}

}  // namespace vorelle
