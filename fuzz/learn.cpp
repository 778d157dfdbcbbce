// The learning run's lesson on arbitrary records: whatever a record that
// reads holds (any empties count up to 63, any result, any rows without a
// field of 3), the lesson reads the phase map and the weight tables inside
// their bounds, and the weights, however far the results drive them, stay
// numbers the evaluation can sum. The weights carry over from input to
// input, so results far from the values drive them to their limits.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/logika.h"
#include "tools/learn.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!f) return 0;
  // A few records an input: the reader has its own target, and a lesson
  // costs as much as an evaluation and two updates.
  for (int n = 0; n < 8 && theEngine.ReadAutoplayRecord(f) == 1; ++n) {
    LearnFromCurrentRecord(theEngine);
    if (!std::isfinite(theEngine.EvaluateN3())) std::abort();
  }
  std::fclose(f);
  return 0;
}
