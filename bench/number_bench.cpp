// ParseNumber and FormatFixed on typical field texts and results, beside
// the C library's strtold and snprintf for scale.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "number/floating_point.h"
#include "number/format_fixed.h"
#include "number/parse_number.h"
#include "number/single.h"

namespace {

// One default-constructed format shared by every parse and format call below.
const vorelle::NumberFormat kFormat;

// Both parse benchmarks cycle through these texts with i++ % 6, so the literal 6 must match this
// array's size.
const char* kTexts[] = {"22", "10", "30", "12.5", "0.75", "150"};

void BM_ParseNumber(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(vorelle::ParseNumber(kTexts[i++ % 6], kFormat));
}
BENCHMARK(BM_ParseNumber);

void BM_strtold(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(std::strtold(kTexts[i++ % 6], nullptr));
}
BENCHMARK(BM_strtold);

void BM_FormatFixedGauge(benchmark::State& state) {
  // Parsed once before the loop, so only FormatFixed is timed.
  const vorelle::Extended value = vorelle::ParseNumber("22.0000004768", kFormat);
  for (auto _ : state) benchmark::DoNotOptimize(vorelle::FormatFixed(value, 3, 1, kFormat));
}
BENCHMARK(BM_FormatFixedGauge);

void BM_FormatFixedCount(benchmark::State& state) {
  const vorelle::Extended value = vorelle::ParseNumber("1234.5", kFormat);
  for (auto _ : state) benchmark::DoNotOptimize(vorelle::FormatFixed(value, 7, 0, kFormat));
}
BENCHMARK(BM_FormatFixedCount);

void BM_snprintf(benchmark::State& state) {
  char buf[64];
  // volatile keeps the compiler from folding the constant into the snprintf call.
  volatile double v = 22.0000004768;
  for (auto _ : state) benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.1f", v));
}
BENCHMARK(BM_snprintf);

}  // namespace

int main(int argc, char** argv) {
  // Called before the benchmarks start, so that every timed parse and format runs after this
  // set-up.
  vorelle::SetUpFloatingPoint();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
