// Bitboard primitives shared by the endgame solvers and the move ordering: the
// legal-move set and mobility counts on two-word square sets, and a population
// count. Every operation takes the side to move's words before the opponent's
// and, within a side, the high word (squares 32..63) before the low word.
#pragma once

#include <cstdint>

#include "engine/board.h"

// Set bits of a 64-bit word; straight-line code on machines without the
// instruction (the library fallback is a call).
inline int PopCount64(uint64_t x) {
#if defined(__POPCNT__)
  return __builtin_popcountll(x);
#else
  x -= (x >> 1) & 0x5555555555555555ULL;
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
  return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
#endif
}

inline uint64_t JoinWords(uint32_t high, uint32_t low) {
  return (static_cast<uint64_t>(high) << 32) | low;
}

// Empty squares on which the side to move turns at least one disc.
SquareSet GetLegalMovesMask(uint32_t mybits_high, uint32_t mybits_low, uint32_t oppbits_high,
                            uint32_t oppbits_low);

// Legal squares of the side to move, a corner counting twice.
int CountMobility(uint32_t mybits_high, uint32_t mybits_low, uint32_t oppbits_high,
                  uint32_t oppbits_low);

// 128 times CountMobility.
int CountMobilityScaled(uint32_t mybits_high, uint32_t mybits_low, uint32_t oppbits_high,
                        uint32_t oppbits_low);
