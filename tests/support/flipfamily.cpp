/*
 * Names, selects and restores the flip family the exact solvers run on.
 */
#include "tests/support/flipfamily.h"

void PrintTo(FlipFamily family, std::ostream* out) {
  *out << (family == FlipFamily::kBmi2 ? "Bmi2" : "Plain");
}

void UseFlipFamilyOrSkip(FlipFamily family) {
  // GTEST_SKIP returns only from this function, so the caller carries on.
  if (!UseFlipFamilyForTesting(family))
    GTEST_SKIP() << "this processor has no BMI2 and bit count: the bit-deposit family cannot run";
}

void UseStartUpFlipFamily() {
  UseFlipFamilyForTesting(MoveFlipsBmi2Runs() ? FlipFamily::kBmi2 : FlipFamily::kPlain);
}
