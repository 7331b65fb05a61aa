// Plays scenario files against the calculator model and checks every
// expectation in them. Each file, and each section in it, starts from a
// fresh calculator with "." as the separator.
#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recording_host.h"
#include "scenario_line.h"
#include "session/session.h"
#include "simulated_user.h"

namespace vorelle::scenario {

class ScenarioRunner {
 public:
  explicit ScenarioRunner(std::ostream& failures) : out_(failures) {}

  void RunFile(const std::string& path);
  // Plays the text of a file; `name` is used in failure messages.
  void RunText(const std::string& name, std::string_view text);

  long passed() const { return passed_; }
  long failed() const { return failed_; }

 private:
  // The program as after start-up: the main form, no window over it.
  struct Fresh {
    testing::RecordingHost host;
    Session session{host};
    testing::SimulatedUser user{session};
    // Announcements of each form already expected.
    std::map<const TForm*, long> announcements_expected;
  };

  void Reset(const std::string& section);
  void RunLine(std::string_view line);
  void Action(const std::vector<Token>& t);
  void Expect(const std::vector<Token>& t);
  void ExpectNumber(const std::vector<Token>& t);
  void FlushBoxes();

  void Pass() { ++passed_; }
  void Fail(const std::string& message);
  void Unreadable(const std::string& why) { Fail("cannot read the line: " + why); }

  TControl* Control(const Token& token, bool acted_on);

  std::ostream& out_;
  std::unique_ptr<Fresh> fresh_;
  std::string file_, section_;
  // `setup NAME` … `end`: lines kept to be played by `play NAME`.
  std::map<std::string, std::vector<std::string>> setups_;
  std::optional<std::string> recording_;
  long line_ = 0;
  long passed_ = 0, failed_ = 0;
};

}  // namespace vorelle::scenario
