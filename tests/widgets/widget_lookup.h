// Finding a form's widget by its object name in the window tests; a
// missing widget ends the test run, since every later check would be void.
#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

template <class T = QWidget>
T* Child(const QWidget& form, const char* name) {
  T* widget = form.findChild<T*>(QString::fromLatin1(name));
  if (widget == nullptr) qFatal("no widget %s", name);
  return widget;
}
