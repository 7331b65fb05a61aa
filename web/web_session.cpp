// The calculator for the web page: the session's forms behind one object that the
// page's script drives with the same gestures the desktop window uses, and
// whose state it reads back as JSON after each gesture. Boxes cannot block
// in a browser: they are queued, and the page shows them, in order, once the
// gesture has run to its end; what the form does after a box does not
// depend on anything the user does in it, so the outcome is the desktop's.
#include <emscripten/bind.h>

#include <string>
#include <vector>

#include "about/about_lines.h"
#include "number/floating_point.h"
#include "form/form_input.h"
#include "maker_details.h"
#include "session/session.h"
#include "number/utf8.h"

namespace vorelle {
namespace {

std::string Json(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          static const char* hex = "0123456789abcdef";
          out += "\\u00";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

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

}  // namespace

class WebSession : private FormHost {
 public:
  explicit WebSession(const std::string& separator) : session_(*this) { SettingsChanged(separator); }

  bool Press(const std::string& name, int button) {
    TControl* c = session_.Find(name);
    const MouseButton pressed = button == 0   ? MouseButton::Primary
                                : button == 3 ? MouseButton::Touch
                                              : MouseButton::Secondary;
    return c != nullptr && session_.InputOf(*c).Press(*c, pressed);
  }
  void Release(const std::string& name) {
    if (TControl* c = session_.Find(name)) session_.InputOf(*c).Release(*c);
  }
  void TabTo(const std::string& name) {
    if (TControl* c = session_.Find(name)) session_.InputOf(*c).TabTo(*c);
  }
  // {"reaches":…, "consumed":…, "passed":"…"}
  std::string Key(const std::string& name, int code, const std::string& text, bool ctrl, int letter) {
    TControl* c = session_.Find(name);
    if (c == nullptr) return "{}";
    FormInput& input = session_.InputOf(*c);
    KeyStroke stroke{static_cast<KeyStroke::Code>(code), Utf32(text), ctrl, static_cast<char32_t>(letter)};
    if (c->Kind() != ControlKind::Edit) {
      const bool consumed = input.KeyOnControl(*c, stroke);
      return std::string("{\"reaches\":false,\"consumed\":") + (consumed ? "true" : "false") + ",\"passed\":\"\"}";
    }
    const FormInput::KeyOutcome out = input.Key(static_cast<TEdit&>(*c), stroke);
    return std::string("{\"reaches\":") + (out.reaches_filter ? "true" : "false") +
           ",\"consumed\":" + (out.consumed ? "true" : "false") + ",\"passed\":" + Json(Utf8(out.passed)) + "}";
  }
  void TextReplaced(const std::string& name, const std::string& text) {
    if (TControl* c = session_.Find(name); c != nullptr && c->Kind() == ControlKind::Edit)
      session_.InputOf(*c).TextReplaced(static_cast<TEdit&>(*c), text);
  }
  void FunctionKey(int number) { session_.FunctionKey(number); }
  void CloseCurrent() { session_.CloseCurrent(); }
  void SettingsChanged(const std::string& separator) { session_.SettingsChanged(separator); }

  // Every control of every form, the open window, the focus and the boxes
  // shown since the last call, as JSON.
  std::string State() {
    const TForm* active = session_.Active();
    std::string out = "{\"window\":" + Json(WindowName()) + ",\"focusMoves\":" +
                      std::to_string(session_.FocusMoves()) + ",\"focus\":" +
                      Json(active && active->Focused() ? active->Focused()->Name() : "") + ",\"controls\":{";
    bool first = true;
    for (const TForm* form : {static_cast<const TForm*>(&session_.calc), static_cast<const TForm*>(&session_.shaping),
                              static_cast<const TForm*>(&session_.yarn)}) {
      for (const TControl* c : form->Controls()) {
        if (!first) out += ",";
        first = false;
        out += Json(c->Name()) + ":{\"t\":" + Json(c->Text()) + ",\"v\":" + (c->Visible() ? "1" : "0") +
               ",\"h\":" + (c->Shown() ? "0" : "1") + ",\"e\":" + (c->Enabled() ? "1" : "0");
        if (c->Kind() == ControlKind::RadioButton || c->Kind() == ControlKind::CheckBox)
          out += std::string(",\"c\":") + (static_cast<const TCheckable*>(c)->Checked() ? "1" : "0");
        if (c->Kind() == ControlKind::Edit)
          out += std::string(",\"s\":") + (static_cast<const TEdit*>(c)->SelectedAll() ? "1" : "0");
        if (c->Kind() == ControlKind::PageTab)
          out += ",\"p\":" + Json(static_cast<const TPageTab*>(c)->Page().Name());
        out += "}";
      }
    }
    out += "},\"boxes\":[";
    for (std::size_t i = 0; i < boxes_.size(); ++i)
      out += (i ? "," : "") + std::string("{\"kind\":") + Json(boxes_[i].first) + ",\"caption\":" +
             Json(boxes_[i].first == "information" ? kInformationCaption : "") + ",\"text\":" +
             Json(boxes_[i].second) + "}";
    boxes_.clear();
    return out + "]}";
  }

 private:
  void ShowInformation(const std::string& text) override { boxes_.emplace_back("information", text); }
  // The information box's caption is the core's; the exception box's is the
  // application's title, which the page has.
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
};

std::string AboutLinesJson() {
  std::string out = "[";
  bool first = true;
  for (const std::string& line : AboutLines(web::Maker())) {
    out += (first ? "" : ",") + Json(line);
    first = false;
  }
  return out + "]";
}

// The About window's link and payment labels, and where the links go.
std::string AboutLabelsJson() {
  const AboutLabels l = AboutLabelsOf(web::Maker(), web::kPayment1, web::kPayment2);
  return "{\"web\":" + Json(l.web) + ",\"mail\":" + Json(l.mail) + ",\"payment1\":" + Json(l.payment1) +
         ",\"payment2\":" + Json(l.payment2) + ",\"webTarget\":" + Json(l.web_target) +
         ",\"mailTarget\":" + Json(l.mail_target) + "}";
}

EMSCRIPTEN_BINDINGS(vorelle) {
  emscripten::function("setUp", &SetUpFloatingPoint);
  emscripten::function("aboutLines", &AboutLinesJson);
  emscripten::function("aboutLabels", &AboutLabelsJson);
  emscripten::class_<WebSession>("WebSession")
      .constructor<std::string>()
      .function("press", &WebSession::Press)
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
