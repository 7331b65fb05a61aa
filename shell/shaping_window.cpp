#include "shaping_window.h"

#include <QLocale>
#include <QTabWidget>

#include "form_binding.h"
#include "form_style.h"
#include "message_boxes.h"
#include "placement.h"
#include "ui_shaping.h"

namespace vorelle {

ShapingWindow::ShapingWindow(BoxPresenter& boxes, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Shaping>()), boxes_(boxes), host_(boxes), shaping_(host_) {
  ui_->setupUi(this);
  ApplyFormStyle(this);
  UseFixedDialogFrame(*this);
  setModal(true);

  binding_ = new FormBinding(shaping_, *this);
  host_.Attach(*binding_);
  // A page's tab is a gesture on the form like any click.
  TPageTab* const tabs[] = {&shaping_.RowPage, &shaping_.SlopePage, &shaping_.SwitchPage};
  for (int i = 0; i < 3; ++i) ui_->Pages->setTabText(i, QString::fromStdString(tabs[i]->Text()));
  connect(ui_->Pages, &QTabWidget::currentChanged, this, [this, tabs](int index) {
    if (index < 0 || index > 2) return;
    FormInput input(shaping_);
    input.Click(*tabs[index]);
    Sync();
  });
  // Escape and the close box end the dialog; the core hears of it, and the
  // core's own closing (ShapingClose, Escape in a field) ends the dialog.
  connect(this, &QDialog::finished, this, [this] { shaping_.Close(); });
  shaping_.on_close = [this] {
    if (isVisible()) reject();
  };
}

ShapingWindow::~ShapingWindow() = default;

void ShapingWindow::Sync() {
  binding_->Sync();
  const TPageTab* tabs[] = {&shaping_.RowPage, &shaping_.SlopePage, &shaping_.SwitchPage};
  const TPanel* panels[] = {&shaping_.RowPanel, &shaping_.SlopePanel, &shaping_.SwitchPanel};
  for (int i = 0; i < 3; ++i) {
    (void)tabs[i];
    if (panels[i]->Shown() && ui_->Pages->currentIndex() != i) {
      const QSignalBlocker quiet(ui_->Pages);
      ui_->Pages->setCurrentIndex(i);
    }
  }
}

void ShapingWindow::ShowCentredOn(const QWidget& owner) {
  move(CentreOn(owner.frameGeometry().topLeft(), owner.frameGeometry().size(), frameGeometry().size()));
  // Shown first: a hidden widget cannot take the focus the form gives it.
  show();
  shaping_.Open();
  Sync();
  exec();
}

}  // namespace vorelle
