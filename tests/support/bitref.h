// A second plain solver for tests that need exact scores of positions with
// 12 to 16 empty squares, where the 8x8 reference board is too slow: 64-bit
// boards in the engine's square numbering (bit 8 * (x - 1) + (y - 1)), moves
// found by shifting rays, flips walked square by square, and alpha-beta
// without a table, fewest-replies-first far from the end. Its tests check it against
// RefBoard's negamax.
#pragma once

#include <algorithm>
#include <cstdint>

#include "tests/support/refboard.h"

struct BitRef {
  uint64_t own, opp;  // side to move, the other side

  static BitRef From(const RefBoard& b) { return {b.Bits(b.Own()), b.Bits(b.Opp())}; }

  // Shifting by 8 steps x, by 1 steps y; a step in y must not wrap into the
  // next file, so those rays run only through y = 2..7.
  static uint64_t Shift(uint64_t b, int d) { return d > 0 ? b << d : b >> -d; }
  static constexpr int kDirs[8] = {1, -1, 8, -8, 9, -9, 7, -7};
  static uint64_t RayMask(int d) { return d == 8 || d == -8 ? ~0ULL : 0x7E7E7E7E7E7E7E7EULL; }

  uint64_t Moves() const {
    uint64_t moves = 0;
    for (const int d : kDirs) {
      const uint64_t m = opp & RayMask(d);
      uint64_t t = m & Shift(own, d);
      for (int k = 0; k < 5; ++k) t |= m & Shift(t, d);
      moves |= Shift(t, d);
    }
    return moves & ~(own | opp);
  }

  uint64_t Flips(int sq) const {
    uint64_t flips = 0;
    const int x0 = sq >> 3, y0 = sq & 7;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        uint64_t run = 0;
        int x = x0 + dx, y = y0 + dy;
        while (x >= 0 && x < 8 && y >= 0 && y < 8 && (opp >> (8 * x + y) & 1)) {
          run |= 1ULL << (8 * x + y);
          x += dx;
          y += dy;
        }
        if (run && x >= 0 && x < 8 && y >= 0 && y < 8 && (own >> (8 * x + y) & 1)) flips |= run;
      }
    return flips;
  }

  // The position after the move on sq, the opponent to move.
  BitRef Play(int sq) const {
    const uint64_t f = Flips(sq);
    return {opp & ~f, own | f | (1ULL << sq)};
  }

  // Final score with the empty squares credited to the winner.
  int FinalScore() const {
    const int d = __builtin_popcountll(own) - __builtin_popcountll(opp);
    const int e = 64 - __builtin_popcountll(own | opp);
    return d > 0 ? d + e : d < 0 ? d - e : 0;
  }

  // Fail-soft alpha-beta: exact when the result lies strictly inside the
  // window, else a bound on the same side.
  int Search(int alpha, int beta, bool passed = false) const {
    uint64_t moves = Moves();
    if (moves == 0) {
      if (passed) return FinalScore();
      return -BitRef{opp, own}.Search(-beta, -alpha, true);
    }
    // Far from the end, moves that leave the opponent fewest replies go
    // first (the order changes only the work, never the value).
    BitRef children[32];
    int n = 0;
    for (; moves; moves &= moves - 1) children[n++] = Play(__builtin_ctzll(moves));
    if (64 - __builtin_popcountll(own | opp) > 7)
      std::stable_sort(children, children + n, [](const BitRef& a, const BitRef& b) {
        return __builtin_popcountll(a.Moves()) < __builtin_popcountll(b.Moves());
      });
    int best = -1000;
    for (int i = 0; i < n; ++i) {
      const int v = -children[i].Search(-beta, -std::max(alpha, best));
      if (v > best) best = v;
      if (best >= beta) break;
    }
    return best;
  }
};

// The exact score of b for the side to move.
inline int BitRefScore(const RefBoard& b) { return BitRef::From(b).Search(-65, 65); }

// Whether b's exact score is v: a window of one point either side proves it.
inline bool BitRefScoreIs(const RefBoard& b, int v) {
  return BitRef::From(b).Search(v - 1, v + 1) == v;
}
