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
    {&TCalc::Edit1, "Edit2", kKnittedStitches},      // stitches of the knitted sample
    {&TCalc::Edit2, "Edit3", kKnittedStitches},      // width of the knitted sample, cm
    {&TCalc::Edit3, "Edit4", kKnittedRows},          // rows of the knitted sample
    {&TCalc::Edit4, "Edit5", kKnittedRows},          // length of the knitted sample, cm
    {&TCalc::Edit5, "Button1", kLabel7},             // required size, cm
    {&TCalc::Edit6, "Edit7", kGivenStitches},        // stitches of the given sample
    {&TCalc::Edit7, "Edit8", kGivenStitches},        // width of the given sample, cm
    {&TCalc::Edit8, "Edit9", kGivenRows},            // rows of the given sample
    {&TCalc::Edit9, "Edit10", kGivenRows},           // length of the given sample, cm
    {&TCalc::Edit10, nullptr, kLabel10},             // a stitch count
    {&TCalc::Edit11, nullptr, kLabel11},             // a row count
    {&TCalc::Edit12, nullptr, kLabel12 | kLabel14},  // a size written for the given sample, cm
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
