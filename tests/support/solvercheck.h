// Helpers of the exact-solver tests: positions as the solver takes them, the
// reference scores computed on the plain board, a snapshot of the position
// state the solver must leave as it found it, and position generators that
// reach passes and wipe-outs often.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/bitboard.h"
#include "engine/board.h"
#include "engine/logika.h"
#include "tests/support/refboard.h"

// Exact score by plain negamax on the reference board, no pruning. With
// wipe-out scoring a side left without discs scores -(64 + empties).
inline int RefScore(const RefBoard& b, bool wipeout) {
  if (wipeout) {
    if (b.Count(b.Own()) == 0) return -(64 + b.Empties());
    if (b.Count(b.Opp()) == 0) return 64 + b.Empties();
  }
  const auto moves = b.Moves();
  if (moves.empty()) {
    RefBoard other = b;
    other.Pass();
    if (!other.HasMove()) return b.FinalScore();
    return -RefScore(other, wipeout);
  }
  int best = -1000;
  for (const auto& [x, y] : moves) {
    RefBoard child = b;
    child.Play(x, y);
    best = std::max(best, -RefScore(child, wipeout));
  }
  return best;
}

// The same score by textbook alpha-beta on the reference board (its own move
// generator); exact whenever it lands strictly inside the window. Used where
// the plain negamax is too slow, after both are checked against each other.
inline int RefAlphaBeta(const RefBoard& b, bool wipeout, int alpha, int beta) {
  if (wipeout) {
    if (b.Count(b.Own()) == 0) return -(64 + b.Empties());
    if (b.Count(b.Opp()) == 0) return 64 + b.Empties();
  }
  const auto moves = b.Moves();
  if (moves.empty()) {
    RefBoard other = b;
    other.Pass();
    if (!other.HasMove()) return b.FinalScore();
    return -RefAlphaBeta(other, wipeout, -beta, -alpha);
  }
  int best = -1000;
  for (const auto& [x, y] : moves) {
    RefBoard child = b;
    child.Play(x, y);
    best = std::max(best, -RefAlphaBeta(child, wipeout, -beta, -std::max(alpha, best)));
    if (best >= beta) break;
  }
  return best;
}

inline int RefExact(const RefBoard& b, bool wipeout) {
  return b.Empties() <= 9 ? RefScore(b, wipeout) : RefAlphaBeta(b, wipeout, -1000, 1000);
}

// A position in the solver's terms.
struct SolverPosition {
  RefBoard board;
  uint32_t mh, ml, oh, ol;
  int diff, empties;

  explicit SolverPosition(const RefBoard& b) : board(b) {
    const uint64_t my = b.Bits(b.Own()), opp = b.Bits(b.Opp());
    mh = RefBoard::High(my);
    ml = RefBoard::Low(my);
    oh = RefBoard::High(opp);
    ol = RefBoard::Low(opp);
    diff = PopCount64(my) - PopCount64(opp);
    empties = b.Empties();
  }
  // Puts the position on the engine's board, empty list included.
  void Load() const { board.Load(); }
  uint64_t My() const { return JoinWords(mh, ml); }
  uint64_t Opp() const { return JoinWords(oh, ol); }
};

// SolveEndgame on a loaded position.
inline int Solve(const SolverPosition& p, int alfa, int beta, unsigned char* bestPole = nullptr,
                 int hint = 0) {
  unsigned char none = 0;
  return theEngine.SolveEndgame(alfa, beta, 0, bestPole ? bestPole : &none, hint, p.mh, p.ml, p.oh,
                                p.ol, p.diff, p.empties);
}

// Everything of the position that a solver call must leave as it was.
struct PositionState {
  int next[65], prev[65];
  int r[10], cols[10], diags[17], antiDiags[17];
  int side, empties, white;
  SquareSet bb0, bb1;

  static PositionState Take() {
    PositionState s;
    std::memcpy(s.next, m_prazdnedalsi, sizeof s.next);
    std::memcpy(s.prev, m_emptyPrev, sizeof s.prev);
    std::memcpy(s.r, m_r, sizeof s.r);
    std::memcpy(s.cols, m_cols, sizeof s.cols);
    std::memcpy(s.diags, m_diags, sizeof s.diags);
    std::memcpy(s.antiDiags, m_antiDiags, sizeof s.antiDiags);
    s.side = m_naradeB;
    s.empties = m_cislotahu;
    s.white = m_pocetB;
    s.bb0 = m_bb0;
    s.bb1 = m_bb1;
    return s;
  }
  bool operator==(const PositionState& o) const {
    return std::memcmp(next, o.next, sizeof next) == 0 &&
           std::memcmp(prev, o.prev, sizeof prev) == 0 && std::memcmp(r, o.r, sizeof r) == 0 &&
           std::memcmp(cols, o.cols, sizeof cols) == 0 &&
           std::memcmp(diags, o.diags, sizeof diags) == 0 &&
           std::memcmp(antiDiags, o.antiDiags, sizeof antiDiags) == 0 && side == o.side &&
           empties == o.empties && white == o.white && bb0.high == o.bb0.high &&
           bb0.low == o.bb0.low && bb1.high == o.bb1.high && bb1.low == o.bb1.low;
  }
};

// The empty list from its head, in order.
inline std::vector<int> EmptyListOrder() {
  std::vector<int> order;
  for (int p = m_prazdnedalsi[0]; p && order.size() < 65; p = m_prazdnedalsi[p]) order.push_back(p);
  return order;
}

// A random position with `empties` empty squares (never the centre) in which
// one side holds only a few discs, so that passes and wipe-outs are common.
inline RefBoard LopsidedPosition(std::mt19937& rng, int empties) {
  RefBoard b;
  std::vector<int> squares;
  for (int s = 0; s < 64; ++s)
    if (s != 27 && s != 28 && s != 35 && s != 36) squares.push_back(s);
  std::shuffle(squares.begin(), squares.end(), rng);
  const int few = 1 + static_cast<int>(rng() % 5);
  const int majority = 1 + static_cast<int>(rng() & 1);
  for (int s = 0; s < 64; ++s) b.cell[s >> 3][s & 7] = majority;
  for (int i = 0; i < empties; ++i) b.cell[squares[i] >> 3][squares[i] & 7] = 0;
  for (int i = empties; i < empties + few; ++i)
    b.cell[squares[i] >> 3][squares[i] & 7] = 3 - majority;
  b.side = static_cast<int>(rng() & 1);
  return b;
}

// A random-game position at `empties` empty squares in which the side to move
// must pass (the other side can move), or the plain random-game position when
// none turns up in a few tries.
inline RefBoard PassPosition(std::mt19937& rng, int empties) {
  RefBoard last;
  for (int tries = 0; tries < 200; ++tries) {
    last = RandomGamePosition(rng, empties);
    if (last.Empties() != empties || last.HasMove()) continue;
    RefBoard other = last;
    other.Pass();
    if (other.HasMove()) return last;
  }
  return last;
}
