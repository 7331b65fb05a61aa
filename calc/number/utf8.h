// The few UTF-8 operations the calculator needs: field texts are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorelle {

// Length in bytes of the character that starts at text[pos]; a stray byte
// counts as a character of its own so that any bytes can be walked.
std::size_t CharLength(std::string_view text, std::size_t pos);

// The code point of the last character; a stray byte gives its own value.
char32_t LastCodePoint(std::string_view text);

// The text without its last character (empty stays empty).
std::string DropLastChar(std::string_view text);

std::string EncodeUtf8(char32_t code);

// The first character's code point; a stray byte gives its own value.
char32_t FirstCodePoint(std::string_view text);

}  // namespace vorelle
