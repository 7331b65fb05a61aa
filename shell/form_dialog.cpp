#include "form_dialog.h"

#include "form_style.h"
#include "placement.h"

namespace vorelle {

FormDialog::FormDialog(TDialogForm& form, const std::function<void(QDialog&)>& build, QWidget* parent)
    : QDialog(parent), form_(form) {
  build(*this);
  ApplyFormStyle(this);
  UseFixedDialogFrame(*this);
  setModal(true);
  binding_ = new FormBinding(form_, *this);

  // Escape and the close box end the dialog; the core hears of it.
  connect(this, &QDialog::finished, this, [this] { form_.Close(); });
}

void FormDialog::Sync() { binding_->Sync(); }

void FormDialog::ShowCentredOn(const QWidget& owner) {
  // The frame is centred, not the client area. Before its first showing
  // this window's frame is not known yet; it is the same kind of frame as
  // the owner's, whose size is known.
  const QRect outer = owner.frameGeometry();
  const QSize frame = outer.size() - owner.size();
  move(CentreOn(outer.topLeft(), outer.size(), size() + frame));
  // Shown first: a hidden widget cannot take the focus the form gives it.
  show();
  Sync();
  exec();
}

}  // namespace vorelle
