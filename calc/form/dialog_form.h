// A form shown as a modal window over the main one: the session opens it,
// and it closes itself (its close button, Escape) or is closed by the
// window's close box. It keeps everything typed while the program runs.
#pragma once

#include <functional>

#include "form/form.h"

namespace vorelle {

// The windows that open over the main one.
enum class WindowId { About, Shaping, Yarn };

class TDialogForm : public TForm {
 public:
  using TForm::TForm;

  // Shows the window and puts the focus where it starts.
  virtual void Open() = 0;
  // Hides it; everything typed stays.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  // Told when the form closes, so that the session and a shell hear of it.
  std::function<void()> on_close;
};

}  // namespace vorelle
