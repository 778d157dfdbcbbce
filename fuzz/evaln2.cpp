// "KavEvalN2.dat" reader against arbitrary bytes.
#include "engine/weights.h"
#include "fuzz/weightfuzz.h"

namespace {

// Loads each input as a weight file and aborts if the tables change though the file is too short.
// With all bitmaps zero, a file is 5235 words x 4 bytes x 16 phases = 335040.
constexpr size_t kAllAbsentBytes = 335040;

void Load(const std::vector<uint8_t>& file) {
  if (!WriteDataFile("KavEvalN2.dat", file)) return;
  EvalN2.u4[45][80] = 12345;  // only a whole file overwrites it
  EvalN3Bias = 1;
  theEngine.LoadEvalN2();
  // The bias must be reset even when the file is rejected.
  if (EvalN3Bias != 0) std::abort();
  if (EvalN2.u4[45][80] != 12345 && file.size() < kAllAbsentBytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UseScratchBasePath();
  Load(std::vector<uint8_t>(data, data + size));
  if (Rare(data, size, 1024)) Load(OverAllAbsent(data, size, kAllAbsentBytes));
  return 0;
}
