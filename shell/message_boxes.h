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

// Real modal message boxes, centred on the screen.
class MessageBoxPresenter : public BoxPresenter {
 public:
  void Information(const QString& text) override;
  void Error(const QString& text) override;
};

}  // namespace vorelle
