#include "guarded_application.h"

#include "exceptions.h"
#include "message_boxes.h"

namespace vorelle {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const Exception& e) {
    boxes_.Error(QString::fromStdString(ExceptionBoxText(e.Message())));
  } catch (const std::exception& e) {
    boxes_.Error(QString::fromStdString(ExceptionBoxText(e.what())));
  } catch (...) {
    boxes_.Error(QString());
  }
  return false;
}

}  // namespace vorelle
