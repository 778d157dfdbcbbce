// The choice of the flip family that the solvers call, made once when the
// program starts from what the processor reports.
#include "engine/flips.h"

#include <cpuid.h>

namespace {

bool HasBmi2Instructions() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
}

bool AskProcessor() {
  if (!HasBmi2Instructions()) return false;
  unsigned eax, ebx, ecx, edx;
  if (!__get_cpuid(0, &eax, &ebx, &ecx, &edx)) return false;
  // "AuthenticAMD": its gather and deposit are fast from family 0x19 on.
  const bool amd = ebx == 0x68747541 && edx == 0x69746e65 && ecx == 0x444d4163;
  if (!amd) return true;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
  unsigned family = (eax >> 8) & 0xf;
  if (family == 0xf) family += (eax >> 20) & 0xff;
  return family >= 0x19;
}

}  // namespace

bool MoveFlipsBmi2Runs() {
  static const bool runs = AskProcessor();
  return runs;
}

const MoveFlipsFunction* g_moveFlips = MoveFlipsBmi2Runs() ? MoveFlipsBmi2_Pole : MoveFlips_Pole;
const LastEmptyFlipCountFunction* g_lastEmptyFlipCounts =
    MoveFlipsBmi2Runs() ? LastEmptyFlipCountBmi2_Pole : LastEmptyFlipCount_Pole;

bool UseFlipFamilyForTesting(FlipFamily family) {
  const bool bmi2 = family == FlipFamily::kBmi2;
  if (bmi2 && !HasBmi2Instructions()) return false;
  g_moveFlips = bmi2 ? MoveFlipsBmi2_Pole : MoveFlips_Pole;
  g_lastEmptyFlipCounts = bmi2 ? LastEmptyFlipCountBmi2_Pole : LastEmptyFlipCount_Pole;
  return true;
}
