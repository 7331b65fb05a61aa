#include "form/key_stroke.h"

namespace vorelle {

std::u32string FilterCharacters(const KeyStroke& stroke) {
  switch (stroke.code) {
    case KeyStroke::Enter: return U"\r";
    // Ctrl+Backspace types DEL, which the filters swallow, not a word deletion.
    case KeyStroke::Backspace: return stroke.ctrl ? U"\x7f" : U"\b";
    case KeyStroke::Escape: return U"\x1b";
    case KeyStroke::Text:
      // Ctrl with a letter arrives as its control character (Ctrl+C is 3).
      if (stroke.ctrl && stroke.letter >= U'A' && stroke.letter <= U'Z')
        return std::u32string(1, stroke.letter - U'A' + 1);
      return stroke.text;
    default: return {};
  }
}

}  // namespace vorelle
