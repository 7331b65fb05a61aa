/*
 * Walks UTF-8 text one character at a time; a malformed or cut-off sequence counts as a one-byte
 * character. The first-character, last-character and drop-last operations all measure through
 * CharLength, and EncodeUtf8 goes the other way.
 */
#include "number/utf8.h"

namespace vorelle {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Expected length from a lead byte, 0 for a byte that cannot lead.
std::size_t LeadLength(unsigned char c) {
  if (c < 0x80) return 1;
  // 0xC0, 0xC1 and bytes above 0xF4 never lead; continuation bytes give 0 here.
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}

char32_t Decode(std::string_view text, std::size_t pos, std::size_t len) {
  auto c = static_cast<unsigned char>(text[pos]);
  if (len == 1) return c;
  // 0x7F >> len keeps the lead's payload bits: 0x1F for len 2, 0x0F for len 3, 0x07 for len 4.
  char32_t code = c & (0x7F >> len);
  for (std::size_t i = 1; i < len; ++i) code = (code << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
  return code;
}

}  // namespace

std::size_t CharLength(std::string_view text, std::size_t pos) {
  std::size_t len = LeadLength(static_cast<unsigned char>(text[pos]));
  // A byte that cannot lead, a sequence running past the end, or a missing continuation each falls
  // back to one byte, so every walk moves forward.
  if (len <= 1 || pos + len > text.size()) return 1;
  for (std::size_t i = 1; i < len; ++i)
    if (!IsContinuation(static_cast<unsigned char>(text[pos + i]))) return 1;
  return len;
}

char32_t FirstCodePoint(std::string_view text) {
  if (text.empty()) return 0;
  return Decode(text, 0, CharLength(text, 0));
}

static std::size_t LastCharStart(std::string_view text) {
  // Walks forward from the start so the last boundary is the same one CharLength finds going
  // forward.
  std::size_t pos = 0, last = 0;
  while (pos < text.size()) {
    last = pos;
    pos += CharLength(text, pos);
  }
  return last;
}

char32_t LastCodePoint(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t start = LastCharStart(text);
  // The last character runs to the end, so its length is whatever remains. A single stray byte
  // decodes as its own value.
  return Decode(text, start, text.size() - start);
}

std::string DropLastChar(std::string_view text) {
  if (text.empty()) return {};
  return std::string(text.substr(0, LastCharStart(text)));
}

std::string EncodeUtf8(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    // For U+00E9: 0xC0 | 3 gives 0xC3, and 0x80 | 0x29 gives 0xA9.
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

}  // namespace vorelle
