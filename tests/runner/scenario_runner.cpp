/*
 * Plays scenario text line by line against a Fresh calculator session, counting each checked
 * expectation as passed or failed and printing a located message for every failure. RunText resets
 * per-file state, then RunLine handles comments, setup/end recording, play and section before
 * tokenizing with SplitLine and dispatching to Action, Expect or ExpectNumber. Boxes the host
 * records stay queued until an `expect box` or `expect error` consumes them. Any still queued at
 * the next action, separator, section or the file's end are reported by FlushBoxes as unexpected.
 */
#include "scenario_runner.h"

#include <charconv>
#include <fstream>
#include <ostream>
#include <sstream>

#include "number/exceptions.h"
#include "number/format_fixed.h"
#include "number/parse_number.h"
#include "number/utf8.h"
#include "number_literals.h"
#include "scenario_line.h"

namespace vorelle::scenario {

using testing::Box;

namespace {

// Accepts decimal digits with an optional single sign; e.g. "+12" gives 12, "-7" gives -7, "12x"
// and "" are refused because `stop` must reach the end.
bool IsNumber(std::string_view word, long& value) {
  // Without this check, "+-5" would lose its plus below and parse as -5.
  if (word.starts_with("+-")) return false;
  if (word.starts_with('+')) word.remove_prefix(1);  // from_chars takes only a minus
  // At most nine characters once a plus is dropped, so the value stays below one billion and fits
  // the int casts in ExpectNumber; "1234567890" is refused.
  if (word.empty() || word.size() > 9) return false;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && stop == end;
}

std::string Describe(const Box& box) {
  return std::string(box.kind == Box::Information ? "information box " : "exception box ") + Quote(box.text);
}

// Checks the token count and, position by position, which tokens are quoted; e.g. {false, true}
// matches `separator "."` but not `separator .`.
bool Words(const std::vector<Token>& t, std::initializer_list<bool> quoted) {
  if (t.size() != quoted.size()) return false;
  std::size_t i = 0;
  for (bool q : quoted)
    if (t[i++].quoted != q) return false;
  return true;
}

}  // namespace

void ScenarioRunner::RunFile(const std::string& path) {
  // Binary mode keeps \r\n intact; RunText trims the \r of each line itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // A file that cannot be opened counts as one failure, so it still makes the process exit with
    // a failure status.
    ++failed_;
    out_ << path << ": cannot open the file\n";
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  RunText(path, text.str());
}

void ScenarioRunner::RunText(const std::string& name, std::string_view text) {
  // Line numbers, setups and an unfinished recording never carry over from one file to the next;
  // Reset("") gives the first section an empty name, which Fail leaves out.
  file_ = name;
  line_ = 0;
  setups_.clear();
  recording_.reset();
  Reset("");
  // The UTF-8 byte-order mark is dropped so it does not become part of the first line's first
  // word.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a newline is still played, while text ending in '\n' adds no extra empty
    // line because the loop stops when `start` reaches the size.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Accepts CRLF files: the \r would otherwise end up inside the line's last token.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++line_;
    RunLine(line);
    start = end + 1;
  }
  // Reported at the file's last line number, since line_ still holds it here.
  if (recording_) Fail("setup " + *recording_ + " has no end");
  // Boxes left unexpected at the end of the file count as failures too.
  FlushBoxes();
}

void ScenarioRunner::Reset(const std::string& section) {
  section_ = section;
  // The new Fresh replaces the old session, host and announcement counts together, so nothing one
  // section did is seen by the next.
  fresh_ = std::make_unique<Fresh>();
}

void ScenarioRunner::Fail(const std::string& message) {
  ++failed_;
  // Messages read "file:line: [section] message"; the bracket part appears only inside a named
  // section.
  out_ << file_ << ":" << line_ << ": ";
  if (!section_.empty()) out_ << "[" << section_ << "] ";
  out_ << message << "\n";
}

void ScenarioRunner::FlushBoxes() {
  auto& boxes = fresh_->host.boxes;
  // Oldest first, matching the order in which the host recorded them.
  while (!boxes.empty()) {
    Fail("unexpected box: " + Describe(boxes.front()));
    boxes.pop_front();
  }
}

namespace {

// The rest of a line after its first word, without the blanks around it.
std::string_view NameAfter(std::string_view line, std::size_t word) {
  std::string_view name = line.substr(word);
  // An all-blank rest gives npos, which min clamps to the size so the result is empty; e.g.
  // NameAfter("setup  login ", 5) gives "login".
  name.remove_prefix(std::min(name.find_first_not_of(" \t"), name.size()));
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  return name;
}

bool Starts(std::string_view line, std::string_view word) {
  // The word must be followed by a blank or the line's end, so "player x" does not count as `play`
  // and "setups" does not count as `setup`.
  return line.substr(0, word.size()) == word &&
         (line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t');
}

}  // namespace

void ScenarioRunner::RunLine(std::string_view line) {
  std::size_t first = line.find_first_not_of(" \t");
  // Blank lines and lines whose first non-blank character is '#' are skipped before recording, so
  // they are never kept in a setup.
  if (first == std::string_view::npos || line[first] == '#') return;
  line.remove_prefix(first);

  // `setup NAME` keeps the lines up to `end` for `play NAME`, running none.
  if (recording_) {
    // Only a line that is exactly "end" after trimming closes the recording; setup, play and
    // section lines inside it are stored verbatim, not run.
    if (NameAfter(line, 0) == "end")
      recording_.reset();
    else
      setups_[*recording_].emplace_back(line);
    return;
  }
  if (Starts(line, "setup")) {
    const std::string name(NameAfter(line, 5));
    if (name.empty()) return Unreadable("setup takes a name");
    // Defining a setup again drops the lines it held before.
    setups_[name].clear();
    recording_ = name;
    return;
  }
  if (Starts(line, "play")) {
    const std::string name(NameAfter(line, 4));
    const auto found = setups_.find(name);
    // An empty name is looked up like any other and is unreadable unless a setup with that name
    // exists.
    if (found == setups_.end()) return Unreadable("no setup " + name);
    // Kept lines run at the current line_, so a failure inside a played setup is reported at the
    // `play` line.
    for (const std::string& kept : found->second) RunLine(kept);
    return;
  }

  if (Starts(line, "section")) {
    // Leftover boxes are flushed before Reset, so their failures still carry the old section's
    // name.
    FlushBoxes();
    Reset(std::string(NameAfter(line, 7)));
    return;
  }

  std::string error;
  // The line holds a non-blank character here, so a successful split has at least one token and
  // t[0] exists.
  auto tokens = SplitLine(line, error);
  if (!tokens) return Unreadable(error);
  const std::vector<Token>& t = *tokens;
  if (t[0].quoted) return Unreadable("a statement starts with a word");
  if (t[0].value == "expect") {
    // parse, single and format check number conversion and formatting directly, with no control
    // involved.
    if (t.size() >= 2 && !t[1].quoted && (t[1].value == "parse" || t[1].value == "single" || t[1].value == "format"))
      return ExpectNumber(t);
    return Expect(t);
  }
  Action(t);
}

// The control a statement names; acting on it needs it visible, enabled,
// and not behind a modal window.
TControl* ScenarioRunner::Control(const Token& token, bool acted_on) {
  // A quoted token never names a control, and a panel is treated as if no control had that name.
  TControl* control = token.quoted ? nullptr : fresh_->session.FindAnywhere(token.value);
  if (control == nullptr || control->Kind() == ControlKind::Panel) {
    Unreadable("no control " + token.value);
    return nullptr;
  }
  // Expectations pass false, so hidden or disabled controls can still be checked.
  if (!acted_on) return control;
  if (!control->Visible()) {
    Fail(control->Name() + " is not visible");
    return nullptr;
  }
  if (!control->Enabled()) {
    Fail(control->Name() + " is not enabled");
    return nullptr;
  }
  // The control counts as behind a modal window when session.Find, given its name, does not return
  // this same control.
  if (fresh_->session.Find(control->Name()) != control) {
    Fail(control->Name() + " is behind a modal window");
    return nullptr;
  }
  return control;
}

void ScenarioRunner::Action(const std::vector<Token>& t) {
  const std::string& verb = t[0].value;
  const bool known =
      verb == "separator" || verb == "set" || verb == "type" || verb == "key" || verb == "focus" || verb == "click";
  // The verb is checked first, so an unknown statement is reported as such whatever its arguments
  // look like.
  if (!known) return Unreadable("unknown statement " + verb);

  if (verb == "separator") {
    if (!Words(t, {false, true})) return Unreadable("separator takes one text");
    // Boxes shown before the separator change are reported first, so they are not confused with
    // boxes the change itself shows.
    FlushBoxes();
    fresh_->session.SettingsChanged(t[1].value);
    return;
  }
  const bool takes_text = verb == "set" || verb == "type";
  if (takes_text && !Words(t, {false, false, true})) return Unreadable(verb + " takes a control and a text");
  if (verb == "key" && !Words(t, {false, false, false})) return Unreadable("key takes a control and a key");
  if ((verb == "focus" || verb == "click") && !Words(t, {false, false})) return Unreadable(verb + " takes a control");
  KeyStroke key;
  // Key names come from the fixed table in ParseKeyName; anything else is unreadable.
  if (verb == "key" && !testing::ParseKeyName(t[2].value, key)) return Unreadable("no key " + t[2].value);
  // Enter and Tab must go through `key`, which moves the focus and delivers them as key strokes.
  if (verb == "type" && t[2].value.find_first_of("\r\t") != std::string::npos)
    return Unreadable("type takes no Enter or Tab: use key");

  // Any box left from the previous statement fails here, so each box must be expected right after
  // the statement that showed it; lines refused above flush nothing.
  FlushBoxes();
  TControl* control = Control(t[1], true);
  if (control == nullptr) return;
  auto& user = fresh_->user;
  // The casts to TEdit below rely on this kind check.
  if (takes_text && control->Kind() != ControlKind::Edit) return Fail(verb + " needs a field, not " + control->Name());
  if ((verb == "focus" || verb == "click" || verb == "key") && !control->TakesFocus())
    return Fail(control->Name() + " never takes the focus");
  if (verb == "set")
    user.Paste(static_cast<TEdit&>(*control), t[2].value);
  else if (verb == "type")
    user.Type(static_cast<TEdit&>(*control), t[2].value);
  else if (verb == "key")
    user.Press(*control, key);
  else if (verb == "focus")
    user.Focus(*control);
  else
    user.Click(*control);
}

void ScenarioRunner::Expect(const std::vector<Token>& t) {
  TCalc& calc = fresh_->session.calc;
  auto& boxes = fresh_->host.boxes;
  if (t.size() < 2) return Unreadable("expect what?");
  const std::string& what = t[1].value;

  if (!t[1].quoted && (what == "box" || what == "error")) {
    if (!Words(t, {false, false, true})) return Unreadable("expect " + what + " takes a text");
    const Box::Kind kind = what == "box" ? Box::Information : Box::Exception;
    const Box wanted{kind, t[2].value};
    // An empty queue means the statement before showed no box at all.
    if (boxes.empty()) return Fail("expected " + Describe(wanted) + ", no box was shown");
    const Box found = boxes.front();
    // The box is removed even when it does not match, so a following `expect box` compares the
    // next one.
    boxes.pop_front();
    if (found.kind != kind || found.text != wanted.text)
      return Fail("expected " + Describe(wanted) + ", found " + Describe(found));
    return Pass();
  }
  if (!t[1].quoted && what == "announced") {
    // The newest announcement of the form on top since the last one expected.
    const bool nothing = t.size() == 3 && !t[2].quoted && t[2].value == "nothing";
    if (!nothing && !Words(t, {false, false, true})) return Unreadable("expect announced takes a text or nothing");
    const TForm* active = fresh_->session.Active();
    if (active == nullptr) return Fail("no window is open");
    // operator[] starts a form at zero, so the first check counts any announcement made so far.
    long& expected = fresh_->announcements_expected[active];
    const bool made = active->Announcements() != expected;
    // Stored before the comparisons, so each check looks only at what came after the previous
    // check on the same form, pass or fail.
    expected = active->Announcements();
    if (nothing) return made ? Fail("expected nothing announced, found " + Quote(active->Announcement())) : Pass();
    if (!made) return Fail("expected " + Quote(t[2].value) + " announced, nothing was");
    // Only the newest announcement is compared, whatever number of them were made since the last
    // check.
    if (active->Announcement() != t[2].value)
      return Fail("expected " + Quote(t[2].value) + " announced, found " + Quote(active->Announcement()));
    return Pass();
  }
  if (!t[1].quoted && what == "focus") {
    if (!Words(t, {false, false, false})) return Unreadable("expect focus takes a control");
    TControl* control = Control(t[2], false);
    if (control == nullptr) return;
    const TForm* active = fresh_->session.Active();
    const TControl* focused = active ? active->Focused() : nullptr;
    if (focused != control)
      return Fail("expected the focus on " + control->Name() + ", found it on " +
                  (focused ? focused->Name() : std::string("nothing")));
    return Pass();
  }
  if (!t[1].quoted && (what == "visible" || what == "checked" || what == "enabled")) {
    if (!Words(t, {false, false, false, false}) || (t[3].value != "yes" && t[3].value != "no"))
      return Unreadable("expect " + what + " takes a control and yes or no");
    TControl* control = Control(t[2], false);
    if (control == nullptr) return;
    const bool wanted = t[3].value == "yes";
    // Visibility is only a placeholder for `checked`, which is replaced just below.
    bool found = what == "enabled" ? control->Enabled() : control->Visible();
    if (what == "checked") {
      // A control that cannot be checked makes the line unreadable, not a failed expectation.
      if (control->Kind() != ControlKind::RadioButton && control->Kind() != ControlKind::CheckBox)
        return Unreadable(control->Name() + " is no radio button or check box");
      // The cast relies on the kind check above.
      found = static_cast<TCheckable*>(control)->Checked();
    }
    if (found != wanted)
      return Fail("expected " + what + " " + control->Name() + " " + t[3].value + ", found " + (found ? "yes" : "no"));
    return Pass();
  }
  if (!t[1].quoted && what == "value") {
    if (!Words(t, {false, false, false, false})) return Unreadable("expect value takes a name and a number");
    const Single* value = calc.values.Find(t[2].value);
    if (value == nullptr) return Unreadable("no calculator value " + t[2].value);
    auto wanted = testing::ParseSingleLiteral(t[3].value);
    if (!wanted) return Unreadable("not a single: " + t[3].value);
    // On failure, both values are shown as hex bits, and the found one also as fixed text with 18
    // and 18 passed to FormatFixed.
    if (!(*wanted == *value))
      return Fail("expected " + t[2].value + " " + testing::HexBits(*wanted) + ", found " + testing::HexBits(*value) +
                  " (" + FormatFixed(value->Widen(), 18, 18, calc.Format()) + ")");
    return Pass();
  }
  // Any other second word is taken as a control whose shown text must equal the quoted text
  // exactly.
  if (!Words(t, {false, false, true})) return Unreadable("expect takes a control and a text");
  TControl* control = Control(t[1], false);
  if (control == nullptr) return;
  if (control->Text() != t[2].value)
    return Fail("expected " + control->Name() + " " + Quote(t[2].value) + ", found " + Quote(control->Text()));
  Pass();
}

void ScenarioRunner::ExpectNumber(const std::vector<Token>& t) {
  const std::string& what = t[1].value;
  if (what == "format") {
    long p = 0, d = 0;
    // IsNumber's nine-character limit keeps precision and decimals within int for the casts below.
    if (!Words(t, {false, false, false, false, false, true}) || !IsNumber(t[3].value, p) || !IsNumber(t[4].value, d))
      return Unreadable("expect format takes a number, a precision, decimals and a text");
    auto value = testing::ParseExtendedLiteral(t[2].value);
    if (!value) return Unreadable("not an extended value: " + t[2].value);
    const std::string found =
        FormatFixed(*value, static_cast<int>(p), static_cast<int>(d), fresh_->session.calc.Format());
    if (found != t[5].value)
      return Fail("expected format " + t[2].value + " " + t[3].value + " " + t[4].value + " " + Quote(t[5].value) +
                  ", found " + Quote(found));
    return Pass();
  }
  if (!Words(t, {false, false, true, false})) return Unreadable("expect " + what + " takes a text and a result");
  const std::string& text = t[2].value;
  const std::string& wanted = t[3].value;
  std::string found;
  if (what == "parse") {
    // The wanted result is checked first, so a misspelled one makes the line unreadable rather
    // than failing it.
    if (wanted != "invalid" && !testing::ParseExtendedLiteral(wanted))
      return Unreadable("not an extended value: " + wanted);
    try {
      // Results compare as HexBits strings, which is also what a failure prints.
      found = testing::HexBits(ParseNumber(text, fresh_->session.calc.Format()));
    } catch (const EConvertError&) {
      found = "invalid";
    }
    const bool same =
        wanted == "invalid" ? found == "invalid" : found == testing::HexBits(*testing::ParseExtendedLiteral(wanted));
    if (!same) return Fail("expected parse " + Quote(text) + " " + wanted + ", found " + found);
    return Pass();
  }
  // single
  if (wanted != "invalid" && wanted != "EOverflow" && wanted.size() != 10)
    return Unreadable("expect single takes 8 hex digits, EOverflow or invalid");
  std::optional<Single> bits;
  if (wanted != "invalid" && wanted != "EOverflow") {
    bits = testing::ParseSingleLiteral(wanted);
    if (!bits) return Unreadable("not 8 hex digits: " + wanted);
  }
  try {
    // Parsing may throw EConvertError and storing into a single may throw EOverflow; each is
    // turned into the same word a scenario writes.
    found = testing::HexBits(Single::Store(ParseNumber(text, fresh_->session.calc.Format())));
  } catch (const EConvertError&) {
    found = "invalid";
  } catch (const EOverflow&) {
    found = "EOverflow";
  }
  // Wanted bits are rendered through HexBits like `found`, so the two compare in the same form.
  const std::string expected = bits ? testing::HexBits(*bits) : wanted;
  if (found != expected) return Fail("expected single " + Quote(text) + " " + wanted + ", found " + found);
  Pass();
}

}  // namespace vorelle::scenario
