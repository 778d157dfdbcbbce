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

// Runs of opponent discs in one direction from the mover's discs, closed by
// an empty square. `inner` is the opponent masked against wrapping from one
// byte into the next where the step moves along a byte.
inline uint64_t MovesUp(uint64_t my, uint64_t inner, uint64_t empty, int step) {
  uint64_t run = inner & (my << step);
  run |= inner & (run << step);
  run |= inner & (run << step);
  run |= inner & (run << step);
  run |= inner & (run << step);
  run |= inner & (run << step);
  return empty & (run << step);
}

inline uint64_t MovesDown(uint64_t my, uint64_t inner, uint64_t empty, int step) {
  uint64_t run = inner & (my >> step);
  run |= inner & (run >> step);
  run |= inner & (run >> step);
  run |= inner & (run >> step);
  run |= inner & (run >> step);
  run |= inner & (run >> step);
  return empty & (run >> step);
}

// The empty squares on which the side with `my` turns at least one disc.
inline uint64_t LegalMoveSet(uint64_t my, uint64_t opp) {
  const uint64_t empty = ~(my | opp);
  const uint64_t inner = opp & 0x7e7e7e7e7e7e7e7eULL;
  return MovesUp(my, inner, empty, 1) | MovesDown(my, inner, empty, 1) |
         MovesUp(my, opp, empty, 8) | MovesDown(my, opp, empty, 8) | MovesUp(my, inner, empty, 7) |
         MovesDown(my, inner, empty, 7) | MovesUp(my, inner, empty, 9) |
         MovesDown(my, inner, empty, 9);
}

// Black's and White's squares of the file words m_r[first .. first + 3], one
// byte per file. Each 16-bit lane holds a file's 2-bit fields; Black's bit is
// the field's low bit, White's the high bit, and code 3 counts for neither.
inline void FourFiles(int first, uint32_t* black, uint32_t* white) {
  const uint64_t w = static_cast<uint64_t>(m_r[first] & 0xffff) |
                     static_cast<uint64_t>(m_r[first + 1] & 0xffff) << 16 |
                     static_cast<uint64_t>(m_r[first + 2] & 0xffff) << 32 |
                     static_cast<uint64_t>(m_r[first + 3] & 0xffff) << 48;
  const uint64_t lo = w & 0x5555555555555555ULL;
  const uint64_t hi = (w >> 1) & 0x5555555555555555ULL;
  auto squeeze = [](uint64_t x) {  // every other bit of each lane into its low byte
    x = (x | (x >> 1)) & 0x3333333333333333ULL;
    x = (x | (x >> 2)) & 0x0f0f0f0f0f0f0f0fULL;
    x = (x | (x >> 4)) & 0x00ff00ff00ff00ffULL;
    x = (x | (x >> 8)) & 0x0000ffff0000ffffULL;
    x = (x | (x >> 16)) & 0x00000000ffffffffULL;
    return static_cast<uint32_t>(x);
  };
  *black = squeeze(lo & ~hi);
  *white = squeeze(hi & ~lo);
}

// Black's and White's discs of the position on the file words, as 64-bit sets.
inline void LineWordsToBitboards(uint64_t* black, uint64_t* white) {
  uint32_t bl, wl, bh, wh;
  FourFiles(1, &bl, &wl);
  FourFiles(5, &bh, &wh);
  *black = JoinWords(bh, bl);
  *white = JoinWords(wh, wl);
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
