/*
 * One shared state feeds every draw.
 */
#include "engine/random.h"

#include <cstdint>

namespace {
uint32_t g_state = 1;
}

void SeedRandom(unsigned seed) { g_state = seed; }

int NextRandom() {
  g_state = g_state * 214013u + 2531011u;
  return static_cast<int>((g_state >> 16) & 0x7fff);
}

int RandomIndex(int n) {
  // Only a draw of 32767 reaches n, hence the clamp.
  const int i = n * NextRandom() / kRandMax;
  return i < n - 1 ? i : n - 1;
}
