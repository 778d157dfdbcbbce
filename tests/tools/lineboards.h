// Positions for the tests of the per-square families of tools/generated/:
// random discs at every density, whole rows empty or full, runs of one
// colour along a line closed by the other colour, by an empty square or by
// the edge (so runs cross from row 3 into row 4 and end on squares 31 and
// 63), and full boards. Boards only, no side to move: the families are tried
// for both colours on every square.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "tests/support/refboard.h"

inline RefBoard LineBoard(std::mt19937& rng) {
  std::uniform_real_distribution<double> u(0, 1);
  const auto pick = [&rng](int n) { return static_cast<int>(rng() % n); };
  RefBoard b;
  switch (pick(4)) {
    case 0:
      b = RandomDiscs(rng, u(rng));
      break;
    case 1:
      // Every row (one byte of a square set) empty, full, or mixed.
      b = RandomDiscs(rng, u(rng));
      for (int r = 0; r < 8; ++r) {
        const int kind = pick(3);
        for (int c = 0; c < 8 && kind < 2; ++c) b.cell[r][c] = kind == 0 ? 0 : 1 + pick(2);
      }
      break;
    case 2:
      // Runs: from a square, k discs of one colour, then the other colour,
      // nothing or the same colour again.
      b = RandomDiscs(rng, 0.3 + 0.7 * u(rng));
      for (int n = 1 + pick(4); n > 0; --n) {
        const int r0 = pick(8), c0 = pick(8), drow = pick(3) - 1, dcol = pick(3) - 1;
        if (drow == 0 && dcol == 0) continue;
        const int colour = 1 + pick(2), k = 1 + pick(7), end = pick(3);
        int r = r0 + drow, c = c0 + dcol;
        for (int i = 0; i < k && r >= 0 && r < 8 && c >= 0 && c < 8; ++i, r += drow, c += dcol)
          b.cell[r][c] = colour;
        if (r >= 0 && r < 8 && c >= 0 && c < 8)
          b.cell[r][c] = end == 0 ? 3 - colour : end == 1 ? 0 : colour;
      }
      break;
    default:
      b = RandomDiscs(rng, 0);
      break;
  }
  return b;
}

// Hand-made boards: the empty board, the standard start, and full-length runs
// to the far edge through the word split and onto squares 31 and 63.
inline std::vector<RefBoard> HandBoards() {
  std::vector<RefBoard> boards;
  const auto runs = [](std::initializer_list<int> white, std::initializer_list<int> black) {
    RefBoard b;
    for (int s : white) b.cell[s >> 3][s & 7] = 2;
    for (int s : black) b.cell[s >> 3][s & 7] = 1;
    return b;
  };
  boards.push_back(RefBoard{});
  boards.push_back(RefBoard::Start());
  // From square 0: along its column word by word to 56, along the diagonal to 63.
  boards.push_back(runs({8, 16, 24, 32, 40, 48}, {56}));
  boards.push_back(runs({9, 18, 27, 36, 45, 54}, {63}));
  // The same runs reaching the edge without a closing disc, and closed too
  // late (seven discs).
  boards.push_back(runs({8, 16, 24, 32, 40, 48, 56}, {}));
  boards.push_back(runs({9, 18, 27, 36, 45, 54, 63}, {}));
  // Along rows 3 and 7 onto squares 31 and 63, from both ends.
  boards.push_back(runs({25, 26, 27, 28, 29, 30}, {24, 31}));
  boards.push_back(runs({57, 58, 59, 60, 61, 62}, {56, 63}));
  // Column 7 from square 7 down to 63, and up from 63 to 7.
  boards.push_back(runs({15, 23, 31, 39, 47, 55}, {7, 63}));
  // Every square of one colour but one row or one column of the other.
  RefBoard full = runs({}, {});
  for (int s = 0; s < 64; ++s) full.cell[s >> 3][s & 7] = (s >> 3) == 3 || (s & 7) == 4 ? 2 : 1;
  boards.push_back(full);
  return boards;
}

// A run along one line from a square, drawn over random discs: for every
// square, direction, colour and run length 1..7 a board for each end of the
// run: closed by the other colour; an empty square and then the other
// colour; an empty square and random discs; random discs. The square itself
// is left as drawn, empty or not.
struct RunCase {
  RefBoard board;
  int square;
};
inline std::vector<RunCase> RunBoards(uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0, 1);
  const auto on = [](int r, int c) { return r >= 0 && r < 8 && c >= 0 && c < 8; };
  std::vector<RunCase> cases;
  for (int square = 0; square < 64; ++square) {
    const int r0 = square >> 3, c0 = square & 7;
    for (int drow = -1; drow <= 1; ++drow)
      for (int dcol = -1; dcol <= 1; ++dcol) {
        if (drow == 0 && dcol == 0) continue;
        for (int colour = 1; colour <= 2; ++colour)
          for (int k = 1; k <= 7 && on(r0 + k * drow, c0 + k * dcol); ++k) {
            // The square after the run and the one after that.
            const int r1 = r0 + (k + 1) * drow, c1 = c0 + (k + 1) * dcol;
            const int r2 = r1 + drow, c2 = c1 + dcol;
            for (int end = 0; end < 4; ++end) {
              RefBoard b = RandomDiscs(rng, u(rng));
              for (int i = 1; i <= k; ++i) b.cell[r0 + i * drow][c0 + i * dcol] = colour;
              if (end < 3 && on(r1, c1)) b.cell[r1][c1] = end == 0 ? 3 - colour : 0;
              if (end == 1 && on(r2, c2)) b.cell[r2][c2] = 3 - colour;
              cases.push_back({b, square});
            }
          }
      }
  }
  return cases;
}

// The boards the family tests run on: the hand-made ones and `count` random ones.
inline std::vector<RefBoard> FamilyBoards(int count, uint32_t seed) {
  std::vector<RefBoard> boards = HandBoards();
  std::mt19937 rng(seed);
  while (static_cast<int>(boards.size()) < count) boards.push_back(LineBoard(rng));
  return boards;
}
