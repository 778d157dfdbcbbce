// A plain, obviously correct Reversi board for tests: an 8x8 array walked
// direction by direction. It is the oracle the engine's fast code is checked
// against (legal moves, flips, final scores, brute-force solving), and it
// loads its position into the engine's process-wide state.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

struct RefBoard {
  // cell[x - 1][y - 1]: 0 empty, 1 Black, 2 White (the engine's codes).
  int cell[8][8] = {};
  int side = 0;  // 0 Black to move, 1 White

  static RefBoard Start();

  int Own() const { return side + 1; }
  int Opp() const { return 2 - side; }
  int Empties() const;
  int Count(int code) const;

  // Discs a move of `code` on (xm, ym) would turn; 0 when illegal or occupied.
  int FlipCount(int xm, int ym, int code) const;
  bool IsLegal(int xm, int ym) const { return FlipCount(xm, ym, Own()) > 0; }
  // Legal moves of the side to move as (xm, ym) pairs in square-number order.
  std::vector<std::pair<int, int>> Moves() const;
  bool HasMove() const { return !Moves().empty(); }
  // Plays a legal move (turns discs, switches side); returns discs turned.
  int Play(int xm, int ym);
  void Pass() { side = 1 - side; }
  bool GameOver() const;

  // Final score for the side to move, empties to the winner.
  int FinalScore() const;
  // Exact score by plain negamax to the end of the game (no pruning).
  int Negamax() const;

  // Bitboards in the engine's layout: bit 8*(x-1)+(y-1).
  uint64_t Bits(int code) const;
  static uint32_t High(uint64_t b) { return static_cast<uint32_t>(b >> 32); }
  static uint32_t Low(uint64_t b) { return static_cast<uint32_t>(b); }

  // Writes this position into the engine's line words, counts, side to move
  // and empty list.
  void Load() const;
  // Reads the engine's current position (from m_r and m_naradeB).
  static RefBoard FromEngine();

  bool operator==(const RefBoard& o) const;
};

// A position reached by random legal play from the start, stopped at `empties`
// empty squares (or earlier when the game ends). Passes are played as needed.
RefBoard RandomGamePosition(std::mt19937& rng, int empties);

// Random disjoint discs: each square empty, Black or White with the given odds.
RefBoard RandomDiscs(std::mt19937& rng, double emptyShare);
