// The exact-solver fixtures run each of their tests once on each flip family,
// so that whole searches run on the plain members on a machine whose solvers
// call the bit-deposit ones. The family is the fixture's parameter: SetUp
// switches to it, TearDown goes back to the start-up choice.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/flips.h"

// Both families, for INSTANTIATE_TEST_SUITE_P.
inline auto EachFlipFamily() { return ::testing::Values(FlipFamily::kPlain, FlipFamily::kBmi2); }
// "Plain" or "Bmi2": how the tests' listing, and so their names in CTest, show
// the parameter.
void PrintTo(FlipFamily family, std::ostream* out);

// The solvers call `family` from now on, or the running test is skipped where
// the processor cannot run it; call it from SetUp and return when IsSkipped().
void UseFlipFamilyOrSkip(FlipFamily family);
// The family the program chose at start-up.
void UseStartUpFlipFamily();
