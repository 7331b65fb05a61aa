// A Qt key event as the core's KeyStroke: the one place where Qt's keys
// meet the core's rule of which character a key types.
#pragma once

#include "form/key_stroke.h"

class QKeyEvent;

namespace vorelle {

KeyStroke KeyStrokeOf(const QKeyEvent& event);

}  // namespace vorelle
