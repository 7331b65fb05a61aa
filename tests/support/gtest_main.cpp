/*
 * Runs all Google Tests after SetUpFloatingPoint, as the scenario runner does.
 */
#include <gtest/gtest.h>

#include "number/floating_point.h"

int main(int argc, char** argv) {
  vorelle::SetUpFloatingPoint();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
