// TShaping, the shaping window "Прибавки и убавки": increases and decreases
// across a row, slopes over rows, and a change of stitch pattern, one page
// each, over common controls (flat or round, edge stitches). A modal window
// of the main form; like TCalc it needs no window to run.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "form/paged_form.h"
#include "shaping/shaping_result.h"

namespace vorelle {

class TShaping : public TPagedForm {
 public:
  explicit TShaping(FormHost& host);

  // The window itself, the parent of everything in it.
  TPanel Shaping;
  // Common controls.
  TRadioButton ShapeFlat, ShapeRound;
  TEdit ShapeEdges;
  TButton ShapingClose;
  TPageTab RowPage, SlopePage, SwitchPage;
  TPanel RowPanel, SlopePanel, SwitchPanel;
  // В одном ряду.
  TEdit RowFrom, RowTo;
  TButton RowCalc;
  TLabel RowHead;
  TMemo RowPlan, RowNote;
  // Скосы.
  TEdit SlopeFrom, SlopeTo, SlopeRows;
  TRadioButton SlopeBoth, SlopeOne;
  TCheckBox SlopeRightSide;
  TButton SlopeCalc;
  TLabel SlopeHead;
  TMemo SlopePlan, SlopeNote;
  // Смена узора.
  TEdit SwitchFrom, SwitchGaugeA, SwitchGaugeB, SwitchMultiple, SwitchPlus;
  TButton SwitchCalc;
  TLabel SwitchHead;
  TMemo SwitchPlan, SwitchNote;

 private:
  enum class FieldKind { Count, Gauge, Edges, Plus };
  struct FieldInfo {
    TEdit* field;
    const char* label;
    FieldKind kind;
  };

  void OnKeyPress(TEdit& field, char32_t& key) override;
  void OnClick(TControl& control) override;
  std::vector<TControl*> TabStops() override;
  void CheckRadio(TRadioButton& button, TRadioButton& sibling);
  void UpdateEnabled();
  void ClearResults(Page& page);
  void ClearAllResults();
  void Compute(Page& page);
  void Show(Page& page, const shaping::Result& result);
  // The value of a field, or its message shown and the focus on it.
  std::optional<std::int64_t> Read(Page& page, TEdit& field, std::int64_t plus_limit = 0);
  bool Flat() const { return ShapeFlat.Checked(); }
  const FieldInfo& InfoOf(const TEdit& field) const;

  std::vector<FieldInfo> fields_;
};

}  // namespace vorelle
