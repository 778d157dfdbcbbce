// The exact endgame solver's entry point and its solvers for the last squares.
// Positions are two-word bitboards (side to move first) with the process-wide
// empty list; every move is made through the per-square flip functions, the
// square unlinked from the list while its child is searched. Scores are final
// disc differences for the side to move, fail-hard in the window (alfa, beta).
//
// The member functions are thin entries; the recursion below them runs on
// 64-bit sets with the pass flag as a template argument, so that every
// argument of these innermost calls travels in a register.
#include "engine/endgame.h"

#include <algorithm>
#include <array>

#include "engine/flips.h"
#include "engine/logika.h"

namespace {

inline uint32_t High(uint64_t b) { return static_cast<uint32_t>(b >> 32); }
inline uint32_t Low(uint64_t b) { return static_cast<uint32_t>(b); }

// The most discs a move on `square` can turn: every disc of its eight lines
// but the one at the far end. 18 on a corner, 19 on a centre square.
constexpr int MaxFlips(int square) {
  int n = 0;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      int run = 0;
      for (int x = (square >> 3) + dx, y = (square & 7) + dy; x >= 0 && x < 8 && y >= 0 && y < 8;
           x += dx, y += dy)
        ++run;
      if (run > 1) n += run - 1;
    }
  return n;
}

// How far outside the window the difference after the first of the last two
// moves may lie before the reply on the last square q can no longer bring the
// score back: twice the most that q can turn, and never less than 36.
const std::array<int8_t, 65> kLastTwoCutMargin = [] {
  std::array<int8_t, 65> margin{};
  for (int pole = 1; pole <= 64; ++pole)
    margin[pole] = static_cast<int8_t>(std::max(36, 2 * MaxFlips(PoleToSquare[pole - 1])));
  return margin;
}();

// Score of the line in which the mover has just played, leaving difference d
// (odd: 63 discs) and one empty square q: the opponent takes q if it can,
// else the mover, else it goes to the winner. `nodes` counts the replies.
inline int LastSquareScore(int d, int beta, int q, uint64_t opp, uint64_t my, int wipeoutScoring,
                           int64_t& nodes) {
  ++nodes;
  const int g = g_lastEmptyFlipCounts[q](High(opp), Low(opp));
  if (g > 0) {
    ++nodes;
    return d - 2 * g - 1;
  }
  if (d > beta) return beta;
  ++nodes;
  const int h = g_lastEmptyFlipCounts[q](High(my), Low(my));
  if (h > 0) {
    ++nodes;
    return d + 2 * h + 1;
  }
  // The opponent without a disc and one square left: a wipe-out, worth one
  // more than the full-board one under wipe-out scoring.
  if (d == 63 && wipeoutScoring) return 65;
  return d > 0 ? d + 1 : d - 1;
}

// The last two empty squares come in list order as p1 and p2; the list
// itself is not read.
template <int kPassed>
int LastTwo(CLogika& e, int alfa, int beta, uint64_t my, uint64_t opp, int diff, int p1, int p2) {
  ++e.m_pocetpozic;
  const int cut = SolverEntryRules(e.m_wipeoutScoring, alfa, &beta, my, opp, diff, 2);
  if (cut != kSolverSearch) return cut;

  int maxvysl = alfa;
  int jdehrat = 0;
  uint64_t after;
  int f = PlayOnBitboards(p1, my, opp, &after);
  if (f > 0) {
    jdehrat = 1;
    const int d = diff + 2 * f + 1;
    const int margin = kLastTwoCutMargin[p2];
    if (d > beta + margin) return beta;
    if (d >= maxvysl - margin) {
      const int s =
          LastSquareScore(d, beta, p2, opp & ~after, after, e.m_wipeoutScoring, e.m_pocetpozic);
      if (s > maxvysl) {
        if (s >= beta) return beta;
        maxvysl = s;
      }
    }
  }
  f = PlayOnBitboards(p2, my, opp, &after);
  if (f > 0) {
    const int d = diff + 2 * f + 1;
    const int margin = kLastTwoCutMargin[p1];
    if (d > beta + margin) return beta;
    if (d < maxvysl - margin) return maxvysl;
    const int s =
        LastSquareScore(d, beta, p1, opp & ~after, after, e.m_wipeoutScoring, e.m_pocetpozic);
    return s > maxvysl ? s : maxvysl;
  }
  if (jdehrat) return maxvysl;
  if (kPassed) return GameEndScore(diff, 2);
  return -LastTwo<1>(e, -beta, -alfa, opp, my, -diff, p1, p2);
}

template <int kPassed>
int LastThree(CLogika& e, int alfa, int beta, uint64_t my, uint64_t opp, int diff) {
  ++e.m_pocetpozic;
  const int cut = SolverEntryRules(e.m_wipeoutScoring, alfa, &beta, my, opp, diff, 3);
  if (cut != kSolverSearch) return cut;

  // The three squares in list order; each child gets the other two in the
  // order that the list would hold them with its square unlinked.
  const int a = m_prazdnedalsi[0], b = m_prazdnedalsi[a], c = m_prazdnedalsi[b];
  int maxvysl = alfa;
  int jdehrat = 0;
  // The move on `pole`: true when it cuts the node off.
  auto move = [&](int pole, int q1, int q2) __attribute__((always_inline)) {
    uint64_t after;
    const int f = PlayOnBitboards(pole, my, opp, &after);
    if (f == 0) return false;
    jdehrat = 1;
    const int vysledek =
        -LastTwo<0>(e, -beta, -maxvysl, opp & ~after, after, -(diff + 2 * f + 1), q1, q2);
    if (vysledek > maxvysl) {
      if (vysledek >= beta) return true;
      maxvysl = vysledek;
    }
    return false;
  };
  if (move(a, b, c) || move(b, a, c) || move(c, a, b)) return beta;
  if (jdehrat) return maxvysl;
  if (kPassed) return GameEndScore(diff, 3);
  return -LastThree<1>(e, -beta, -alfa, opp, my, -diff);
}

template <int kPassed>
int FewEmpties(CLogika& e, int alfa, int beta, uint64_t my, uint64_t opp, int diff, int empties) {
  ++e.m_pocetpozic;
  const int cut = SolverEntryRules(e.m_wipeoutScoring, alfa, &beta, my, opp, diff, empties);
  if (cut != kSolverSearch) return cut;

  int maxvysl = alfa;
  int jdehrat = 0;
  for (int ppole = 0, pole = m_prazdnedalsi[0]; pole; ppole = pole, pole = m_prazdnedalsi[pole]) {
    uint64_t after;
    const int f = PlayOnBitboards(pole, my, opp, &after);
    if (f == 0) continue;
    jdehrat = 1;
    m_prazdnedalsi[ppole] = m_prazdnedalsi[pole];
    const int childDiff = -(diff + 2 * f + 1);
    const int vysledek =
        empties == 4
            ? -LastThree<0>(e, -beta, -maxvysl, opp & ~after, after, childDiff)
            : -FewEmpties<0>(e, -beta, -maxvysl, opp & ~after, after, childDiff, empties - 1);
    m_prazdnedalsi[ppole] = pole;
    if (vysledek > maxvysl) {
      if (vysledek >= beta) return beta;
      maxvysl = vysledek;
    }
  }
  if (jdehrat) return maxvysl;
  if (kPassed) return GameEndScore(diff, empties);
  return -FewEmpties<1>(e, -beta, -alfa, opp, my, -diff, empties);
}

}  // namespace

int CLogika::SolveEndgame(int alfa, int beta, int apass, unsigned char* bestPole, int hint,
                          uint32_t mybits_high, uint32_t mybits_low, uint32_t oppbits_high,
                          uint32_t oppbits_low, int diff, int empties) {
  // A window that only a wipe-out could reach is settled by the plain solver's
  // entry rules within a few plies.
  if (m_wipeoutScoring && (empties < alfa - 59 || empties < -beta - 59))
    return SolveFewEmpties(alfa, beta, apass, mybits_high, mybits_low, oppbits_high, oppbits_low,
                           diff, empties);
  if (empties >= 9)
    return SolveDeepEndgame(alfa, beta, apass, bestPole, hint, mybits_high, mybits_low,
                            oppbits_high, oppbits_low, diff, empties);
  if (empties >= 6)
    return SolveParityEndgame(alfa, beta, apass, bestPole, mybits_high, mybits_low, oppbits_high,
                              oppbits_low, diff, empties);
  return SolveFewEmpties(alfa, beta, apass, mybits_high, mybits_low, oppbits_high, oppbits_low,
                         diff, empties);
}

int CLogika::SolveFewEmpties(int alfa, int beta, int apass, uint32_t mybits_high,
                             uint32_t mybits_low, uint32_t oppbits_high, uint32_t oppbits_low,
                             int diff, int empties) {
  const uint64_t my = JoinWords(mybits_high, mybits_low),
                 opp = JoinWords(oppbits_high, oppbits_low);
  return apass ? FewEmpties<1>(*this, alfa, beta, my, opp, diff, empties)
               : FewEmpties<0>(*this, alfa, beta, my, opp, diff, empties);
}

int CLogika::SolveLastThree(int alfa, int beta, int apass, uint32_t mybits_high,
                            uint32_t mybits_low, uint32_t oppbits_high, uint32_t oppbits_low,
                            int diff) {
  const uint64_t my = JoinWords(mybits_high, mybits_low),
                 opp = JoinWords(oppbits_high, oppbits_low);
  return apass ? LastThree<1>(*this, alfa, beta, my, opp, diff)
               : LastThree<0>(*this, alfa, beta, my, opp, diff);
}

int CLogika::SolveLastTwo(int alfa, int beta, int apass, uint32_t mybits_high, uint32_t mybits_low,
                          uint32_t oppbits_high, uint32_t oppbits_low, int diff) {
  const uint64_t my = JoinWords(mybits_high, mybits_low),
                 opp = JoinWords(oppbits_high, oppbits_low);
  const int p1 = m_prazdnedalsi[0], p2 = m_prazdnedalsi[p1];
  return apass ? LastTwo<1>(*this, alfa, beta, my, opp, diff, p1, p2)
               : LastTwo<0>(*this, alfa, beta, my, opp, diff, p1, p2);
}
