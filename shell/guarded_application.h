// The application object. Every event passes through notify(), so an
// exception that a handler outside the calculator's own dispatcher lets out
// ends there, in the exception box, instead of crossing Qt's event loop.
#pragma once

#include <QApplication>

namespace vorelle {

class BoxPresenter;

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv, BoxPresenter& boxes) : QApplication(argc, argv), boxes_(boxes) {}
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  BoxPresenter& boxes_;
};

}  // namespace vorelle
