// The calculator for the web page: the session's forms behind one object that
// the page's script drives with the same gestures the desktop window uses.
// The interface is typed: the state comes back as a JavaScript object whose
// names are the core's (controls by name, with text, visible, shown,
// enabled, checked, selectedAll, problem, digitsOnly, enterGoes, page,
// shownText), and
// the key codes and mouse buttons are the core's enumerations. Boxes cannot
// block in a browser: they are queued, and the page shows them, in order,
// once the gesture has run to its end; what the form does after a box does
// not depend on anything the user does in it, so the outcome is the
// desktop's.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "about/about_lines.h"
#include "form/form_input.h"
#include "form/shown_text.h"
#include "maker_details.h"
#include "number/floating_point.h"
#include "number/utf8.h"
#include "session/session.h"

namespace vorelle {
namespace {

using emscripten::val;

std::string Utf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) out += EncodeUtf8(c);
  return out;
}

std::u32string Utf32(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i))
    out += FirstCodePoint(std::string_view(text).substr(i, CharLength(text, i)));
  return out;
}

val StateOf(const TForm& form, const TControl& c) {
  val out = val::object();
  out.set("text", c.Text());
  out.set("visible", c.Visible());
  out.set("shown", c.Shown());
  out.set("enabled", c.Enabled());
  if (c.Kind() == ControlKind::RadioButton || c.Kind() == ControlKind::CheckBox)
    out.set("checked", static_cast<const TCheckable&>(c).Checked());
  if (c.Kind() == ControlKind::Edit) {
    out.set("selectedAll", static_cast<const TEdit&>(c).SelectedAll());
    out.set("problem", static_cast<const TEdit&>(c).Problem());
    out.set("digitsOnly", static_cast<const TEdit&>(c).DigitsOnly());
    out.set("enterGoes", form.EnterGoesFrom(static_cast<const TEdit&>(c)) == EnterGoes::Done ? "done" : "next");
  }
  if (c.Kind() == ControlKind::PageTab) out.set("page", static_cast<const TPageTab&>(c).Page().Name());
  if (c.Kind() == ControlKind::Memo) out.set("shownText", ShownText(c.Text()));
  return out;
}

}  // namespace

class WebSession : private FormHost {
 public:
  explicit WebSession(const std::string& separator) : session_(*this) { SettingsChanged(separator); }

  bool Press(const std::string& name, int button) {
    TControl* c = session_.Find(name);
    return c != nullptr && session_.InputOf(*c).Press(*c, static_cast<MouseButton>(button));
  }
  // Whether that button of the mouse would press the control at all.
  bool Presses(const std::string& name, int button) {
    const TControl* c = session_.FindAnywhere(name);
    return c != nullptr && FormInput::Presses(c->Kind(), static_cast<MouseButton>(button));
  }
  void Release(const std::string& name) {
    if (TControl* c = session_.Find(name)) session_.InputOf(*c).Release(*c);
  }
  void TabTo(const std::string& name) {
    if (TControl* c = session_.Find(name)) session_.InputOf(*c).TabTo(*c);
  }
  // {reachesFilter, consumed, passed}: what the key did, as FormInput::KeyOutcome.
  val Key(const std::string& name, int code, const std::string& text, bool ctrl, int letter) {
    val out = val::object();
    out.set("reachesFilter", false);
    out.set("consumed", false);
    out.set("passed", std::string());
    TControl* c = session_.Find(name);
    if (c == nullptr) return out;
    FormInput& input = session_.InputOf(*c);
    const KeyStroke stroke{static_cast<KeyStroke::Code>(code), Utf32(text), ctrl, static_cast<char32_t>(letter)};
    if (c->Kind() != ControlKind::Edit) {
      out.set("consumed", input.KeyOnControl(*c, stroke));
      return out;
    }
    const FormInput::KeyOutcome outcome = input.Key(static_cast<TEdit&>(*c), stroke);
    out.set("reachesFilter", outcome.reaches_filter);
    out.set("consumed", outcome.consumed);
    out.set("passed", Utf8(outcome.passed));
    return out;
  }
  void TextReplaced(const std::string& name, const std::string& text) {
    if (TControl* c = session_.Find(name); c != nullptr && c->Kind() == ControlKind::Edit)
      session_.InputOf(*c).TextReplaced(static_cast<TEdit&>(*c), text);
  }
  void FunctionKey(int number) { session_.FunctionKey(number); }
  void CloseCurrent() { session_.CloseCurrent(); }
  void SettingsChanged(const std::string& separator) { session_.SettingsChanged(separator); }

  // {window, focusMoves, focus, announcements, announcement, controls:
  // {Name: {…}}, boxes: [{kind, caption, text}]}:
  // the controls that may have changed since the last call (every form's
  // when asked or when a window opened or closed, otherwise the active
  // form's), the open
  // window, the focus, and the boxes shown since the last call.
  val State(bool everything) {
    const TForm* active = session_.Active();
    val out = val::object();
    const std::string window = WindowName();
    const bool all = everything || window != reported_window_;
    reported_window_ = window;
    out.set("window", window);
    out.set("focusMoves", static_cast<double>(session_.FocusMoves()));
    out.set("focus", active && active->Focused() ? active->Focused()->Name() : std::string());
    out.set("announcements", static_cast<double>(session_.Announcements()));
    out.set("announcement", active ? active->Announcement() : std::string());
    val controls = val::object();
    for (const TForm* form : {static_cast<const TForm*>(&session_.calc), static_cast<const TForm*>(&session_.shaping),
                              static_cast<const TForm*>(&session_.yarn)})
      if (all || form == active)
        for (const TControl* c : form->Controls()) controls.set(c->Name(), StateOf(*form, *c));
    out.set("controls", controls);
    val boxes = val::array();
    for (const auto& [kind, text] : boxes_) {
      val box = val::object();
      box.set("kind", kind);
      // The information box's caption is the core's; the exception box's is
      // the application's title, which the page has.
      box.set("caption", std::string(kind == "information" ? kInformationCaption : ""));
      box.set("text", text);
      boxes.call<void>("push", box);
    }
    boxes_.clear();
    out.set("boxes", boxes);
    return out;
  }

 private:
  void ShowInformation(const std::string& text) override { boxes_.emplace_back("information", text); }
  void ShowException(const std::string& text) override { boxes_.emplace_back("exception", text); }

  // The id of the open window's dialog in the page; empty for none.
  std::string WindowName() const {
    const auto window = session_.Current();
    if (!window) return "";
    switch (*window) {
      case WindowId::About: return "About";
      case WindowId::Shaping: return "Shaping";
      case WindowId::Yarn: return "Yarn";
    }
    return "";
  }

  Session session_;
  std::vector<std::pair<std::string, std::string>> boxes_;
  std::string reported_window_;
};

val AboutTexts() {
  val out = val::object();
  val lines = val::array();
  for (const std::string& line : AboutLines(web::Maker())) lines.call<void>("push", line);
  out.set("lines", lines);
  const AboutLabels l = AboutLabelsOf(web::Maker(), web::kPayment1, web::kPayment2);
  out.set("web", l.web);
  out.set("mail", l.mail);
  out.set("payment1", l.payment1);
  out.set("payment2", l.payment2);
  out.set("webTarget", l.web_target);
  out.set("mailTarget", l.mail_target);
  return out;
}

std::string Copied(const std::string& text) { return CopiedText(text); }

EMSCRIPTEN_BINDINGS(vorelle) {
  emscripten::function("setUp", &SetUpFloatingPoint);
  // A plan's text as copied: ordinary blanks where the screen keeps a number with its unit.
  emscripten::function("copiedText", &Copied);
  // {lines, web, mail, payment1, payment2, webTarget, mailTarget}
  emscripten::function("aboutTexts", &AboutTexts);
  emscripten::enum_<KeyStroke::Code>("KeyCode")
      .value("Text", KeyStroke::Text)
      .value("Enter", KeyStroke::Enter)
      .value("Backspace", KeyStroke::Backspace)
      .value("Escape", KeyStroke::Escape)
      .value("Tab", KeyStroke::Tab)
      .value("Backtab", KeyStroke::Backtab)
      .value("Delete", KeyStroke::Delete)
      .value("F1", KeyStroke::F1)
      .value("F2", KeyStroke::F2)
      .value("F3", KeyStroke::F3)
      .value("Other", KeyStroke::Other)
      .value("Decimal", KeyStroke::Decimal)
      .value("Left", KeyStroke::Left)
      .value("Right", KeyStroke::Right)
      .value("PageUp", KeyStroke::PageUp)
      .value("PageDown", KeyStroke::PageDown);
  emscripten::enum_<MouseButton>("MouseButton")
      .value("Primary", MouseButton::Primary)
      .value("Secondary", MouseButton::Secondary)
      .value("Middle", MouseButton::Middle)
      .value("Touch", MouseButton::Touch);
  emscripten::class_<WebSession>("WebSession")
      .constructor<std::string>()
      .function("press", &WebSession::Press)
      .function("presses", &WebSession::Presses)
      .function("release", &WebSession::Release)
      .function("tabTo", &WebSession::TabTo)
      .function("key", &WebSession::Key)
      .function("textReplaced", &WebSession::TextReplaced)
      .function("functionKey", &WebSession::FunctionKey)
      .function("closeCurrent", &WebSession::CloseCurrent)
      .function("settingsChanged", &WebSession::SettingsChanged)
      .function("state", &WebSession::State);
}

}  // namespace vorelle
