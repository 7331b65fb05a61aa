// Every Russian text that the calculator writes, with its exact blanks.
// The prompts that handlers write mostly end in one blank that the captions
// of the form at start lack.
#pragma once

namespace vorelle::captions {

// Captions at start.
inline constexpr const char* kRadioButton1 = "Расчет по связанному образцу";
inline constexpr const char* kRadioButton2 = "Переход с заданного образца на связанный";
inline constexpr const char* kLabel3Start = "     Петли";
inline constexpr const char* kLabel5Start = "      Ряды";
inline constexpr const char* kLabel7Start = "  Укажите нужный размер!";
inline constexpr const char* kLabel10Start = "  Укажите количество петель";
inline constexpr const char* kLabel11Start = "  Укажите количество рядов";
inline constexpr const char* kLabel13 = "Единицы измерения - См.";
inline constexpr const char* kGroupBox4 = "Заданные размеры образца";
inline constexpr const char* kButton1 = "Вычислить";
inline constexpr const char* kButton2 = "Преобразовать";
inline constexpr const char* kButton3 = "Сброс";
inline constexpr const char* kShapingButton = "Прибавки и убавки";
inline constexpr const char* kYarnButton = "Расход пряжи";

// The lower frame names the mode.
inline constexpr const char* kGroupBox5Mode1 = "Расчет длины по связанному образцу";
inline constexpr const char* kGroupBox5Mode2 = "Пересчет при переходе с заданного образца на связанный";

// Prompts written back by the handlers.
inline constexpr const char* kLabel3Prompt = "     Петли ";
inline constexpr const char* kLabel5Prompt = "      Ряды ";
inline constexpr const char* kLabel7Prompt = "  Укажите нужный размер! ";
inline constexpr const char* kLabel10Prompt = "  Укажите количество петель ";
inline constexpr const char* kLabel11Prompt = "  Укажите количество рядов ";
inline constexpr const char* kLabel12Prompt = "См.    Размер";  // also its caption at start
inline constexpr const char* kLabel12Mode2Prompt = "См.    Размер ";

// Information box texts.
// Also the complaint when a size of the knitted sample is missing.
inline constexpr const char* kNoKnittedSample = "Укажите размеры связанного образца";
inline constexpr const char* kKnittedStitchesMissing = "Укажите количество петель связанного образца";
inline constexpr const char* kKnittedRowsMissing = "Укажите количество рядов связанного образца";
inline constexpr const char* kNoGivenSample = "Укажите заданные размеры образца";
inline constexpr const char* kGivenStitchesMissing = "Укажите количество петель заданного образца";
inline constexpr const char* kGivenRowsMissing = "Укажите количество рядов заданного образца";
inline constexpr const char* kGivenSizeMissing = "Укажите размеры заданного образца";
inline constexpr const char* kZeroStitches = "Количество петель не может быть равно нулю";
inline constexpr const char* kZeroRows = "Количество рядов не может быть равно нулю";
inline constexpr const char* kZeroSize = "Длинна образца не может быть равна нулю";
inline constexpr const char* kNothingToCompute = "Введите параметры для расчета";

}  // namespace vorelle::captions
