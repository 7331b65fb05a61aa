/*
 * Maps a Qt key event to a KeyStroke in order of precedence: named keys first, then the keypad
 * decimal, then Ctrl with a letter, then the event's text. The named kinds carry the Ctrl state
 * with them.
 */
#include "qt_key_stroke.h"

#include <QKeyEvent>

namespace vorelle {

KeyStroke KeyStrokeOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool ctrl = (event.modifiers() & Qt::ControlModifier) != 0;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyStroke::Of(KeyStroke::Enter, ctrl);
    case Qt::Key_Backspace: return KeyStroke::Of(KeyStroke::Backspace, ctrl);
    case Qt::Key_Escape: return KeyStroke::Of(KeyStroke::Escape, ctrl);
    case Qt::Key_Tab: return KeyStroke::Of(KeyStroke::Tab, ctrl);
    case Qt::Key_Backtab: return KeyStroke::Of(KeyStroke::Backtab, ctrl);
    case Qt::Key_Delete: return KeyStroke::Of(KeyStroke::Delete, ctrl);
    case Qt::Key_F1: return KeyStroke::Of(KeyStroke::F1, ctrl);
    case Qt::Key_F2: return KeyStroke::Of(KeyStroke::F2, ctrl);
    case Qt::Key_F3: return KeyStroke::Of(KeyStroke::F3, ctrl);
    case Qt::Key_Left: return KeyStroke::Of(KeyStroke::Left, ctrl);
    case Qt::Key_Right: return KeyStroke::Of(KeyStroke::Right, ctrl);
    case Qt::Key_PageUp: return KeyStroke::Of(KeyStroke::PageUp, ctrl);
    case Qt::Key_PageDown: return KeyStroke::Of(KeyStroke::PageDown, ctrl);
    default: break;
  }
  // The keypad's decimal key, whatever the layout writes on it.
  if ((event.modifiers() & Qt::KeypadModifier) != 0 && (key == Qt::Key_Period || key == Qt::Key_Comma))
    return KeyStroke::Of(KeyStroke::Decimal, ctrl);
  // Qt's letter keys are consecutive, so Key_C gives 'A' + 2 = 'C'. A letter with Ctrl returns
  // here and never reaches the typed text.
  if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z)
    return KeyStroke::CtrlLetter(static_cast<char32_t>(U'A' + (key - Qt::Key_A)));
  // The text is taken as whole code points, so a character outside the basic plane stays one
  // char32_t.
  std::u32string typed;
  for (char32_t c : event.text().toUcs4()) typed += c;
  // Keys with no text become Other, keeping the Ctrl state.
  if (typed.empty()) return KeyStroke::Of(KeyStroke::Other, ctrl);
  return KeyStroke::Typed(std::move(typed));
}

}  // namespace vorelle
