// The run-time library's linear congruential generator, reproduced exactly so
// that the hash keys and every seeded sequence are the same on every platform:
// state = state * 214013 + 2531011, result bits 16..30 (0..32767).
#pragma once

constexpr int kRandMax = 32767;

void SeedRandom(unsigned seed);
int NextRandom();

// Index n * rand() / 32767 limited to n - 1: the engine's uniform choice among
// n candidates.
int RandomIndex(int n);
