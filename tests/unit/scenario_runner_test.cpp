// The scenario runner itself: what it counts and what it reports, so that
// a scenario file can be trusted to fail when the calculator is wrong.
#include "scenario_runner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vorelle::scenario {
namespace {

struct Result {
  long passed, failed;
  std::string output;
};

Result Play(const std::string& text) {
  std::ostringstream out;
  ScenarioRunner runner(out);
  runner.RunText("t.scenario", text);
  return {runner.passed(), runner.failed(), out.str()};
}

TEST(ScenarioRunner, CountsExpectationsAndReportsFailuresWithTheirLine) {
  Result r = Play("expect Label3 \"     Петли\"\n\nexpect Label5 \"wrong\"\n");
  EXPECT_EQ(r.passed, 1);
  EXPECT_EQ(r.failed, 1);
  EXPECT_NE(r.output.find("t.scenario:3:"), std::string::npos) << r.output;
}

TEST(ScenarioRunner, ASetupRunsOnlyWhenPlayedInEverySectionThatPlaysIt) {
  const std::string setup = "setup typed\n  type Edit1 \"22\"\nend\nexpect Edit1 \"\"\n";
  Result r = Play(setup +
                  "play typed\nexpect Edit1 \"22\"\nsection again\nexpect Edit1 \"\"\nplay typed\n"
                  "expect Edit1 \"22\"\n");
  EXPECT_EQ(r.passed, 4) << r.output;
  EXPECT_EQ(r.failed, 0) << r.output;
  r = Play("play nothing\nsetup open\ntype Edit1 \"1\"\n");
  EXPECT_EQ(r.failed, 2);
  EXPECT_NE(r.output.find("t.scenario:1: cannot read the line: no setup nothing"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("setup open has no end"), std::string::npos) << r.output;
}

TEST(ScenarioRunner, EveryBoxMustBeExpectedInOrder) {
  // The box of the first click is not expected before the next action.
  Result r = Play("click Button1\nclick Button1\nexpect box \"Укажите размеры связанного образца\"\n");
  EXPECT_EQ(r.passed, 1);
  EXPECT_EQ(r.failed, 1);
  EXPECT_NE(r.output.find("t.scenario:2: unexpected box"), std::string::npos) << r.output;
  // A box left at the end of a section fails there.
  r = Play("click Button1\nsection next\nexpect focus RadioButton1\n");
  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(r.passed, 1);
}

TEST(ScenarioRunner, UnreadableLinesAndHiddenControlsFail) {
  const char* lines[] = {
      "set Edit1 12",            // text without quotes
      "set Edit1 \"1\\q\"",      // unknown escape
      "expect Edit1 \"open",     // no closing quote
      "frobnicate Edit1",        // unknown statement
      "set Edit12 \"1\"",        // hidden in mode 1
      "click Label3",            // labels never take the focus
      "key GroupBox5 Enter",     // nor do group boxes
      "expect value Nothing 1",  // no such value
      "key Edit1 F5",            // no such key
  };
  for (const char* line : lines) {
    Result r = Play(line);
    EXPECT_EQ(r.failed, 1) << line;
    EXPECT_EQ(r.passed, 0) << line;
  }
}

TEST(ScenarioRunner, SectionsStartAFreshCalculatorAndSeparator) {
  Result r = Play("separator \",\"\nset Edit1 \"5\"\nsection two\nexpect Edit1 \"\"\nexpect parse \"2.5\" 2.5\n");
  EXPECT_EQ(r.failed, 0) << r.output;
  EXPECT_EQ(r.passed, 2);
}

}  // namespace
}  // namespace vorelle::scenario
