/*
 * Builds the yarn window and drives its three calculations. The constructor collects each page's
 * fields, tab, Рассчитать button and result controls into a Page record in pages_, registers every
 * field's label and Kind in fields_, and attaches change handlers that clear stale results. A
 * click on a page's button, or Enter on a page's last field, reaches Compute. Compute picks the
 * calculation by the page's position in pages_, so the pages must stay in the order amount,
 * substitute, length. Each calculation reads its fields through Read, stops at the first refused
 * field, and passes the exact values to the yarn plan functions, whose Result fills the page's
 * head, plan and note.
 */
#include "yarn/tyarn.h"

#include <algorithm>
#include <stdexcept>

#include "yarn/yarn_plans.h"

namespace vorelle {

namespace {
// Key codes compared against the typed character: Backspace passes the filter, Enter moves the
// focus on, Escape closes the window.
constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;
constexpr char32_t kEscape = 27;

using yarn::Exact;
using yarn::Kind;

// One column of the grid: the fields "{stem}1" to "{stem}5".
std::array<TEdit, 5> Column(const std::string& stem, TControl* parent) {
  // Builds one grid column, for example "PieceCount" gives PieceCount1 to PieceCount5; index i of
  // each column forms grid row i + 1.
  return {TEdit(stem + "1", parent), TEdit(stem + "2", parent), TEdit(stem + "3", parent), TEdit(stem + "4", parent),
          TEdit(stem + "5", parent)};
}
}  // namespace

TYarn::TYarn(FormHost& host)
    : TPagedForm(host, Yarn),
      Yarn("Yarn"),
      SwatchGroup("SwatchGroup", "Образец (после стирки)", &Yarn),
      SwatchWidth("SwatchWidth", &SwatchGroup),
      SwatchLength("SwatchLength", &SwatchGroup),
      SwatchWeight("SwatchWeight", &SwatchGroup),
      BallGroup("BallGroup", "Ваша пряжа (по этикетке)", &Yarn),
      BallGrams("BallGrams", &BallGroup),
      BallMetres("BallMetres", &BallGroup),
      YarnClose("YarnClose", "Закрыть", &Yarn),
      AmountPage("AmountPage", "Сколько нужно", &Yarn, AmountPanel),
      SubstitutePage("SubstitutePage", "Замена пряжи", &Yarn, SubstitutePanel),
      LengthPage("LengthPage", "На сколько хватит", &Yarn, LengthPanel),
      AmountPanel("AmountPanel", &Yarn),
      SubstitutePanel("SubstitutePanel", &Yarn),
      LengthPanel("LengthPanel", &Yarn),
      PieceCount(Column("PieceCount", &AmountPanel)),
      PieceBottom(Column("PieceBottom", &AmountPanel)),
      PieceTop(Column("PieceTop", &AmountPanel)),
      PieceLength(Column("PieceLength", &AmountPanel)),
      Reserve("Reserve", &AmountPanel, "10"),
      PieceHint("PieceHint",
                "Деталь — прямоугольник или трапеция. Пустая ширина вверху — такая же, как внизу; 0 — треугольник.",
                &AmountPanel),
      AmountCalc("AmountCalc", "Рассчитать", &AmountPanel),
      AmountHead("AmountHead", "", &AmountPanel),
      AmountPlan("AmountPlan", &AmountPanel),
      AmountNote("AmountNote", "", &AmountPanel),
      OldBalls("OldBalls", &SubstitutePanel),
      OldGrams("OldGrams", &SubstitutePanel),
      OldMetres("OldMetres", &SubstitutePanel),
      SubstituteCalc("SubstituteCalc", "Рассчитать", &SubstitutePanel),
      SubstituteHead("SubstituteHead", "", &SubstitutePanel),
      SubstitutePlan("SubstitutePlan", &SubstitutePanel),
      SubstituteNote("SubstituteNote", "", &SubstitutePanel),
      HaveGrams("HaveGrams", &LengthPanel),
      KnitWidth("KnitWidth", &LengthPanel),
      LengthHint("LengthHint", "Этикетку можно не заполнять: по ней пряжа пересчитывается в мотки и метры.",
                 &LengthPanel),
      LengthCalc("LengthCalc", "Рассчитать", &LengthPanel),
      LengthHead("LengthHead", "", &LengthPanel),
      LengthPlan("LengthPlan", &LengthPanel),
      LengthNote("LengthNote", "", &LengthPanel) {
  pages_.reserve(3);  // the change handlers keep pointers to the pages
  // The amount page's fields in row order (count, bottom, top, length for row 1, then row 2, and
  // so on), with Reserve last: 21 fields. This is also the Enter order on that page.
  std::vector<TEdit*> amount_fields;
  for (std::size_t i = 0; i < 5; ++i)
    for (TEdit* f : {&PieceCount[i], &PieceBottom[i], &PieceTop[i], &PieceLength[i]}) amount_fields.push_back(f);
  amount_fields.push_back(&Reserve);
  // pages_[0] must be the amount page and pages_[1] the substitute page, because Compute and
  // OnPageShown compare page addresses against these indices.
  pages_.push_back({AmountPage, AmountPanel, amount_fields, AmountCalc, AmountHead, AmountPlan, AmountNote});
  pages_.push_back({SubstitutePage,
                    SubstitutePanel,
                    {&OldBalls, &OldGrams, &OldMetres},
                    SubstituteCalc,
                    SubstituteHead,
                    SubstitutePlan,
                    SubstituteNote});
  pages_.push_back({LengthPage, LengthPanel, {&HaveGrams, &KnitWidth}, LengthCalc, LengthHead, LengthPlan, LengthNote});

  AddControls({&SwatchGroup, &SwatchWidth, &SwatchLength, &SwatchWeight, &BallGroup, &BallGrams, &BallMetres,
               &AmountPage, &SubstitutePage, &LengthPage});
  for (TEdit* f : amount_fields) AddControls({f});
  AddControls({&PieceHint,  &AmountCalc, &AmountHead,     &AmountPlan,     &AmountNote,      &OldBalls,
               &OldGrams,   &OldMetres,  &SubstituteCalc, &SubstituteHead, &SubstitutePlan,  &SubstituteNote,
               &HaveGrams,  &KnitWidth,  &LengthHint,     &LengthCalc,     &LengthHead,      &LengthPlan,
               &LengthNote, &YarnClose,  &Yarn,           &AmountPanel,    &SubstitutePanel, &LengthPanel});

  // Every field passed to Read must be listed here; its label opens the error message and its Kind
  // selects the reading rule and the digits-only filter.
  fields_ = {
      {&SwatchWidth, "Ширина образца, см", Kind::Size},
      {&SwatchLength, "Длина образца, см", Kind::Size},
      {&SwatchWeight, "Вес образца, г", Kind::Yarn},
      {&BallGrams, "Вес мотка, г", Kind::Yarn},
      {&BallMetres, "Метров в мотке", Kind::Yarn},
      {&Reserve, "Запас, %", Kind::Percent},
      {&OldBalls, "Мотков по описанию", Kind::Balls},
      {&OldGrams, "Вес мотка по описанию, г", Kind::Yarn},
      {&OldMetres, "Метров в мотке по описанию", Kind::Yarn},
      {&HaveGrams, "Есть пряжи, г", Kind::Yarn},
      {&KnitWidth, "Ширина полотна, см", Kind::Size},
  };
  for (std::size_t i = 0; i < 5; ++i) {
    // Row labels such as "Деталь 3, штук" name the row as numbered in the window.
    const std::string piece = "Деталь " + std::to_string(i + 1) + ", ";
    fields_.push_back({&PieceCount[i], piece + "штук", Kind::Pieces});
    fields_.push_back({&PieceBottom[i], piece + "ширина внизу, см", Kind::Size});
    fields_.push_back({&PieceTop[i], piece + "ширина вверху, см", Kind::Top});
    fields_.push_back({&PieceLength[i], piece + "длина, см", Kind::Size});
  }

  // Only integer kinds are digits-only, so OnKeyPress rejects '.' and ',' in count, balls and
  // reserve fields.
  for (const FieldInfo& info : fields_)
    info.field->SetDigitsOnly(info.kind == Kind::Pieces || info.kind == Kind::Balls || info.kind == Kind::Percent);
  // Each handler captures a reference into pages_, so pages_ must not be resized after this point.
  // Editing a page field clears only that page's result, by showing an empty Result.
  for (Page& page : pages_)
    for (TEdit* field : page.fields) field->on_change = [this, &page] { Show(page, {}); };
  // The swatch and band fields feed every page's calculation, so editing one clears the results on
  // all three pages.
  for (TEdit* field : {&SwatchWidth, &SwatchLength, &SwatchWeight, &BallGrams, &BallMetres})
    field->on_change = [this] { ClearAllResults(); };

  StartWithFirstPage();
}

// The common fields, the tab bar, the page's fields in Enter order, its
// button and Закрыть.
std::vector<TControl*> TYarn::TabStops() {
  // Unlike EnterOrder, the tab stops include the swatch fields even while they are disabled.
  std::vector<TControl*> stops = {&SwatchWidth, &SwatchLength, &SwatchWeight, &BallGrams, &BallMetres, &Current().tab};
  stops.insert(stops.end(), Current().fields.begin(), Current().fields.end());
  stops.insert(stops.end(), {&Current().calculate, &YarnClose});
  return stops;
}

// A linear search over the registered fields. An unregistered field is a programming error, not
// bad input, so it throws rather than being refused.
const TYarn::FieldInfo& TYarn::InfoOf(const TEdit& field) const {
  for (const FieldInfo& info : fields_)
    if (info.field == &field) return info;
  throw std::logic_error("TYarn: no field " + field.Name());
}

// Disabled common fields are skipped. On the substitute page, Enter therefore goes from BallMetres
// straight to OldBalls. The const_casts let a const method return pointers that SetFocus can use.
std::vector<TEdit*> TYarn::EnterOrder(const Page& page) const {
  std::vector<TEdit*> order;
  for (TEdit* f : {const_cast<TEdit*>(&SwatchWidth), const_cast<TEdit*>(&SwatchLength),
                   const_cast<TEdit*>(&SwatchWeight), const_cast<TEdit*>(&BallGrams), const_cast<TEdit*>(&BallMetres)})
    if (f->Enabled()) order.push_back(f);
  order.insert(order.end(), page.fields.begin(), page.fields.end());
  return order;
}

void TYarn::OnKeyPress(TEdit& field, char32_t& key) {
  // The original key is kept because key may be zeroed below, while Escape and Enter still have to
  // act. For example, Enter (13) is not a digit, so the field does not insert it, but it still
  // moves the focus.
  const char32_t typed = key;
  const bool decimal = !field.DigitsOnly();
  if (!((typed >= U'0' && typed <= U'9') || typed == kBackspace || (decimal && (typed == U'.' || typed == U','))))
    key = 0;
  if (typed == kEscape) return Close();
  if (typed != kEnter) return;
  // Enter focuses the next field in Enter order. On the last one (Reserve, OldMetres or KnitWidth)
  // it focuses the page's button and runs the calculation.
  const std::vector<TEdit*> order = EnterOrder(Current());
  auto it = std::find(order.begin(), order.end(), &field);
  if (it != order.end() && it + 1 != order.end()) return SetFocus(**(it + 1), FocusReason::Keyboard);
  if (it == order.end()) return;  // a field of a page not shown cannot have the focus
  SetFocus(Current().calculate, FocusReason::Keyboard);
  Compute(Current());
}

void TYarn::OnClick(TControl& control) {
  if (&control == &YarnClose) return Close();
  // A control that belongs to no page, such as a field, returns null and the click is ignored.
  Page* page = PageOf(control);
  if (page == nullptr) return;
  if (&control == &page->tab) return ShowPage(*page);
  if (&control == &page->calculate) Compute(*page);
}

void TYarn::OnPageShown(Page& page) {
  // Disabling the swatch controls also removes them from EnterOrder on this page.
  const bool swatch = &page != &pages_[1];  // substituting yarn needs no swatch
  for (TControl* c : std::initializer_list<TControl*>{&SwatchGroup, &SwatchWidth, &SwatchLength, &SwatchWeight})
    c->SetEnabled(swatch);
}

// An empty Result clears the page's head, plan and note.
void TYarn::Show(Page& page, const yarn::Result& result) { ShowResults(page, result.head, result.plan, result.note); }

void TYarn::ClearAllResults() {
  for (Page& page : pages_) Show(page, {});
}

// On failure the message is the label plus the wanted range, for example "Ширина образца, см:
// нужно число от 0,1 до 999,99." with "," as the mark. The caller then stops, so at most one
// message is shown per calculation.
std::optional<Exact> TYarn::Read(Page& page, TEdit& field) {
  const FieldInfo& info = InfoOf(field);
  auto value = yarn::Read(info.kind, field.Text());
  if (!value) Refuse(page, field, info.label + yarn::Wanted(info.kind, Format().DecimalMark()));
  return value;
}

void TYarn::Compute(Page& page) {
  if (&page == &pages_[0]) return ComputeAmount(page);
  if (&page == &pages_[1]) return ComputeSubstitute(page);
  ComputeLength(page);
}

// All five common fields are required here. common holds width, length and weight (the swatch) at
// indices 0–2, then the band's grams and metres at 3–4.
void TYarn::ComputeAmount(Page& page) {
  std::vector<Exact> common;
  for (TEdit* f : {&SwatchWidth, &SwatchLength, &SwatchWeight, &BallGrams, &BallMetres}) {
    auto v = Read(page, *f);
    if (!v) return;
    common.push_back(*v);
  }
  std::vector<yarn::Piece> pieces;
  for (std::size_t i = 0; i < 5; ++i) {
    // A fully blank row is skipped. Any text in a row makes its count, bottom width and length
    // required.
    if (yarn::Blank(PieceCount[i].Text()) && yarn::Blank(PieceBottom[i].Text()) && yarn::Blank(PieceTop[i].Text()) &&
        yarn::Blank(PieceLength[i].Text()))
      continue;
    auto count = Read(page, PieceCount[i]);
    if (!count) return;
    auto bottom = Read(page, PieceBottom[i]);
    if (!bottom) return;
    // A blank top width means a rectangle: top equals bottom.
    std::optional<Exact> top = bottom;
    // top is overwritten only when the field has text; if that read fails, the calculation stops.
    if (!yarn::Blank(PieceTop[i].Text()) && !(top = Read(page, PieceTop[i]))) return;
    auto length = Read(page, PieceLength[i]);
    if (!length) return;
    pieces.push_back({static_cast<int>(i + 1), *count, *bottom, *top, *length});
  }
  // With every row blank, the message points at the first row's count field.
  if (pieces.empty())
    return Refuse(page, PieceCount[0], "Укажите хотя бы одну деталь: сколько штук, ширину внизу и длину.");
  // Reserve is read last, so its error appears only after all the pieces have been read.
  auto reserve = Read(page, Reserve);
  if (!reserve) return;
  Show(page, yarn::Amount({common[0], common[1], common[2]}, {common[3], common[4]}, pieces, *reserve,
                          Format().DecimalMark()));
}

// No swatch is read here. v holds the band's grams and metres, the pattern's ball count, then the
// pattern band's grams and metres.
void TYarn::ComputeSubstitute(Page& page) {
  std::vector<Exact> v;
  for (TEdit* f : {&BallGrams, &BallMetres, &OldBalls, &OldGrams, &OldMetres}) {
    auto value = Read(page, *f);
    if (!value) return;
    v.push_back(*value);
  }
  Show(page, yarn::Substitute({v[0], v[1]}, v[2], {v[3], v[4]}, Format().DecimalMark()));
}

void TYarn::ComputeLength(Page& page) {
  std::vector<Exact> swatch;
  for (TEdit* f : {&SwatchWidth, &SwatchLength, &SwatchWeight}) {
    auto value = Read(page, *f);
    if (!value) return;
    swatch.push_back(*value);
  }
  // The band is optional. With both band fields blank, Length gets no band and writes no note; if
  // either is filled, both are required.
  std::optional<yarn::Band> band;
  if (!yarn::Blank(BallGrams.Text()) || !yarn::Blank(BallMetres.Text())) {
    auto grams = Read(page, BallGrams);
    if (!grams) return;
    auto metres = Read(page, BallMetres);
    if (!metres) return;
    band = yarn::Band{*grams, *metres};
  }
  auto have = Read(page, HaveGrams);
  if (!have) return;
  auto width = Read(page, KnitWidth);
  if (!width) return;
  Show(page, yarn::Length({swatch[0], swatch[1], swatch[2]}, band, *have, *width, Format().DecimalMark()));
}

}  // namespace vorelle
