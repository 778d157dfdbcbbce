// Positions that put every run length on every line through every square:
// the cases the per-square families' tests run besides random boards.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

// The mover's and the opponent's discs and the square to play, which both
// leave empty.
struct SquareCase {
  uint64_t my;
  uint64_t opp;
  int square;
};

// For every square and each of its eight directions, runs of 1, 2, ...
// opponent discs from the square, each closed by the mover's disc, broken by
// an empty square (unless `full`), or reaching the board's edge; the rest of
// the board random. With `full` the square played is the only empty one.
inline std::vector<SquareCase> LineCases(std::mt19937_64& rng, bool full) {
  std::vector<SquareCase> cases;
  std::uniform_real_distribution<double> u(0, 1);
  for (int square = 0; square < 64; ++square) {
    const int r0 = square >> 3, c0 = square & 7;
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        if (dr == 0 && dc == 0) continue;
        int room = 0;  // squares from the square to the edge
        while (room < 7) {
          const int r = r0 + (room + 1) * dr, c = c0 + (room + 1) * dc;
          if (r < 0 || r > 7 || c < 0 || c > 7) break;
          ++room;
        }
        for (int run = 1; run <= room; ++run) {
          for (int ending = 0; ending < (run < room ? 2 : 1); ++ending) {
            if (full && ending == 1) continue;
            // Random background with its own densities.
            const double empty = full ? 0 : 0.4 * u(rng), mine = u(rng);
            SquareCase k{0, 0, square};
            for (int b = 0; b < 64; ++b) {
              if (b == square || u(rng) < empty) continue;
              (u(rng) < mine ? k.my : k.opp) |= uint64_t{1} << b;
            }
            for (int j = 1; j <= run + 1 && j <= room; ++j) {
              const uint64_t bit = uint64_t{1} << (8 * (r0 + j * dr) + c0 + j * dc);
              k.my &= ~bit;
              k.opp &= ~bit;
              if (j <= run)
                k.opp |= bit;
              else if (ending == 0)
                k.my |= bit;
            }
            cases.push_back(k);
          }
        }
      }
    }
  }
  return cases;
}
