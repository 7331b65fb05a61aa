// The host of the fuzzed windows: they show no box for any text pasted into
// their fields, so a box is a finding.
#pragma once

#include <cstdlib>
#include <string>

#include "form/form_host.h"

namespace vorelle::fuzzing {

class QuietHost : public FormHost {
 public:
  void ShowInformation(const std::string&) override { std::abort(); }
  void ShowException(const std::string&) override { std::abort(); }
};

}  // namespace vorelle::fuzzing
