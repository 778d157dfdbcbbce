// Helpers of the exact-solver tests: positions as the solver takes them, the
// reference scores computed on the plain board, a snapshot of the position
// state the solver must leave as it found it, and position generators that
// reach passes and wipe-outs often.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bitboard.h"
#include "engine/board.h"
#include "engine/logika.h"
#include "tests/support/refboard.h"

// The parts written one after the other, for failure messages.
template <typename... Parts>
std::string Text(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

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

// The same brute force on a plain array with moves made and taken back in
// place: 64 cells in square order (0 empty, 1 Black, 2 White), scanned
// direction by direction. Much faster than copying reference boards.
struct PlainBoard {
  int8_t cell[64];
  int empty[64];  // the empty squares at the start; occupied ones are skipped
  int emptyCount = 0;

  explicit PlainBoard(const RefBoard& b) {
    for (int s = 0; s < 64; ++s) {
      cell[s] = static_cast<int8_t>(b.cell[s >> 3][s & 7]);
      if (cell[s] == 0) empty[emptyCount++] = s;
    }
  }

  static constexpr int kDx[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
  static constexpr int kDy[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

  // Discs `own` would turn on empty square s in direction d.
  int Run(int s, int own, int d) const {
    int x = (s >> 3) + kDx[d], y = (s & 7) + kDy[d], run = 0;
    while (x >= 0 && x < 8 && y >= 0 && y < 8 && cell[8 * x + y] == 3 - own)
      x += kDx[d], y += kDy[d], ++run;
    return run && x >= 0 && x < 8 && y >= 0 && y < 8 && cell[8 * x + y] == own ? run : 0;
  }
  bool CanPlay(int s, int own) const {
    for (int d = 0; d < 8; ++d)
      if (Run(s, own, d)) return true;
    return false;
  }
  int Mobility(int own) const {
    int n = 0;
    for (int i = 0; i < emptyCount; ++i) n += cell[empty[i]] == 0 && CanPlay(empty[i], own);
    return n;
  }

  // Plays `own` on empty square s: turns the discs, records them in `turned`
  // and returns how many (0 leaves the board as it was).
  int Play(int s, int own, int* turned) {
    int n = 0;
    for (int d = 0; d < 8; ++d) {
      const int run = Run(s, own, d);
      for (int k = 1; k <= run; ++k) {
        const int t = s + k * (8 * kDx[d] + kDy[d]);
        cell[t] = static_cast<int8_t>(own);
        turned[n++] = t;
      }
    }
    if (n) cell[s] = static_cast<int8_t>(own);
    return n;
  }
  void TakeBack(int s, int own, const int* turned, int n) {
    cell[s] = 0;
    for (int i = 0; i < n; ++i) cell[turned[i]] = static_cast<int8_t>(3 - own);
  }

  // Score for `own` to move, who holds `mine` discs against `theirs`: with
  // `prune` a fail-soft alpha-beta (fewest replies first near the root),
  // without it every move to the end in square order.
  int Search(int own, int mine, int theirs, int empties, bool passed, bool wipeout, bool prune,
             int alpha, int beta) {
    if (wipeout) {
      if (mine == 0) return -(64 + empties);
      if (theirs == 0) return 64 + empties;
    }
    int moves[64], keys[64], count = 0;
    for (int i = 0; i < emptyCount; ++i) {
      const int s = empty[i];
      if (cell[s] || !CanPlay(s, own)) continue;
      int key = 0;
      if (prune && empties >= 7) {
        int turned[24];
        const int n = Play(s, own, turned);
        key = Mobility(3 - own);
        TakeBack(s, own, turned, n);
      }
      int j = count++;
      for (; j > 0 && keys[j - 1] > key; --j) moves[j] = moves[j - 1], keys[j] = keys[j - 1];
      moves[j] = s;
      keys[j] = key;
    }
    if (count == 0) {
      if (passed) {
        const int d = mine - theirs;
        return d > 0 ? d + empties : d < 0 ? d - empties : 0;
      }
      return -Search(3 - own, theirs, mine, empties, true, wipeout, prune, -beta, -alpha);
    }
    int best = -1000;
    for (int i = 0; i < count; ++i) {
      int turned[24];
      const int n = Play(moves[i], own, turned);
      const int v = prune ? -Search(3 - own, theirs - n, mine + n + 1, empties - 1, false, wipeout,
                                    true, -beta, -std::max(alpha, best))
                          : -Search(3 - own, theirs - n, mine + n + 1, empties - 1, false, wipeout,
                                    false, 0, 0);
      TakeBack(moves[i], own, turned, n);
      best = std::max(best, v);
      if (prune && best >= beta) break;
    }
    return best;
  }
};

// Plain negamax on the array board (every move searched to the end).
inline int PlainNegamax(const RefBoard& b, bool wipeout) {
  PlainBoard p(b);
  return p.Search(b.Own(), b.Count(b.Own()), b.Count(b.Opp()), b.Empties(), false, wipeout, false,
                  0, 0);
}

// Textbook alpha-beta on the array board, full window: exact.
inline int PlainAlphaBeta(const RefBoard& b, bool wipeout) {
  PlainBoard p(b);
  return p.Search(b.Own(), b.Count(b.Own()), b.Count(b.Opp()), b.Empties(), false, wipeout, true,
                  -1000, 1000);
}

// The reference score: plain negamax up to 8 empty squares, beyond that the
// alpha-beta (checked against it in the tests).
inline int RefExact(const RefBoard& b, bool wipeout) {
  return b.Empties() <= 8 ? PlainNegamax(b, wipeout) : PlainAlphaBeta(b, wipeout);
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

// Positions of random games in which the side to move must pass while the
// other side can move, by empties count (index 0..60). Half the moves squeeze
// the opponent (fewest replies), which makes passes far more common.
inline std::vector<std::vector<RefBoard>> PassPositions(std::mt19937& rng, int games) {
  std::vector<std::vector<RefBoard>> byEmpties(61);
  for (int g = 0; g < games; ++g) {
    RefBoard b = RefBoard::Start();
    for (;;) {
      auto moves = b.Moves();
      if (moves.empty()) {
        RefBoard other = b;
        other.Pass();
        moves = other.Moves();
        if (moves.empty()) break;
        byEmpties[b.Empties()].push_back(b);
        b = other;
      }
      auto pick = moves[rng() % moves.size()];
      if (rng() & 1) {
        size_t fewest = 99;
        for (const auto& m : moves) {
          RefBoard child = b;
          child.Play(m.first, m.second);
          const size_t replies = child.Moves().size();
          if (replies < fewest) fewest = replies, pick = m;
        }
      }
      b.Play(pick.first, pick.second);
    }
  }
  return byEmpties;
}

// Positions built around a last move on an empty centre square that turns
// every disc of its eight lines, 19, more than any other square can: the
// two-empties cut-offs must allow for it.
inline std::vector<RefBoard> LongCentreRuns(std::mt19937& rng, int count) {
  std::vector<RefBoard> boards;
  const int centre[4] = {27, 28, 35, 36};
  while (static_cast<int>(boards.size()) < count) {
    const int c = centre[rng() % 4];
    const int mover = 1 + static_cast<int>(rng() % 2);  // the side that closes the runs
    RefBoard b;
    bool onRay[64] = {};
    for (int s = 0; s < 64; ++s) b.cell[s >> 3][s & 7] = 1 + static_cast<int>(rng() % 2);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        int x = (c >> 3) + dx, y = (c & 7) + dy;
        while (x + dx >= 0 && x + dx < 8 && y + dy >= 0 && y + dy < 8) {
          b.cell[x][y] = 3 - mover;
          onRay[8 * x + y] = true;
          x += dx, y += dy;
        }
        b.cell[x][y] = mover;
        onRay[8 * x + y] = true;
      }
    b.cell[c >> 3][c & 7] = 0;
    // One to four more empty squares off the runs.
    const int extra = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < extra;) {
      const int s = static_cast<int>(rng() % 64);
      if (s == c || onRay[s] || b.cell[s >> 3][s & 7] == 0) continue;
      b.cell[s >> 3][s & 7] = 0;
      ++k;
    }
    b.side = static_cast<int>(rng() % 2);
    if (b.FlipCount(c >> 3, c & 7, mover) != 19) continue;
    boards.push_back(b);
  }
  return boards;
}
