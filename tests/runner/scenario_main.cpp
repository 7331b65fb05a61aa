// scenario-runner FILE...: plays each scenario file and prints one line per
// failure, then "N passed, N failed". Exits 0 only when nothing failed.
#include <iostream>

#include "number/floating_point.h"
#include "scenario_runner.h"

int main(int argc, char** argv) {
  vorelle::SetUpFloatingPoint();
  if (argc < 2) {
    std::cerr << "usage: scenario-runner FILE...\n";
    return 2;
  }
  vorelle::scenario::ScenarioRunner runner(std::cout);
  for (int i = 1; i < argc; ++i) runner.RunFile(argv[i]);
  std::cout << runner.passed() << " passed, " << runner.failed() << " failed" << std::endl;
  return runner.failed() == 0 ? 0 : 1;
}
