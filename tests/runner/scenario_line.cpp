/*
 * Splits one scenario line into tokens and quotes a string back for failure messages. Tokens are
 * blank-separated words or double-quoted texts whose escapes (\", \\, \t, \xHH) are resolved.
 * SplitLine walks the line once with a single index and reports the first problem it meets through
 * `error`. Quote writes tabs as \t and other control bytes as \xHH, so a printed text stays on one
 * line.
 */
#include "scenario_line.h"

#include <cstdio>

namespace vorelle::scenario {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Returns -1 for a non-hex character, so a caller can test both digits of \xHH before consuming
// either.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// U+00HH as UTF-8.
std::string Latin1(int code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else {
    // Two-byte form for 0x80..0xFF; e.g. 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

}  // namespace

std::optional<std::vector<Token>> SplitLine(std::string_view line, std::string& error) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    // Trailing blanks end the loop without an empty token, so an all-blank line yields an empty
    // vector, not nullopt.
    if (i >= line.size()) break;
    Token token;
    if (line[i] == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          token.value += c;
          continue;
        }
        // A backslash as the line's last character leaves `closed` false, so this is reported as a
        // missing closing quote.
        if (i >= line.size()) break;
        const char e = line[i++];
        if (e == '"' || e == '\\') {
          token.value += e;
        } else if (e == 't') {
          token.value += '\t';
        } else if (e == 'x' && i + 1 < line.size() && HexValue(line[i]) >= 0 && HexValue(line[i + 1]) >= 0) {
          token.value += Latin1(HexValue(line[i]) * 16 + HexValue(line[i + 1]));
          i += 2;
        } else {
          error = "unknown escape in a text";
          return std::nullopt;
        }
      }
      if (!closed) {
        error = "a text without its closing quotation mark";
        return std::nullopt;
      }
      // The closing quote must be followed by a blank or the line's end, so "a"b is refused rather
      // than split into two tokens.
      if (i < line.size() && !IsBlank(line[i])) {
        error = "a text followed by other characters";
        return std::nullopt;
      }
    } else {
      while (i < line.size() && !IsBlank(line[i])) {
        // A bare word may hold no quotation mark at all; abc"d is refused.
        if (line[i] == '"') {
          error = "a quotation mark inside a word";
          return std::nullopt;
        }
        token.value += line[i++];
      }
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\t') {
      out += "\\t";
    } else if (u < 0x20 || u == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace vorelle::scenario
