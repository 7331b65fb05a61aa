#include "guarded_application.h"

#include "exception_box.h"
#include "message_boxes.h"

namespace vorelle {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    boxes_.Error(QString::fromStdString(ExceptionBoxTextOf(std::current_exception())));
  }
  return false;
}

}  // namespace vorelle
