// The shaping window "Прибавки и убавки" and the yarn window "Расход
// пряжи": each its form description over the session's core form.
#pragma once

#include "form_dialog.h"
#include "shaping/tshaping.h"
#include "yarn/tyarn.h"

namespace vorelle {

class ShapingWindow : public FormDialog {
  Q_OBJECT

 public:
  ShapingWindow(TShaping& form, QWidget* parent = nullptr);
  TShaping& model() { return form_; }

 private:
  TShaping& form_;
};

class YarnWindow : public FormDialog {
  Q_OBJECT

 public:
  YarnWindow(TYarn& form, QWidget* parent = nullptr);
  TYarn& model() { return form_; }

 private:
  TYarn& form_;
};

}  // namespace vorelle
