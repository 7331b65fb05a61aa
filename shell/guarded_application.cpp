#include "guarded_application.h"

#include <QAbstractButton>
#include <QMouseEvent>

#include "form/exception_box.h"
#include "message_boxes.h"

namespace vorelle {

namespace {

// Only the primary button presses a button or moves the focus onto one.
bool OtherButtonOnAButton(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
    return false;
  return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton &&
         qobject_cast<QAbstractButton*>(receiver) != nullptr;
}

}  // namespace

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  if (OtherButtonOnAButton(receiver, event)) return true;
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    boxes_.Error(QString::fromStdString(ExceptionBoxTextOf(std::current_exception())));
  }
  return false;
}

}  // namespace vorelle
