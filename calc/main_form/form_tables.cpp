#include "main_form/form_tables.h"

#include "main_form/captions.h"

namespace vorelle {

namespace c = captions;

namespace {

constexpr unsigned kKnittedStitches = kLabel3 | kLabel7 | kLabel10 | kLabel12 | kLabel14;
constexpr unsigned kKnittedRows = kLabel5 | kLabel7 | kLabel11 | kLabel12 | kLabel14;
constexpr unsigned kGivenStitches = kLabel10 | kLabel12 | kLabel14;
constexpr unsigned kGivenRows = kLabel11 | kLabel12 | kLabel14;

const ResultRow kResults[] = {
    {kLabel3, &TCalc::Label3, c::kLabel3Prompt},
    {kLabel5, &TCalc::Label5, c::kLabel5Prompt},
    {kLabel7, &TCalc::Label7, c::kLabel7Prompt},
    {kLabel10, &TCalc::Label10, c::kLabel10Prompt},
    {kLabel11, &TCalc::Label11, c::kLabel11Prompt},
    {kLabel12, &TCalc::Label12, c::kLabel12Prompt},
    {kLabel14, &TCalc::Label14, ""},
};

const FieldRow kFields[] = {
    {&TCalc::Edit1, "stitches of the knitted sample", "Edit2", kKnittedStitches},
    {&TCalc::Edit2, "width of the knitted sample, cm", "Edit3", kKnittedStitches},
    {&TCalc::Edit3, "rows of the knitted sample", "Edit4", kKnittedRows},
    {&TCalc::Edit4, "length of the knitted sample, cm", "Edit5", kKnittedRows},
    {&TCalc::Edit5, "required size, cm", "Button1", kLabel7},
    {&TCalc::Edit6, "stitches of the given sample", "Edit7", kGivenStitches},
    {&TCalc::Edit7, "width of the given sample, cm", "Edit8", kGivenStitches},
    {&TCalc::Edit8, "rows of the given sample", "Edit9", kGivenRows},
    {&TCalc::Edit9, "length of the given sample, cm", "Edit10", kGivenRows},
    {&TCalc::Edit10, "a stitch count", nullptr, kLabel10},
    {&TCalc::Edit11, "a row count", nullptr, kLabel11},
    {&TCalc::Edit12, "a size written for the given sample, cm", nullptr, kLabel12 | kLabel14},
};

const ModeRow kModes[] = {
    {Mode::Gauge, &TCalc::RadioButton1, c::kGroupBox5Mode1, &TCalc::Button1, false},
    {Mode::Conversion, &TCalc::RadioButton2, c::kGroupBox5Mode2, &TCalc::Button2, true},
};

}  // namespace

std::span<const ResultRow> ResultTable() { return kResults; }
std::span<const FieldRow> FieldTable() { return kFields; }
const ModeRow& ModeTable(Mode mode) { return kModes[mode == Mode::Gauge ? 0 : 1]; }

}  // namespace vorelle
