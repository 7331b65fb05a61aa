#include "guarded_application.h"

#include <QAbstractButton>
#include <QMouseEvent>

#include "form/exception_box.h"
#include "form/form_input.h"
#include "message_boxes.h"

namespace vorelle {

namespace {

// A mouse button that does not press a button (the core's rule) neither
// presses it nor moves the focus onto it: stopped before Qt gives the focus.
bool OtherButtonOnAButton(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
    return false;
  if (qobject_cast<QAbstractButton*>(receiver) == nullptr) return false;
  const Qt::MouseButton pressed = static_cast<QMouseEvent*>(event)->button();
  const MouseButton button = pressed == Qt::LeftButton     ? MouseButton::Primary
                             : pressed == Qt::MiddleButton ? MouseButton::Middle
                                                           : MouseButton::Secondary;
  return !FormInput::Presses(ControlKind::Button, button);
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
