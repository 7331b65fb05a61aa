// What the window tests share: finding a form's widget by its object name
// (a missing widget ends the test run, since every later check would be
// void), and stand-ins for the desktop's hand-off and the boxes.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include "message_boxes.h"
#include "shell_handoff.h"

template <class T = QWidget>
T* Child(const QWidget& form, const char* name) {
  T* widget = form.findChild<T*>(QString::fromLatin1(name));
  if (widget == nullptr) qFatal("no widget %s", name);
  return widget;
}

// Records what would have been handed to the desktop (a link, a mail).
class RecordingHandOff : public vorelle::ShellHandOff {
 public:
  void Execute(const QString& text) override { calls << text; }
  QStringList calls;
};

// Records the boxes instead of showing them: "information: …", "error: …".
class RecordingPresenter : public vorelle::BoxPresenter {
 public:
  void Information(const QString& text) override { shown << QStringLiteral("information: ") + text; }
  void Error(const QString& text) override { shown << QStringLiteral("error: ") + text; }
  QStringList shown;
};
