// A window over the main one that a core form drives: its form description
// bound to the form (its page tabs too, by the panels they show). Modal and of fixed size, centred on the main window;
// the form keeps every text and the chosen page while the program runs.
#pragma once

#include <QDialog>
#include <functional>

#include "form/dialog_form.h"
#include "form_binding.h"

namespace vorelle {

class FormDialog : public QDialog {
  Q_OBJECT

 public:
  // `build` fills the dialog from its form description.
  FormDialog(TDialogForm& form, const std::function<void(QDialog&)>& build, QWidget* parent = nullptr);

  // Centres the window on the owner's outer rectangle and shows it modally;
  // returns when it is closed.
  void ShowCentredOn(const QWidget& owner);
  void Sync();
  FormBinding& Binding() { return *binding_; }

 private:
  TDialogForm& form_;
  FormBinding* binding_ = nullptr;  // a QObject child of this window
  QTabWidget* pages_ = nullptr;
  std::vector<TPageTab*> tabs_;  // by the index of the tab widget's page
};

}  // namespace vorelle
