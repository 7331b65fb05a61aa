// The controls of a form as the calculator sees them: a name, a text or
// caption, whether it is shown, and its parent for visibility. A window
// binds real widgets to them; the tests use them as they are.
#pragma once

#include <functional>
#include <string>

namespace vorelle {

enum class ControlKind { Edit, Label, GroupBox, Button, RadioButton };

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
  bool TakesFocus() const { return kind_ != ControlKind::Label && kind_ != ControlKind::GroupBox; }

  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  void SetCaption(std::string caption) { text_ = std::move(caption); }

 protected:
  std::string name_;
  ControlKind kind_;
  std::string text_;
  TControl* parent_;
  bool shown_ = true;
};

class TLabel : public TControl {
 public:
  TLabel(std::string name, std::string caption, TControl* parent = nullptr)
      : TControl(std::move(name), ControlKind::Label, std::move(caption), parent) {}
};

class TGroupBox : public TControl {
 public:
  TGroupBox(std::string name, std::string caption, TControl* parent = nullptr)
      : TControl(std::move(name), ControlKind::GroupBox, std::move(caption), parent) {}
};

class TButton : public TControl {
 public:
  TButton(std::string name, std::string caption, TControl* parent = nullptr)
      : TControl(std::move(name), ControlKind::Button, std::move(caption), parent) {}
};

class TRadioButton : public TControl {
 public:
  TRadioButton(std::string name, std::string caption, bool checked)
      : TControl(std::move(name), ControlKind::RadioButton, std::move(caption)), checked_(checked) {}
  bool Checked() const { return checked_; }
  void SetCheckedState(bool checked) { checked_ = checked; }

 private:
  bool checked_;
};

class TEdit : public TControl {
 public:
  TEdit(std::string name, TControl* parent = nullptr)
      : TControl(std::move(name), ControlKind::Edit, std::string(), parent) {}

  bool Empty() const { return text_.empty(); }
  // Writing a different text runs the change handler before returning;
  // writing the same text runs nothing.
  void SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (on_change) on_change();
  }

  std::function<void()> on_change;
  // The key filter: may replace the typed character by 0 to swallow it.
  std::function<void(char32_t&)> on_key_press;
};

}  // namespace vorelle
