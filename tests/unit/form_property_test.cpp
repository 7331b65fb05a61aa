// Properties of the form model over generated input: a calculation run
// twice shows what it shows once, and no sequence of user actions ends in
// anything but results, prompts, boxes and the platform's exceptions.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "main_form/tcalc.h"
#include "recording_host.h"
#include "simulated_user.h"

namespace vorelle {
namespace {

using testing::Box;
using testing::RecordingHost;
using testing::SimulatedUser;

// Everything a calculation can show: each control's text and visibility in Controls() order, the
// focused control's name, and the raw bits of named values; the defaulted == compares all four.
struct Snapshot {
  std::vector<std::string> texts;
  std::vector<bool> visible;
  std::string focus;
  std::vector<std::uint32_t> values;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(TCalc& calc) {
  Snapshot s;
  for (TControl* c : calc.Controls()) {
    s.texts.push_back(c->Text());
    s.visible.push_back(c->Visible());
  }
  s.focus = calc.Focused()->Name();
  // Bits() keeps exact bit patterns, so a second run must reproduce every value bit for bit, not
  // just approximately.
  for (const char* name :
       {"SampleStitches", "SampleWidth",     "SampleRows",  "SampleLength", "StitchesPerCm",    "RowsPerCm",
        "TargetSize",     "NeededStitches",  "NeededRows",  "StitchCount",  "RowCount",         "StitchesWidth",
        "RowsLength",     "GivenStitches",   "GivenWidth",  "GivenRows",    "GivenLength",      "GivenStitchesPerCm",
        "GivenRowsPerCm", "PatternStitches", "PatternRows", "PatternSize",  "AdjustedStitches", "AdjustedRows",
        "ResultWidth",    "ResultLength"})
    s.values.push_back(calc.values.Find(name)->Bits());
  return s;
}

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : rng_(seed) {}
  // n must be positive; e.g. Pick(6) gives 0..5 from the 64-bit draw modulo 6.
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

  // A field text: mostly numbers, sometimes odd ones, sometimes any bytes.
  std::string FieldText() {
    static const char* odd[] = {"",  ".",      ",",      " ",    "-0", "1E39", "1E-46", "3E38", "1E-40",
                                "0", "1E4999", "1E0500", "00.0", "5E", "\t5",  "2,5",   "1e30", "0.0000001"};
    // Weights: empty 1/6, an odd text 1/6, random bytes 1/6, and a plain number 3/6 through the
    // default cases 3, 4 and 5.
    switch (Pick(6)) {
      case 0: return "";
      case 1: return odd[Pick(std::size(odd))];
      case 2: return AnyBytes();
      default: {
        // E.g. "137" or "137.42"; the fraction has no zero padding, so Pick(100) = 5 gives
        // "137.5".
        std::string s = std::to_string(Pick(200));
        if (Pick(2)) s += "." + std::to_string(Pick(100));
        return s;
      }
    }
  }
  std::string AnyBytes() {
    std::string s;
    // Zero to seven bytes, each of any value, so NUL and invalid UTF-8 are possible.
    for (int i = Pick(8); i > 0; --i) s += static_cast<char>(Pick(256));
    return s;
  }

 private:
  std::mt19937_64 rng_;
};

TEST(FormProperty, ACalculationRunTwiceShowsWhatItShowsOnce) {
  // A fixed seed makes every run reproducible, so the run number in a failure can be replayed.
  Generator gen(7);
  for (int n = 0; n < 4000; ++n) {
    RecordingHost host;
    TCalc calc(host);
    // Half the runs switch mode through RadioButton2 before the fields are filled.
    if (gen.Pick(2)) calc.Click(calc.RadioButton2);
    TEdit* fields[] = {&calc.Edit1, &calc.Edit2, &calc.Edit3, &calc.Edit4,  &calc.Edit5,  &calc.Edit6,
                       &calc.Edit7, &calc.Edit8, &calc.Edit9, &calc.Edit10, &calc.Edit11, &calc.Edit12};
    for (TEdit* f : fields) calc.TextChanged(*f, gen.FieldText());
    // In Gauge mode Button1 is always used; otherwise either button with equal odds.
    TControl& button =
        calc.CurrentMode() == Mode::Gauge || gen.Pick(2) ? static_cast<TControl&>(calc.Button1) : calc.Button2;
    // Boxes shown while filling the fields are dropped, so only those of the first click are
    // compared.
    host.boxes.clear();
    calc.Click(button);
    const Snapshot once = Take(calc);
    const std::deque<Box> first(host.boxes.begin(), host.boxes.end());
    host.boxes.clear();
    calc.Click(button);
    ASSERT_EQ(Take(calc), once) << "run " << n;
    ASSERT_EQ(host.boxes.size(), first.size());
    // Only box texts are compared, not their kinds.
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(host.boxes[i].text, first[i].text);
  }
}

// What each result label may show: a prompt, or a text a calculation writes.
bool Plausible(const TCalc& calc, std::string& why) {
  // Any run of non-blanks stands for a number, so the patterns check the wording around numbers,
  // not the numbers.
  static const std::string num = "[^ ]+";
  // Each label is reached through a pointer to member; regex_match must match its whole text, and
  // Label14's first alternative is empty, so an empty text is allowed there.
  static const std::vector<std::pair<const TLabel TCalc::*, std::regex>> allowed = {
      {&TCalc::Label3, std::regex("     Петли ?|" + num + " петель ")},
      {&TCalc::Label5, std::regex("      Ряды ?|" + num + " рядов ")},
      {&TCalc::Label7, std::regex("  Укажите нужный размер! ?|= " + num + " петель или " + num + " рядов| = " + num +
                                  " (петель|рядов)")},
      {&TCalc::Label10, std::regex("  Укажите количество петель ?| петель = " + num + " См\\.|- вяжите " + num +
                                   " петель, получится " + num + " См\\.")},
      {&TCalc::Label11, std::regex("  Укажите количество рядов ?| рядов = " + num + " См\\.|- вяжите " + num +
                                   " рядов, получится " + num + " См\\.")},
      {&TCalc::Label12,
       std::regex("См\\.    Размер ?| = " + num + " (петель|рядов)| - " + num + " См\\. ширина \\(петли\\) ")},
      {&TCalc::Label14, std::regex("|   или " + num + " См\\. длина \\(ряды\\) ")},
  };
  for (const auto& [label, pattern] : allowed) {
    if (!std::regex_match((calc.*label).Text(), pattern)) {
      why = (calc.*label).Name() + " shows \"" + (calc.*label).Text() + "\"";
      return false;
    }
  }
  return true;
}

bool PlatformException(const std::string& text) {
  // [\s\S]* lets the quoted value hold any characters, line breaks included.
  static const std::regex known(
      "'[\\s\\S]*' is not a valid floating point value\\.|Floating point overflow\\.|"
      "Floating point division by zero\\.|Invalid floating point operation\\.");
  return std::regex_match(text, known);
}

TEST(FormProperty, AnySequenceOfUserActionsLeavesPromptsOrResults) {
  Generator gen(11);
  // Besides "." and ",", an empty, a non-ASCII and a two-character separator are tried.
  const char* separators[] = {".", ",", "", "٫", ".."};
  for (int run = 0; run < 400; ++run) {
    RecordingHost host;
    Session session(host);
    TCalc& calc = session.calc;
    SimulatedUser user(session);
    for (int step = 0; step < 60; ++step) {
      std::vector<TControl*> visible;
      for (TControl* c : calc.Controls())
        if (c->Visible() && c->TakesFocus()) visible.push_back(c);
      TControl& target = *visible[static_cast<std::size_t>(gen.Pick(static_cast<int>(visible.size())))];
      auto* field = target.Kind() == ControlKind::Edit ? static_cast<TEdit*>(&target) : nullptr;
      // Cases 0 and 1 act only when the target is a field; the default case changes the separator
      // instead of acting on the target.
      switch (gen.Pick(6)) {
        case 0:
          if (field) user.Paste(*field, gen.FieldText());
          break;
        case 1:
          if (field) user.Type(*field, gen.Pick(2) ? gen.FieldText() : gen.AnyBytes());
          break;
        case 2: {
          const char* keys[] = {"Enter", "Backspace", "Escape", "ctrl+C", "ctrl+V", "ctrl+X", "ctrl+Z"};
          KeyStroke key;
          // The result is ignored because every name in `keys` is in ParseKeyName's table.
          testing::ParseKeyName(keys[gen.Pick(7)], key);
          user.Press(target, key);
          break;
        }
        case 3: user.Focus(target); break;
        case 4: user.Click(target); break;
        default: calc.SettingsChanged(separators[gen.Pick(std::size(separators))]); break;
      }
      std::string why;
      ASSERT_TRUE(Plausible(calc, why)) << "run " << run << " step " << step << ": " << why;
      for (const Box& box : host.boxes)
        if (box.kind == Box::Exception) {
          ASSERT_TRUE(PlatformException(box.text)) << box.text;
        }
      // Cleared each step, so every box is checked once, right after the action that showed it.
      host.boxes.clear();
      // A click checks a radio button; exactly one is checked.
      ASSERT_NE(calc.RadioButton1.Checked(), calc.RadioButton2.Checked());
    }
  }
}

}  // namespace
}  // namespace vorelle
