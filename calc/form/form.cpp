/*
 * Implements the dispatcher and the focus and Tab handling that every form inherits. Each public
 * event wraps its handler in Dispatch, which catches any exception, counts a box and passes the
 * exception's text to the host. Focus moves go through SetFocus, which calls MoveFocus to record
 * the control, bump the move count and set an edit's select-all state. It then runs the form's
 * enter handler only when the focus really changed.
 */
#include "form/form.h"

#include <algorithm>
#include <exception>

#include "form/exception_box.h"

namespace vorelle {

template <class Handler>
void TForm::Dispatch(Handler&& handler) {
  try {
    handler();
  } catch (...) {
    // Counted here as ShowInformation does, so Press can tell from BoxesShown that a handler
    // failed.
    ++boxes_shown_;
    host_.ShowException(ExceptionBoxTextOf(std::current_exception()));
  }
}

bool TForm::KeyPress(TEdit& field, char32_t key) {
  bool passes = false;
  Dispatch([&] {
    OnKeyPress(field, key);
    // Read after the filter, so a key it replaced by 0 is not inserted. If the filter throws,
    // passes stays false.
    passes = key != 0;
  });
  return passes;
}

void TForm::TextChanged(TEdit& field, const std::string& text) {
  Dispatch([&] { field.SetText(text); });
}

void TForm::FocusEntered(TControl& control, FocusReason reason) {
  Dispatch([&] { SetFocus(control, reason); });
}

void TForm::Click(TControl& control) {
  Dispatch([&] { OnClick(control); });
}

void TForm::FunctionKey(int number) {
  Dispatch([&] { OnFunctionKey(number); });
}

void TForm::EscapePressed() {
  Dispatch([&] { OnEscape(); });
}

void TForm::TabKey(bool forward) {
  Dispatch([&] {
    std::vector<TControl*> all = TabStops();
    // An unchecked radio button is no stop while one of its group is checked.
    auto group_checked = [&](const TControl& radio) {
      return std::any_of(all.begin(), all.end(), [&](const TControl* c) {
        return c->IsRadio() && c->Parent() == radio.Parent() && static_cast<const TCheckable*>(c)->Checked();
      });
    };
    std::vector<TControl*> stops;
    for (TControl* c : all) {
      if (!c->Visible() || !c->Enabled()) continue;
      // The focused radio stays a stop even when unchecked, so Tab can leave it.
      if (c->IsRadio() && c != focused_ && !static_cast<TCheckable*>(c)->Checked() && group_checked(*c)) continue;
      stops.push_back(c);
    }
    if (stops.empty()) return;
    const auto n = static_cast<long>(stops.size());
    const auto at = std::find(stops.begin(), stops.end(), focused_);
    long next = forward ? 0 : n - 1;
    // Wraps around: with 3 stops and the focus on the last, forward gives (2+1)%3 = 0, and
    // backward adds n-1, giving (2+2)%3 = 1. With no focused stop, forward starts at the first
    // stop and backward at the last.
    if (at != stops.end()) next = ((at - stops.begin()) + (forward ? 1 : n - 1)) % n;
    SetFocus(*stops[static_cast<std::size_t>(next)], FocusReason::Keyboard);
  });
}

void TForm::PageKey(int delta, bool on_tab) {
  Dispatch([&] { OnPageKey(delta, on_tab); });
}

void TForm::SettingsChanged(std::string_view decimal_separator) {
  Dispatch([&] {
    format_ = NumberFormat::FromPlatformSetting(decimal_separator);
    OnFormatChanged();
  });
}

TControl* TForm::FindControl(std::string_view name) const {
  for (TControl* control : controls_)
    if (control->Name() == name) return control;
  return nullptr;
}

void TForm::AddControls(std::initializer_list<TControl*> controls) { controls_.insert(controls_.end(), controls); }

void TForm::MoveFocus(TControl& control, FocusReason reason) {
  focused_ = &control;
  ++focus_moves_;
  if (control.Kind() == ControlKind::Edit) static_cast<TEdit&>(control).SetSelectedAll(reason != FocusReason::Mouse);
}

void TForm::SetFocus(TControl& control, FocusReason reason) {
  if (focused_ == &control) {
    // Sent back to the field it is in, or tapped again: the whole text is
    // selected again; a click into it puts the caret there and selects nothing.
    if (reason == FocusReason::Program || reason == FocusReason::Touch) MoveFocus(control, reason);
    if (reason == FocusReason::Mouse && control.Kind() == ControlKind::Edit)
      static_cast<TEdit&>(control).SetSelectedAll(false);
    return;
  }
  MoveFocus(control, reason);
  OnEnter(control);
}

void TForm::ShowInformation(const std::string& text) {
  ++boxes_shown_;
  host_.ShowInformation(text);
}

}  // namespace vorelle
