// "KavEvalN.dat" reader against arbitrary bytes.
#include <cmath>

#include "engine/weights.h"
#include "fuzz/weightfuzz.h"

namespace {

constexpr size_t kAllAbsentBytes = 361408;

void Load(const std::vector<uint8_t>& file) {
  if (!WriteDataFile("KavEvalN.dat", file)) return;
  EvalN.edge8[0][0] = 1000;  // only a whole file overwrites it
  theEngine.LoadEvalN();
  const bool loaded = EvalN.edge8[0][0] != 1000;
  if (loaded && file.size() < kAllAbsentBytes) std::abort();
  // Every weight is a 16-bit file value in hundredths.
  const float probes[] = {EvalN.rc1[0][0], EvalN.rc1[4][59048], EvalN.spare[2][100],
                          EvalN.u4[4][80], EvalN.edge8[0][0]};
  for (float v : probes)
    if (loaded && !(std::fabs(v) <= 327.68f)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UseScratchBasePath();
  Load(std::vector<uint8_t>(data, data + size));
  if (Rare(data, size, 128)) Load(OverAllAbsent(data, size, kAllAbsentBytes));
  return 0;
}
