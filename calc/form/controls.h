// The controls of a form as the core sees them: a name, a text or caption,
// whether it is shown and enabled, and its parent for visibility. A window
// binds real widgets to them; the tests use them as they are.
#pragma once

#include <functional>
#include <string>

namespace vorelle {

// A tool button is clicked without taking the focus, as on a tool bar.
// A memo is a read-only text (a plan) that takes the focus so that it can
// be scrolled, selected and copied.
enum class ControlKind { Edit, Label, GroupBox, Button, ToolButton, RadioButton, CheckBox, PageTab, Panel, Memo };

class TControl {
 public:
  TControl(std::string name, ControlKind kind, std::string text, TControl* parent = nullptr)
      : name_(std::move(name)), kind_(kind), text_(std::move(text)), parent_(parent) {}
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl() = default;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  // The text of an edit, or the caption of anything else.
  const std::string& Text() const { return text_; }
  bool Shown() const { return shown_; }
  // Shown, and every control that contains it shown too.
  bool Visible() const { return shown_ && (parent_ == nullptr || parent_->Visible()); }
  bool Enabled() const { return enabled_; }
  const TControl* Parent() const { return parent_; }
  bool TakesFocus() const {
    return kind_ != ControlKind::Label && kind_ != ControlKind::GroupBox && kind_ != ControlKind::Panel;
  }
  bool IsRadio() const { return kind_ == ControlKind::RadioButton; }

  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  void SetShown(bool shown) { shown_ = shown; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  void SetCaption(std::string caption) { text_ = std::move(caption); }

 protected:
  std::string name_;
  ControlKind kind_;
  std::string text_;
  TControl* parent_;
  bool shown_ = true;
  bool enabled_ = true;
};

class TLabel : public TControl {
 public:
  TLabel(std::string name, std::string caption, TControl* parent = nullptr)
      : TControl(std::move(name), ControlKind::Label, std::move(caption), parent) {}
};

class TMemo : public TControl {
 public:
  TMemo(std::string name, TControl* parent = nullptr) : TControl(std::move(name), ControlKind::Memo, "", parent) {}
};

class TGroupBox : public TControl {
 public:
  TGroupBox(std::string name, std::string caption, TControl* parent = nullptr)
      : TControl(std::move(name), ControlKind::GroupBox, std::move(caption), parent) {}
};

// What a page of tabs holds: shown while its page is the current one.
class TPanel : public TControl {
 public:
  explicit TPanel(std::string name, TControl* parent = nullptr)
      : TControl(std::move(name), ControlKind::Panel, "", parent) {}
};

class TButton : public TControl {
 public:
  TButton(std::string name, std::string caption, TControl* parent = nullptr)
      : TControl(std::move(name), ControlKind::Button, std::move(caption), parent) {}
};

class TToolButton : public TControl {
 public:
  TToolButton(std::string name, std::string caption, TControl* parent = nullptr)
      : TControl(std::move(name), ControlKind::ToolButton, std::move(caption), parent) {}
};

// The tab of a page; a click shows its page, the panel it names.
class TPageTab : public TControl {
 public:
  TPageTab(std::string name, std::string caption, TControl* parent, const TControl& page)
      : TControl(std::move(name), ControlKind::PageTab, std::move(caption), parent), page_(page) {}
  const TControl& Page() const { return page_; }

 private:
  const TControl& page_;
};

// A radio button or a check box: a caption and a checked state.
class TCheckable : public TControl {
 public:
  TCheckable(std::string name, ControlKind kind, std::string caption, bool checked, TControl* parent)
      : TControl(std::move(name), kind, std::move(caption), parent), checked_(checked) {}
  bool Checked() const { return checked_; }
  void SetCheckedState(bool checked) { checked_ = checked; }

 private:
  bool checked_;
};

class TRadioButton : public TCheckable {
 public:
  TRadioButton(std::string name, std::string caption, bool checked, TControl* parent = nullptr)
      : TCheckable(std::move(name), ControlKind::RadioButton, std::move(caption), checked, parent) {}
};

class TCheckBox : public TCheckable {
 public:
  TCheckBox(std::string name, std::string caption, bool checked, TControl* parent = nullptr)
      : TCheckable(std::move(name), ControlKind::CheckBox, std::move(caption), checked, parent) {}
};

class TEdit : public TControl {
 public:
  TEdit(std::string name, TControl* parent = nullptr, std::string text = {})
      : TControl(std::move(name), ControlKind::Edit, std::move(text), parent) {}

  bool Empty() const { return text_.empty(); }
  // Writing a different text runs the change handler before returning;
  // writing the same text runs nothing.
  void SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (on_change) on_change();
  }

  // The whole text is selected, so that typing replaces it: the focus came
  // by the keyboard or from the program. A mouse click selects nothing.
  bool SelectedAll() const { return selected_all_; }
  void SetSelectedAll(bool selected) { selected_all_ = selected; }

  // A field for a whole number: its key filter takes digits only, and a
  // phone offers its numeric keypad.
  bool DigitsOnly() const { return digits_only_; }
  void SetDigitsOnly(bool digits_only) { digits_only_ = digits_only; }

  // The message shown for this field while it cannot be read, so that a
  // screen reader hears it with the field; empty otherwise.
  const std::string& Problem() const { return problem_; }
  void SetProblem(std::string problem) { problem_ = std::move(problem); }

  std::function<void()> on_change;

 private:
  bool selected_all_ = false;
  bool digits_only_ = false;
  std::string problem_;
};

}  // namespace vorelle
