/*
 * Drives the shaping window, whose row, slope and pattern-change pages share the flat-or-round
 * choice and the edge stitch field. The constructor registers every control and builds the page
 * records in the order row, slope, switch; later code relies on this order as pages_[0] and
 * pages_[1]. It also builds a table giving each edit field its label and value kind. Key presses
 * and clicks end in Compute, which reads the fields through Read and stops at the first refused
 * one. It then shows what ShapeRow, ShapeSlope or SwitchPattern returns, and any change to an
 * input clears the results it affects.
 */
#include "shaping/tshaping.h"

#include <algorithm>
#include <stdexcept>

#include "shaping/field_reading.h"
#include "shaping/pattern_switch.h"
#include "shaping/row_shaping.h"
#include "shaping/slope_shaping.h"

namespace vorelle {

namespace {
// Control codes for Backspace, Enter and Escape as the key handler receives them.
constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;
constexpr char32_t kEscape = 27;
}  // namespace

TShaping::TShaping(FormHost& host)
    : TPagedForm(host, Shaping),
      Shaping("Shaping"),
      ShapeFlat("ShapeFlat", "Поворотными рядами", true, &Shaping),
      ShapeRound("ShapeRound", "По кругу", false, &Shaping),
      ShapeEdges("ShapeEdges", &Shaping, "1"),
      ShapingClose("ShapingClose", "Закрыть", &Shaping),
      RowPage("RowPage", "В одном ряду", &Shaping, RowPanel),
      SlopePage("SlopePage", "Скосы", &Shaping, SlopePanel),
      SwitchPage("SwitchPage", "Смена узора", &Shaping, SwitchPanel),
      RowPanel("RowPanel", &Shaping),
      SlopePanel("SlopePanel", &Shaping),
      SwitchPanel("SwitchPanel", &Shaping),
      RowFrom("RowFrom", &RowPanel),
      RowTo("RowTo", &RowPanel),
      RowCalc("RowCalc", "Рассчитать", &RowPanel),
      RowHead("RowHead", "", &RowPanel),
      RowPlan("RowPlan", &RowPanel),
      RowNote("RowNote", &RowPanel),
      SlopeFrom("SlopeFrom", &SlopePanel),
      SlopeTo("SlopeTo", &SlopePanel),
      SlopeRows("SlopeRows", &SlopePanel),
      SlopeBoth("SlopeBoth", "С обеих сторон", true, &SlopePanel),
      SlopeOne("SlopeOne", "С одной стороны", false, &SlopePanel),
      SlopeRightSide("SlopeRightSide", "Только в лицевых рядах", true, &SlopePanel),
      SlopeCalc("SlopeCalc", "Рассчитать", &SlopePanel),
      SlopeHead("SlopeHead", "", &SlopePanel),
      SlopePlan("SlopePlan", &SlopePanel),
      SlopeNote("SlopeNote", &SlopePanel),
      SwitchFrom("SwitchFrom", &SwitchPanel),
      SwitchGaugeA("SwitchGaugeA", &SwitchPanel),
      SwitchGaugeB("SwitchGaugeB", &SwitchPanel),
      SwitchMultiple("SwitchMultiple", &SwitchPanel, "1"),
      SwitchPlus("SwitchPlus", &SwitchPanel, "0"),
      SwitchCalc("SwitchCalc", "Рассчитать", &SwitchPanel),
      SwitchHead("SwitchHead", "", &SwitchPanel),
      SwitchPlan("SwitchPlan", &SwitchPanel),
      SwitchNote("SwitchNote", &SwitchPanel) {
  pages_.reserve(3);  // the change handlers keep pointers to the pages
  AddControls({&ShapeFlat,    &ShapeRound,     &ShapeEdges, &RowPage,    &SlopePage,  &SwitchPage,
               &RowFrom,      &RowTo,          &RowCalc,    &RowHead,    &RowPlan,    &RowNote,
               &SlopeFrom,    &SlopeTo,        &SlopeRows,  &SlopeBoth,  &SlopeOne,   &SlopeRightSide,
               &SlopeCalc,    &SlopeHead,      &SlopePlan,  &SlopeNote,  &SwitchFrom, &SwitchGaugeA,
               &SwitchGaugeB, &SwitchMultiple, &SwitchPlus, &SwitchCalc, &SwitchHead, &SwitchPlan,
               &SwitchNote,   &ShapingClose,   &Shaping,    &RowPanel,   &SlopePanel, &SwitchPanel});
  // Exactly three pages are added, within the reserved capacity, so the &page captured in the
  // handlers below stays valid.
  pages_.push_back({RowPage, RowPanel, {&RowFrom, &RowTo}, RowCalc, RowHead, RowPlan, RowNote});
  pages_.push_back(
      {SlopePage, SlopePanel, {&SlopeFrom, &SlopeTo, &SlopeRows}, SlopeCalc, SlopeHead, SlopePlan, SlopeNote});
  pages_.push_back({SwitchPage,
                    SwitchPanel,
                    {&SwitchFrom, &SwitchGaugeA, &SwitchGaugeB, &SwitchMultiple, &SwitchPlus},
                    SwitchCalc,
                    SwitchHead,
                    SwitchPlan,
                    SwitchNote});
  // Every field that Read is asked about must be listed here, since InfoOf throws for any other.
  fields_ = {
      {&ShapeEdges, "Кромочных петель с каждой стороны", FieldKind::Edges},
      {&RowFrom, "Было петель в ряду", FieldKind::Count},
      {&RowTo, "Нужно петель в ряду", FieldKind::Count},
      {&SlopeFrom, "Петель в начале", FieldKind::Count},
      {&SlopeTo, "Петель в конце", FieldKind::Count},
      {&SlopeRows, "Рядов на скос", FieldKind::Count},
      {&SwitchFrom, "Петель в ряду узором А", FieldKind::Count},
      {&SwitchGaugeA, "Плотность узора А, петель в 10 см", FieldKind::Gauge},
      {&SwitchGaugeB, "Плотность узора Б, петель в 10 см", FieldKind::Gauge},
      {&SwitchMultiple, "Раппорт узора Б (кратно)", FieldKind::Count},
      {&SwitchPlus, "Плюс петель к раппорту", FieldKind::Plus},
  };
  // Only gauges take a decimal mark; every other kind is a whole number.
  for (const FieldInfo& info : fields_) info.field->SetDigitsOnly(info.kind != FieldKind::Gauge);
  for (Page& page : pages_)
    for (TEdit* field : page.fields) field->on_change = [this, &page] { ClearResults(page); };
  // The edge count feeds the row and pattern pages, so a change to it clears every page.
  ShapeEdges.on_change = [this] { ClearAllResults(); };

  StartWithFirstPage();
}

// The common controls, the tab bar, the page's own controls in Enter order,
// its button, plan and note, and Закрыть.
std::vector<TControl*> TShaping::TabStops() {
  std::vector<TControl*> stops = {&ShapeFlat, &ShapeRound, &ShapeEdges, &Current().tab};
  stops.insert(stops.end(), Current().fields.begin(), Current().fields.end());
  // pages_[1] is the slope page, whose radio buttons and check box follow its edit fields.
  if (&Current() == &pages_[1]) stops.insert(stops.end(), {&SlopeBoth, &SlopeOne, &SlopeRightSide});
  stops.insert(stops.end(), {&Current().calculate, &Current().plan, &Current().note, &ShapingClose});
  return stops;
}

// Linear search in fields_; a field missing from the table throws std::logic_error.
const TShaping::FieldInfo& TShaping::InfoOf(const TEdit& field) const {
  for (const FieldInfo& info : fields_)
    if (info.field == &field) return info;
  throw std::logic_error("TShaping: no field " + field.Name());
}

void TShaping::OnKeyPress(TEdit& field, char32_t& key) {
  const char32_t typed = key;
  const bool decimal = !field.DigitsOnly();
  // Anything except a digit, Backspace, or a point or comma in a gauge field is swallowed by
  // setting key to 0. typed keeps the original key, so Escape and Enter still act below.
  if (!((typed >= U'0' && typed <= U'9') || typed == kBackspace || (decimal && (typed == U'.' || typed == U','))))
    key = 0;
  if (typed == kEscape) return Close();
  if (typed != kEnter) return;
  Page* page = PageOf(field);
  // Only ShapeEdges belongs to no page; Enter there moves to the current page's first field.
  if (page == nullptr) return SetFocus(*Current().fields.front(), FocusReason::Keyboard);  // ShapeEdges
  auto it = std::find(page->fields.begin(), page->fields.end(), &field);
  // Enter walks the page's fields in order, RowFrom to RowTo for instance; from the last field it
  // moves to the button and computes.
  if (it + 1 != page->fields.end()) return SetFocus(**(it + 1), FocusReason::Keyboard);
  SetFocus(page->calculate, FocusReason::Keyboard);
  Compute(*page);
}

void TShaping::OnClick(TControl& control) {
  if (&control == &ShapingClose) return Close();
  if (&control == &ShapeFlat) return CheckRadio(ShapeFlat, ShapeRound);
  if (&control == &ShapeRound) return CheckRadio(ShapeRound, ShapeFlat);
  if (&control == &SlopeBoth) return CheckRadio(SlopeBoth, SlopeOne);
  if (&control == &SlopeOne) return CheckRadio(SlopeOne, SlopeBoth);
  // The check box flips on each click and affects only the slope page.
  if (&control == &SlopeRightSide) {
    SlopeRightSide.SetCheckedState(!SlopeRightSide.Checked());
    return ClearResults(pages_[1]);
  }
  // Other controls are found through their page: its tab shows it, its button computes, and the
  // rest are ignored.
  Page* page = PageOf(control);
  if (page == nullptr) return;
  if (&control == &page->tab) return ShowPage(*page);
  if (&control == &page->calculate) Compute(*page);
}

void TShaping::CheckRadio(TRadioButton& button, TRadioButton& sibling) {
  // Clicking the button that is already checked changes nothing and keeps the results.
  if (button.Checked()) return;
  button.SetCheckedState(true);
  sibling.SetCheckedState(false);
  UpdateEnabled();
  // Flat or round changes the input of every page; the slope radios change only the slope page.
  if (&button == &ShapeFlat || &button == &ShapeRound)
    ClearAllResults();
  else
    ClearResults(pages_[1]);
}

// In the round every row counts and there are no edge stitches.
void TShaping::UpdateEnabled() {
  // Disabled controls keep their values; Compute skips ShapeEdges and ignores SlopeRightSide in
  // the round.
  ShapeEdges.SetEnabled(Flat());
  SlopeRightSide.SetEnabled(Flat());
}

// An empty Result blanks the head, plan and note.
void TShaping::ClearResults(Page& page) { Show(page, {}); }

void TShaping::ClearAllResults() {
  for (Page& page : pages_) ClearResults(page);
}

void TShaping::Show(Page& page, const shaping::Result& result) {
  ShowResults(page, result.head, result.plan, result.note);
}

std::optional<std::int64_t> TShaping::Read(Page& page, TEdit& field, std::int64_t plus_limit) {
  const FieldInfo& info = InfoOf(field);
  std::optional<std::int64_t> value;
  std::string wanted;
  switch (info.kind) {
    case FieldKind::Count:
      value = shaping::ReadCount(field.Text(), 1, 9999);
      wanted = "нужно целое число от 1 до 9999.";
      break;
    case FieldKind::Edges:
      value = shaping::ReadCount(field.Text(), 0, 3);
      wanted = "нужно целое число от 0 до 3.";
      break;
    case FieldKind::Plus:
      // Plus must stay below plus_limit, the repeat: a repeat of 8 allows 0 to 7.
      value = shaping::ReadCount(field.Text(), 0, plus_limit - 1);
      wanted = "нужно целое число от 0 до " + std::to_string(plus_limit - 1) + ".";
      break;
    case FieldKind::Gauge: {
      value = shaping::ReadGauge(field.Text());
      const std::string& d = Format().DecimalMark();
      // The range text uses the user's decimal mark, giving for instance "от 0,01 до 999,99".
      wanted = "нужно число от 0" + d + "01 до 999" + d + "99.";
      break;
    }
  }
  // The label names the field in the message: "Было петель в ряду: нужно целое число от 1 до
  // 9999."
  if (!value) Refuse(page, field, std::string(info.label) + ": " + wanted);
  return value;
}

void TShaping::Compute(Page& page) {
  std::int64_t edges = 0;
  // Edges are read only for the row and pattern pages and only when flat; otherwise they stay 0.
  // They are read before the page fields, so an edge error is shown first.
  if (&page != &pages_[1] && Flat()) {
    const auto e = Read(page, ShapeEdges);
    if (!e) return;
    edges = *e;
  }
  std::vector<std::int64_t> v;
  for (TEdit* field : page.fields) {
    // On the pattern page v[3] is the repeat, read just before SwitchPlus, and it bounds that
    // field. The row and slope pages never reach four values, and none of their fields is of the
    // Plus kind.
    const auto value = Read(page, *field, v.size() == 4 ? v[3] : 0);
    if (!value) return;
    v.push_back(*value);
  }
  // v follows the page's field order, here from and to.
  if (&page == &pages_[0]) return Show(page, shaping::ShapeRow(v[0], v[1], edges, !Flat()));
  if (&page == &pages_[1])
    return Show(page, shaping::ShapeSlope({v[0], v[1], v[2], SlopeBoth.Checked(), SlopeRightSide.Checked() && Flat()}));
  // Only the pattern page remains: from, both gauges, repeat and plus, in the field order of
  // SwitchInput.
  Show(page, shaping::SwitchPattern({v[0], v[1], v[2], v[3], v[4], edges, !Flat()}, Format().DecimalMark()));
}

}  // namespace vorelle
