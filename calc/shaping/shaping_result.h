// What a shaping calculation shows: a head sentence, a plan and a note. A
// message (a field that cannot be read, or a rule that refuses) is a head
// with an empty plan and note.
#pragma once

#include <string>

namespace vorelle::shaping {

struct Result {
  std::string head, plan, note;

  static Result Message(std::string text) { return {std::move(text), {}, {}}; }
  bool operator==(const Result&) const = default;
};

}  // namespace vorelle::shaping
