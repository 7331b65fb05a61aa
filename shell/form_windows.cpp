/*
 * Each window's lambda fills the dialog from its generated form description inside FormDialog's
 * constructor, before the style, frame and binding are applied.
 */
#include "form_windows.h"

#include "ui_shaping.h"
#include "ui_yarn.h"

namespace vorelle {

ShapingWindow::ShapingWindow(TShaping& form, QWidget* parent)
    : FormDialog(
          form, [](QDialog& dialog) { Ui::Shaping().setupUi(&dialog); }, parent),
      form_(form) {}

YarnWindow::YarnWindow(TYarn& form, QWidget* parent)
    : FormDialog(
          form, [](QDialog& dialog) { Ui::Yarn().setupUi(&dialog); }, parent),
      form_(form) {}

}  // namespace vorelle
