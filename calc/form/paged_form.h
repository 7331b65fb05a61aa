// A window of pages over common controls, as the shaping and yarn windows
// are: each page a tab, a panel, its fields in Enter order, a button and
// three results (a head, a plan, a note). The window keeps its page and
// every text while the program runs.
//
//   - Showing the window, or a click on a page's tab, puts the focus on the
//     first field of the page; an arrow key on the tab bar shows the next
//     page and keeps the focus on its tab; Ctrl+Tab, Ctrl+PageDown and
//     Ctrl+PageUp switch pages as a click does.
#pragma once

#include <string>
#include <vector>

#include "form/dialog_form.h"

namespace vorelle {

class TPagedForm : public TDialogForm {
 public:
  // `window` is the panel that holds the whole window.
  TPagedForm(FormHost& host, TPanel& window) : TDialogForm(host), window_(window) {}

  void Open() override;
  void Close() override;
  bool IsOpen() const override { return window_.Shown(); }
  // The last field of the current page computes; every other moves on.
  EnterGoes EnterGoesFrom(const TEdit& field) const override {
    return current_ != nullptr && current_->fields.back() == &field ? EnterGoes::Done : EnterGoes::Next;
  }

 protected:
  struct Page {
    TPageTab& tab;
    TPanel& panel;
    std::vector<TEdit*> fields;  // in Enter order
    TButton& calculate;
    TLabel& head;
    TMemo& plan;
    TControl& note;
  };

  // After the pages are added: the first page shows, the window is hidden.
  void StartWithFirstPage();
  void ShowPage(Page& page, bool focus_on_tab = false);
  // Told when a page has come to show, before the focus moves.
  virtual void OnPageShown(Page& /*page*/) {}
  Page* PageOf(const TControl& control);
  // The three results of a page; a problem shown there is forgotten. A head
  // that is not empty is announced.
  void ShowResults(Page& page, const std::string& head, const std::string& plan, const std::string& note);
  // A field that cannot be read: the page's head shows its message, the
  // field carries it as its problem, and the focus goes to it.
  void Refuse(Page& page, TEdit& field, const std::string& message);
  Page& Current() { return *current_; }
  void OnPageKey(int delta, bool on_tab) override;
  void OnEscape() override { Close(); }

  std::vector<Page> pages_;

 private:
  void SetResults(Page& page, const std::string& head, const std::string& plan, const std::string& note);

  TPanel& window_;
  Page* current_ = nullptr;
  Page* problem_page_ = nullptr;
  TEdit* problem_field_ = nullptr;
};

}  // namespace vorelle
