/*
 * Keeps one page of the window shown at a time and moves the focus onto that page's first field or
 * its tab. Results go to a page's head, plan and note; a refused field carries its message as a
 * problem until new results on that same page clear it, and at most one field carries one.
 * StartWithFirstPage needs pages_ filled first, as it reads the front page and its front field.
 */
#include "form/paged_form.h"

#include <algorithm>

namespace vorelle {

void TPagedForm::StartWithFirstPage() {
  window_.Hide();
  current_ = &pages_.front();
  for (Page& page : pages_) page.panel.SetShown(&page == current_);
  MoveFocus(*current_->fields.front(), FocusReason::Program);
}

void TPagedForm::Open() {
  window_.Show();
  SetFocus(*current_->fields.front(), FocusReason::Program);
}

void TPagedForm::Close() {
  // Closing a window that is already hidden returns early, so on_close runs once for each close.
  if (!window_.Shown()) return;
  window_.Hide();
  if (on_close) on_close();
}

TPagedForm::Page* TPagedForm::PageOf(const TControl& control) {
  for (Page& page : pages_) {
    if (&page.tab == &control || &page.calculate == &control) return &page;
    if (std::find(page.fields.begin(), page.fields.end(), &control) != page.fields.end()) return &page;
  }
  return nullptr;
}

void TPagedForm::ShowPage(Page& page, bool focus_on_tab) {
  current_ = &page;
  for (Page& p : pages_) p.panel.SetShown(&p == &page);
  OnPageShown(page);
  if (focus_on_tab)
    SetFocus(page.tab, FocusReason::Keyboard);
  else
    SetFocus(*page.fields.front(), FocusReason::Program);
}

void TPagedForm::OnPageKey(int delta, bool on_tab) {
  const auto count = static_cast<long>(pages_.size());
  // Adding count after delta % count keeps the sum non-negative when stepping back: with three
  // pages, on page 0, delta -1 gives (0 - 1 + 3) % 3 = 2, the last page.
  const long index = (current_ - pages_.data() + delta % count + count) % count;
  ShowPage(pages_[static_cast<std::size_t>(index)], on_tab);
}

void TPagedForm::ShowResults(Page& page, const std::string& head, const std::string& plan, const std::string& note) {
  SetResults(page, head, plan, note);
  if (!head.empty()) Announce(head);  // cleared results are not news
}

void TPagedForm::SetResults(Page& page, const std::string& head, const std::string& plan, const std::string& note) {
  // Only results on the page that holds the problem clear it; results on another page leave it in
  // place.
  if (problem_page_ == &page) {
    problem_field_->SetProblem({});
    problem_page_ = nullptr;
    problem_field_ = nullptr;
  }
  page.head.SetCaption(head);
  page.plan.SetCaption(plan);
  page.note.SetCaption(note);
}

void TPagedForm::Refuse(Page& page, TEdit& field, const std::string& message) {
  // The field is focused with its message: that is what a reader says.
  SetResults(page, message, {}, {});
  if (problem_field_ != nullptr) problem_field_->SetProblem({});
  field.SetProblem(message);
  problem_page_ = &page;
  problem_field_ = &field;
  SetFocus(field, FocusReason::Program);
}

}  // namespace vorelle
