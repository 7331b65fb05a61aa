// What the window fuzzers share: the host of the fuzzed windows (they show
// no box for any text pasted into their fields, so a box is a finding), and
// the field texts an input holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "form/form_host.h"

namespace vorelle::fuzzing {

class QuietHost : public FormHost {
 public:
  void ShowInformation(const std::string&) override { std::abort(); }
  void ShowException(const std::string&) override { std::abort(); }
};

// The bytes after the first (which picks the options), split at '|'.
inline std::vector<std::string> FieldTexts(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> texts(1);
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] == '|')
      texts.emplace_back();
    else
      texts.back() += static_cast<char>(data[i]);
  }
  return texts;
}

}  // namespace vorelle::fuzzing
