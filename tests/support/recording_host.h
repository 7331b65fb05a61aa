// A host that records the boxes the calculator shows, oldest first.
#pragma once

#include <deque>
#include <string>

#include "form/form_host.h"

namespace vorelle::testing {

struct Box {
  enum Kind { Information, Exception } kind;
  std::string text;
};

class RecordingHost : public FormHost {
 public:
  void ShowInformation(const std::string& text) override { boxes.push_back({Box::Information, text}); }
  void ShowException(const std::string& text) override { boxes.push_back({Box::Exception, text}); }

  std::deque<Box> boxes;  // not yet looked at
};

}  // namespace vorelle::testing
