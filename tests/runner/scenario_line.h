// One line of a scenario file split into words and quoted TEXT arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorelle::scenario {

struct Token {
  bool quoted = false;
  std::string value;  // a quoted token holds its text with the escapes resolved
};

// Splits a line; nullopt with a reason when it cannot be read (an open
// quotation mark, an unknown escape, a quote glued to a word).
std::optional<std::vector<Token>> SplitLine(std::string_view line, std::string& error);

// A text shown in a failure message: quoted, with the escapes of the files.
std::string Quote(std::string_view text);

}  // namespace vorelle::scenario
