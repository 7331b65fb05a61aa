// The number library's answers to a fixed stream of pseudo-random questions
// (texts to parse, sums, products and quotients, stores into a single,
// formatting, exact fractions and their roundings), folded into one digest.
// Every build (native, sanitized, aarch64, WebAssembly with its small GMP)
// must give the same digest: that is what "the same digits everywhere"
// means in practice.
//   number-digest [--print] [EXPECTED]  -- exits 1 when EXPECTED differs.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

#include "number/arithmetic.h"
#include "number/exact.h"
#include "number/exceptions.h"
#include "number/extended.h"
#include "number/floating_point.h"
#include "number/format_fixed.h"
#include "number/number_format.h"
#include "number/parse_number.h"
#include "number/single.h"

namespace {

using vorelle::Exact;
using vorelle::Extended;

std::mt19937_64 next(20261213);  // its raw output is the same everywhere
bool print = false;
std::uint64_t digest = 1469598103934665603ULL;  // FNV-1a

void Say(const std::string& line) {
  for (unsigned char c : line) digest = (digest ^ c) * 1099511628211ULL;
  digest = (digest ^ '\n') * 1099511628211ULL;
  if (print) std::cout << line << '\n';
}

std::uint64_t Below(std::uint64_t n) { return next() % n; }

// A text a user might type, or paste: digits, a separator, an exponent.
std::string NumberText(char mark) {
  std::string text;
  if (Below(8) == 0) text += '-';
  const auto digits = 1 + Below(22);
  for (std::uint64_t i = 0; i < digits; ++i) text += static_cast<char>('0' + Below(10));
  if (Below(2) == 0) {
    text += mark;
    const auto decimals = Below(20);
    for (std::uint64_t i = 0; i < decimals; ++i) text += static_cast<char>('0' + Below(10));
  }
  if (Below(5) == 0) text += "E" + std::to_string(static_cast<long>(Below(80)) - 40);
  return text;
}

std::string Bits(const Extended& x) {
  const auto b = x.Bits();
  char out[32];
  std::snprintf(out, sizeof out, "%04x:%016llx", b.sign_exponent, static_cast<unsigned long long>(b.significand));
  return out;
}

template <class F>
std::string Try(F&& f) {
  try {
    return f();
  } catch (const vorelle::Exception& e) {
    return std::string("! ") + e.what();
  }
}

void Extendeds(const vorelle::NumberFormat& format, char mark) {
  const std::string ta = NumberText(mark), tb = NumberText(mark);
  Say(ta + " " + tb);
  Say(Try([&] {
    const Extended a = vorelle::ParseNumber(ta, format), b = vorelle::ParseNumber(tb, format);
    std::string out = Bits(a) + " " + Bits(b);
    out += " +" + Bits(a + b) + " *" + Try([&] { return Bits(vorelle::CheckedMul(a, b)); });
    out += " /" + Try([&] { return Bits(vorelle::CheckedDiv(a, b)); });
    out += " i" + Bits(a.RoundToInteger());
    out += " s" + Try([&] { return std::to_string(vorelle::Single::Store(a).Bits()); });
    for (int p : {3, 7, 15, 18})
      for (int d : {0, 1, 2, 18}) out += " " + vorelle::FormatFixed(a, p, d, format);
    return out;
  }));
}

void Exacts() {
  const auto n = static_cast<std::int64_t>(next() >> (1 + Below(63)));
  const auto d = static_cast<std::int64_t>((next() >> (1 + Below(63))) | 1);
  const Exact a(Below(2) ? n : -n, d), b = Exact::Hundredths(static_cast<std::int64_t>(Below(1000000)) + 1);
  std::string out;
  for (const Exact& x : {a, a + b, a - b, a * b, a / b, a * a * a * b})
    for (auto unit : {vorelle::Unit::Whole, vorelle::Unit::Tenth})
      for (auto round : {vorelle::Round::Up, vorelle::Round::Down, vorelle::Round::Nearest})
        out += x.Rounded(unit, round).Text(",") + " ";
  Say(out + std::to_string(a.LastTwoDigits()));
}

}  // namespace

int main(int argc, char** argv) {
  vorelle::SetUpFloatingPoint();
  std::string expected;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--print")
      print = true;
    else
      expected = argv[i];
  }
  const auto dot = vorelle::NumberFormat::FromPlatformSetting(".");
  const auto comma = vorelle::NumberFormat::FromPlatformSetting(",");
  for (int i = 0; i < 3000; ++i) {
    Extendeds(i % 2 ? comma : dot, i % 2 ? ',' : '.');
    Exacts();
  }
  char found[17];
  std::snprintf(found, sizeof found, "%016llx", static_cast<unsigned long long>(digest));
  std::cout << "digest " << found << '\n';
  if (!expected.empty() && expected != found) {
    std::cout << "expected " << expected << ": run with --print on two builds and compare\n";
    return 1;
  }
  return 0;
}
