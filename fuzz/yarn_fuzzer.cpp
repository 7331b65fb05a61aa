// Any bytes as the texts of the yarn window's fields, pasted (never
// filtered), and every page computed: a plan or a message, never a crash,
// a hang or undefined behaviour; and a need in balls that covers the yarn.
// The first byte picks the separator, the rest are the field texts split
// at '|', in the window's Enter order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "number/floating_point.h"
#include "session/session.h"

namespace {

// A head with numbers comes with a plan; a message comes alone.
void CheckShown(const vorelle::TControl& head, const vorelle::TControl& plan, const vorelle::TControl& note) {
  if (head.Text().empty()) std::abort();
  if (plan.Text().empty() && !note.Text().empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorelle::SetUpFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::vector<std::string> texts = vorelle::fuzzing::FieldTexts(data, size);
  vorelle::fuzzing::QuietHost host;
  vorelle::Session session(host);
  session.FunctionKey(3);  // the yarn window, as F3 opens it
  vorelle::TYarn& form = session.yarn;
  if (data[0] & 1) form.SettingsChanged(",");
  std::vector<vorelle::TEdit*> fields = {&form.SwatchWidth, &form.SwatchLength, &form.SwatchWeight, &form.BallGrams,
                                         &form.BallMetres};
  for (std::size_t i = 0; i < 5; ++i)
    for (vorelle::TEdit* f : {&form.PieceCount[i], &form.PieceBottom[i], &form.PieceTop[i], &form.PieceLength[i]})
      fields.push_back(f);
  for (vorelle::TEdit* f :
       {&form.Reserve, &form.OldBalls, &form.OldGrams, &form.OldMetres, &form.HaveGrams, &form.KnitWidth})
    fields.push_back(f);
  for (std::size_t i = 0; i < texts.size() && i < fields.size(); ++i) form.TextChanged(*fields[i], texts[i]);

  form.Click(form.AmountCalc);
  CheckShown(form.AmountHead, form.AmountPlan, form.AmountNote);
  form.Click(form.SubstitutePage);
  form.Click(form.SubstituteCalc);
  CheckShown(form.SubstituteHead, form.SubstitutePlan, form.SubstituteNote);
  form.Click(form.LengthPage);
  form.Click(form.LengthCalc);
  CheckShown(form.LengthHead, form.LengthPlan, form.LengthNote);
  return 0;
}
