// Vorelle: start-up. Fixes the floating-point rules before any form exists,
// creates the main window and runs the event loop.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "build_settings.h"
#include "calc_window.h"
#include "display_probe.h"
#include "form/exception_box.h"
#include "form_style.h"
#include "guarded_application.h"
#include "message_boxes.h"
#include "number/floating_point.h"
#include "shell_handoff.h"
#include "standard_texts.h"

int main(int /*argc*/, char** argv) {
  vorelle::SetUpFloatingPoint();
  if (const std::string problem = vorelle::DisplayProblem(); !problem.empty()) {
    std::fprintf(stderr, "vorelle: %s\n", problem.c_str());
    return 2;
  }
  // The command line is not ours to read, nor Qt's: it gets the program name only.
  int qt_argc = 1;
  char* qt_argv[] = {argv[0], nullptr};
  vorelle::MessageBoxPresenter boxes;
  vorelle::GuardedApplication app(qt_argc, qt_argv, boxes);
  QApplication::setApplicationName(QStringLiteral("Vorelle"));
  // The desktop matches the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(vorelle::settings::kAppId));
  try {
    vorelle::SetUpLook();
    vorelle::DesktopHandOff hand_off;
    vorelle::CalcWindow calc(boxes, hand_off);
    boxes.SetOwner(&calc);
    calc.show();
    // Qt's own texts are first needed by a menu, after the window is up.
    QTimer::singleShot(0, &app, [&app] { vorelle::UseRussianStandardTexts(app); });
    return QApplication::exec();
  } catch (...) {
    boxes.Error(QString::fromStdString(vorelle::ExceptionBoxTextOf(std::current_exception())));
  }
  return 1;
}
