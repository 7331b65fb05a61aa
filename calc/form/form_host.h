// What a form needs from whoever shows it: the two modal boxes. The
// program's windows show real ones; the scenario runner records them.
#pragma once

#include <string>

namespace vorelle {

// The information box's caption, the same in every shell.
inline constexpr const char* kInformationCaption = "Information";

class FormHost {
 public:
  virtual ~FormHost() = default;
  // The information box: caption kInformationCaption, the information icon, one
  // "OK" button. Returns when the user has closed it.
  virtual void ShowInformation(const std::string& text) = 0;
  // The exception box: the application title as caption, the error icon,
  // one "OK" button. The text already carries the box's full stop.
  virtual void ShowException(const std::string& text) = 0;
};

}  // namespace vorelle
