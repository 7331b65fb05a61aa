// TYarn, the window "Расход пряжи": how many balls to buy for a garment,
// how many balls of one's own yarn replace a pattern's, how far the yarn at
// hand goes. Common controls (the washed swatch, the ball band) over three
// pages. A modal window of the main form; it needs no window to run.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "form/paged_form.h"
#include "yarn/yarn_reading.h"
#include "yarn/yarn_result.h"

namespace vorelle {

class TYarn : public TPagedForm {
 public:
  explicit TYarn(FormHost& host);

  TPanel Yarn;  // the window, parent of everything in it
  // Common controls.
  TGroupBox SwatchGroup;
  TEdit SwatchWidth, SwatchLength, SwatchWeight;
  TGroupBox BallGroup;
  TEdit BallGrams, BallMetres;
  TButton YarnClose;
  TPageTab AmountPage, SubstitutePage, LengthPage;
  TPanel AmountPanel, SubstitutePanel, LengthPanel;
  // Сколько нужно: five rows of pieces.
  std::array<TEdit, 5> PieceCount, PieceBottom, PieceTop, PieceLength;
  TEdit Reserve;
  TLabel PieceHint;
  TButton AmountCalc;
  TLabel AmountHead;
  TMemo AmountPlan;
  TLabel AmountNote;
  // Замена пряжи.
  TEdit OldBalls, OldGrams, OldMetres;
  TButton SubstituteCalc;
  TLabel SubstituteHead;
  TMemo SubstitutePlan;
  TLabel SubstituteNote;
  // На сколько хватит.
  TEdit HaveGrams, KnitWidth;
  TLabel LengthHint;
  TButton LengthCalc;
  TLabel LengthHead;
  TMemo LengthPlan;
  TLabel LengthNote;

 private:
  struct FieldInfo {
    TEdit* field;
    std::string label;
    yarn::Kind kind;
  };

  void OnKeyPress(TEdit& field, char32_t& key) override;
  void OnClick(TControl& control) override;
  void OnPageShown(Page& page) override;
  std::vector<TControl*> TabStops() override;
  std::vector<TEdit*> EnterOrder(const Page& page) const;
  void Show(Page& page, const yarn::Result& result);
  void ClearAllResults();
  void Compute(Page& page);
  void ComputeAmount(Page& page);
  void ComputeSubstitute(Page& page);
  void ComputeLength(Page& page);
  // The value of a field, or its message shown and the focus on it.
  std::optional<yarn::Exact> Read(Page& page, TEdit& field);
  const FieldInfo& InfoOf(const TEdit& field) const;

  std::vector<FieldInfo> fields_;
};

}  // namespace vorelle
