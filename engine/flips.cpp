// The choice of the flip family that the solvers call, made once when the
// program starts from what the processor reports.
#include "engine/flips.h"

#include <cpuid.h>

bool MoveFlipsBmi2Runs() {
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("bmi2") || !__builtin_cpu_supports("popcnt")) return false;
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

namespace {
const bool kBmi2 = MoveFlipsBmi2Runs();
}  // namespace

const MoveFlipsFunction* const g_moveFlips = kBmi2 ? MoveFlipsBmi2_Pole : MoveFlips_Pole;
const LastEmptyFlipCountFunction* const g_lastEmptyFlipCounts =
    kBmi2 ? LastEmptyFlipCountBmi2_Pole : LastEmptyFlipCount_Pole;
