// The two modal boxes of the program. The window shows them through this
// seam so that tests can record them instead.
#pragma once

#include <QString>

class QWidget;

namespace vorelle {

class BoxPresenter {
 public:
  virtual ~BoxPresenter() = default;
  // Caption "Information", the information icon, one "OK" button.
  virtual void Information(const QString& text) = 0;
  // The application title as caption, the error icon, one "OK" button.
  virtual void Error(const QString& text) = 0;
};

// Real modal message boxes, centred on the screen, owned by the main window
// once it exists (the desktop keeps them above it).
class MessageBoxPresenter : public BoxPresenter {
 public:
  void SetOwner(QWidget* owner) { owner_ = owner; }
  void Information(const QString& text) override;
  void Error(const QString& text) override;

 private:
  QWidget* owner_ = nullptr;
};

// The text as a box's label shows it: a run of more characters than fit on a
// line gets break opportunities (zero-width spaces), so that it wraps at any
// character within the screen instead of running off it.
QString WrappableText(const QString& text, int run);

}  // namespace vorelle
