#include "form_dialog.h"

#include <QTabWidget>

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

  // Each page of the tab widget is the panel a tab of the form shows.
  pages_ = findChild<QTabWidget*>(QStringLiteral("Pages"));
  if (pages_ != nullptr) {
    tabs_.assign(static_cast<std::size_t>(pages_->count()), nullptr);
    for (TControl* control : form_.Controls()) {
      if (control->Kind() != ControlKind::PageTab) continue;
      auto* tab = static_cast<TPageTab*>(control);
      const int index = pages_->indexOf(pages_->findChild<QWidget*>(QString::fromStdString(tab->Page().Name())));
      Q_ASSERT_X(index >= 0, "FormDialog", tab->Name().c_str());
      if (index < 0) continue;
      tabs_[static_cast<std::size_t>(index)] = tab;
      pages_->setTabText(index, QString::fromStdString(tab->Text()));
    }
    binding_->BindPages(*pages_, tabs_);
    // A page's tab is a gesture on the form like any click.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
      if (index < 0 || static_cast<std::size_t>(index) >= tabs_.size() ||
          tabs_[static_cast<std::size_t>(index)] == nullptr)
        return;
      FormInput(form_).Click(*tabs_[static_cast<std::size_t>(index)]);
      Sync();
    });
  }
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
