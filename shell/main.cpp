// Vorelle: start-up. Fixes the floating-point rules before any form exists,
// creates the main window and runs the event loop.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "build_settings.h"
#include "calc_window.h"
#include "exception_box.h"
#include "floating_point.h"
#include "form_style.h"
#include "guarded_application.h"
#include "message_boxes.h"
#include "shell_handoff.h"

namespace {

// Qt aborts when it finds no display; say so plainly instead.
bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0') return true;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  vorelle::SetUpFloatingPoint();
  if (!HasDisplay()) {
    std::fputs("vorelle: needs a graphical session, and no display was found\n", stderr);
    return 2;
  }
  vorelle::MessageBoxPresenter boxes;
  vorelle::GuardedApplication app(argc, argv, boxes);
  QApplication::setApplicationName(QStringLiteral("Vorelle"));
  try {
    vorelle::SetUpLook();
    vorelle::DesktopHandOff hand_off;
    vorelle::CalcWindow calc(boxes, hand_off);
    calc.show();
    return QApplication::exec();
  } catch (...) {
    boxes.Error(QString::fromStdString(vorelle::ExceptionBoxTextOf(std::current_exception())));
  }
  return 1;
}
