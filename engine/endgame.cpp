// The exact endgame solver's entry point and its solvers for the last squares.
// Positions are two-word bitboards (side to move first) with the process-wide
// empty list; every move is made through the per-square flip functions, the
// square unlinked from the list while its child is searched. Scores are final
// disc differences for the side to move, fail-hard in the window (alfa, beta).
#include "engine/endgame.h"

#include "engine/flips.h"
#include "engine/logika.h"

int CLogika::SolveEndgame(int alfa, int beta, int apass, unsigned char* bestPole, int hint,
                          uint32_t mybits_high, uint32_t mybits_low, uint32_t oppbits_high,
                          uint32_t oppbits_low, int diff, int empties) {
  // A window that only a wipe-out could reach is settled by the plain solver's
  // entry rules within a few plies.
  if (m_wipeoutScoring && (empties < alfa - 59 || empties < -beta - 59))
    return SolveFewEmpties(alfa, beta, apass, mybits_high, mybits_low, oppbits_high, oppbits_low,
                           diff, empties);
  if (empties >= 9) {
    if (empties <= kSolverMaxEmpties)
      return SolveDeepEndgame(alfa, beta, apass, bestPole, hint, mybits_high, mybits_low,
                              oppbits_high, oppbits_low, diff, empties);
    // The deep solver's move records have room for kSolverMaxEmpties moves; a
    // larger position is walked in parity order until it fits.
    return SolveParityEndgame(alfa, beta, apass, bestPole, mybits_high, mybits_low, oppbits_high,
                              oppbits_low, diff, empties);
  }
  if (empties >= 6)
    return SolveParityEndgame(alfa, beta, apass, bestPole, mybits_high, mybits_low, oppbits_high,
                              oppbits_low, diff, empties);
  return SolveFewEmpties(alfa, beta, apass, mybits_high, mybits_low, oppbits_high, oppbits_low,
                         diff, empties);
}

int CLogika::SolveFewEmpties(int alfa, int beta, int apass, uint32_t mybits_high,
                             uint32_t mybits_low, uint32_t oppbits_high, uint32_t oppbits_low,
                             int diff, int empties) {
  ++m_pocetpozic;
  const int cut = SolverEntryRules(m_wipeoutScoring, alfa, &beta, mybits_high, mybits_low,
                                   oppbits_high, oppbits_low, diff, empties);
  if (cut != kSolverSearch) return cut;

  int maxvysl = alfa;
  int jdehrat = 0;
  for (int ppole = 0, pole = m_prazdnedalsi[0]; pole; ppole = pole, pole = m_prazdnedalsi[pole]) {
    const int f = TestFlips_bitboard_Pole[pole](mybits_high, mybits_low, oppbits_high, oppbits_low);
    if (f == 0) continue;
    jdehrat = 1;
    const uint32_t fh = g_flips.high, fl = g_flips.low;
    m_prazdnedalsi[ppole] = m_prazdnedalsi[pole];
    const int vysledek =
        empties == 4 ? -SolveLastThree(-beta, -maxvysl, 0, oppbits_high & ~fh, oppbits_low & ~fl,
                                       fh, fl, -(diff + 2 * f + 1))
                     : -SolveFewEmpties(-beta, -maxvysl, 0, oppbits_high & ~fh, oppbits_low & ~fl,
                                        fh, fl, -(diff + 2 * f + 1), empties - 1);
    m_prazdnedalsi[ppole] = pole;
    if (vysledek > maxvysl) {
      if (vysledek >= beta) return beta;
      maxvysl = vysledek;
    }
  }
  if (jdehrat) return maxvysl;
  if (apass) return GameEndScore(diff, empties);
  return -SolveFewEmpties(-beta, -alfa, 1, oppbits_high, oppbits_low, mybits_high, mybits_low,
                          -diff, empties);
}

int CLogika::SolveLastThree(int alfa, int beta, int apass, uint32_t mybits_high,
                            uint32_t mybits_low, uint32_t oppbits_high, uint32_t oppbits_low,
                            int diff) {
  ++m_pocetpozic;
  const int cut = SolverEntryRules(m_wipeoutScoring, alfa, &beta, mybits_high, mybits_low,
                                   oppbits_high, oppbits_low, diff, 3);
  if (cut != kSolverSearch) return cut;

  int maxvysl = alfa;
  int jdehrat = 0;
  for (int ppole = 0, pole = m_prazdnedalsi[0]; pole; ppole = pole, pole = m_prazdnedalsi[pole]) {
    const int f = TestFlips_bitboard_Pole[pole](mybits_high, mybits_low, oppbits_high, oppbits_low);
    if (f == 0) continue;
    jdehrat = 1;
    const uint32_t fh = g_flips.high, fl = g_flips.low;
    m_prazdnedalsi[ppole] = m_prazdnedalsi[pole];
    const int vysledek = -SolveLastTwo(-beta, -maxvysl, 0, oppbits_high & ~fh, oppbits_low & ~fl,
                                       fh, fl, -(diff + 2 * f + 1));
    m_prazdnedalsi[ppole] = pole;
    if (vysledek > maxvysl) {
      if (vysledek >= beta) return beta;
      maxvysl = vysledek;
    }
  }
  if (jdehrat) return maxvysl;
  if (apass) return GameEndScore(diff, 3);
  return -SolveLastThree(-beta, -alfa, 1, oppbits_high, oppbits_low, mybits_high, mybits_low,
                         -diff);
}

namespace {

// Score of the line in which the mover has just played, leaving difference d
// (odd: 63 discs) and one empty square q: the opponent takes q if it can,
// else the mover, else it goes to the winner. `nodes` counts the replies.
inline int LastSquareScore(int d, int beta, int q, uint32_t opp_high, uint32_t opp_low,
                           uint32_t my_high, uint32_t my_low, int wipeoutScoring, int64_t& nodes) {
  ++nodes;
  const int g = LastEmptyFlipCount_Pole[q](opp_high, opp_low);
  if (g > 0) {
    ++nodes;
    return d - 2 * g - 1;
  }
  if (d > beta) return beta;
  ++nodes;
  const int h = LastEmptyFlipCount_Pole[q](my_high, my_low);
  if (h > 0) {
    ++nodes;
    return d + 2 * h + 1;
  }
  // The opponent without a disc and one square left: a wipe-out, worth one
  // more than the full-board one under wipe-out scoring.
  if (d == 63 && wipeoutScoring) return 65;
  return d > 0 ? d + 1 : d - 1;
}

}  // namespace

int CLogika::SolveLastTwo(int alfa, int beta, int apass, uint32_t mybits_high, uint32_t mybits_low,
                          uint32_t oppbits_high, uint32_t oppbits_low, int diff) {
  ++m_pocetpozic;
  const int cut = SolverEntryRules(m_wipeoutScoring, alfa, &beta, mybits_high, mybits_low,
                                   oppbits_high, oppbits_low, diff, 2);
  if (cut != kSolverSearch) return cut;

  const int p1 = m_prazdnedalsi[0], p2 = m_prazdnedalsi[p1];
  int maxvysl = alfa;
  int jdehrat = 0;
  int f = TestFlips_bitboard_Pole[p1](mybits_high, mybits_low, oppbits_high, oppbits_low);
  if (f > 0) {
    jdehrat = 1;
    const int d = diff + 2 * f + 1;
    if (d > beta + 36) return beta;
    if (d >= maxvysl - 36) {
      const int s =
          LastSquareScore(d, beta, p2, oppbits_high & ~g_flips.high, oppbits_low & ~g_flips.low,
                          g_flips.high, g_flips.low, m_wipeoutScoring, m_pocetpozic);
      if (s > maxvysl) {
        if (s >= beta) return beta;
        maxvysl = s;
      }
    }
  }
  f = TestFlips_bitboard_Pole[p2](mybits_high, mybits_low, oppbits_high, oppbits_low);
  if (f > 0) {
    const int d = diff + 2 * f + 1;
    if (d > beta + 36) return beta;
    if (d < maxvysl - 36) return maxvysl;
    const int s =
        LastSquareScore(d, beta, p1, oppbits_high & ~g_flips.high, oppbits_low & ~g_flips.low,
                        g_flips.high, g_flips.low, m_wipeoutScoring, m_pocetpozic);
    return s > maxvysl ? s : maxvysl;
  }
  if (jdehrat) return maxvysl;
  if (apass) return GameEndScore(diff, 2);
  return -SolveLastTwo(-beta, -alfa, 1, oppbits_high, oppbits_low, mybits_high, mybits_low, -diff);
}
