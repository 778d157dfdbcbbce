// The solvers for 6 or more empty squares. SolveParityEndgame (6 to 8) tries
// the squares without an empty neighbour first. SolveDeepEndgame (9 and more)
// polls the window, keeps the endgame table (bounds stored for each child in
// the parent's terms, probed right after the move), cuts off on a child's
// stored bound before searching, orders its moves by stability, parity and the
// opponent's mobility, and searches all but the first two with a null window
// of width 2. Both search every child through SolveEndgame.
#include "engine/endgame.h"
#include "engine/flips.h"
#include "engine/logika.h"
#include "engine/tt.h"

namespace {

// The discs turned by the side to move on `pole`, with its discs after the
// move in `after` (and in g_flips).
inline int TryMove(int pole, uint32_t myHigh, uint32_t myLow, uint32_t oppHigh, uint32_t oppLow,
                   uint64_t* after) {
  return PlayOnBitboards(pole, JoinWords(myHigh, myLow), JoinWords(oppHigh, oppLow), after);
}

inline uint32_t HighWord(uint64_t b) { return static_cast<uint32_t>(b >> 32); }
inline uint32_t LowWord(uint64_t b) { return static_cast<uint32_t>(b); }

// Predecessor of `pole` in the empty list, or -1 when it is not there.
inline int FindInEmptyList(int pole) {
  int ppole = 0;
  for (int p = m_prazdnedalsi[0]; p; ppole = p, p = m_prazdnedalsi[p])
    if (p == pole) return ppole;
  return -1;
}

// The endgame store for a child whose value v came from a search with the
// window (m, beta), m the running maxvysl before it.
inline void StoreEndgameHash(HashEntry* table, const HashProbe& p, int v, int m, int beta) {
  HashEntry& e = table[p.index];
  if (e.check != p.check) {
    e.check = p.check;
    SetEntryLower(e, p.lower);
    SetEntryUpper(e, p.upper);
  }
  SetEntryPole(e, p.pole);
  if (v <= m) {
    if (v < EntryUpper(e)) SetEntryUpper(e, v);
  } else if (v >= beta) {
    if (v > EntryLower(e)) SetEntryLower(e, v);
  } else {
    SetEntryLower(e, v);
    SetEntryUpper(e, v);
  }
}

}  // namespace

int CLogika::SolveDeepEndgame(int alfa, int beta, int apass, unsigned char* bestPole, int hint,
                              uint32_t mybits_high, uint32_t mybits_low, uint32_t oppbits_high,
                              uint32_t oppbits_low, int diff, int empties) {
  // The move records below have room for kSolverMaxEmpties moves, which the
  // midgame search's hand-off limit guarantees; a larger position is walked
  // in parity order until it fits.
  if (empties > kSolverMaxEmpties)
    return SolveParityEndgame(alfa, beta, apass, bestPole, mybits_high, mybits_low, oppbits_high,
                              oppbits_low, diff, empties);
  PollNode();
  const int cut =
      SolverEntryRules(m_wipeoutScoring, alfa, &beta, JoinWords(mybits_high, mybits_low),
                       JoinWords(oppbits_high, oppbits_low), diff, empties);
  if (cut != kSolverSearch) return cut;
  m_moveCount = 0;

  int maxvysl = alfa;
  int jdehrat = 0;
  auto store = [this](const HashProbe& p, int v, int m, int b) {
    if (m_stop == 0 && m_useHash == 1 && m_endHash) StoreEndgameHash(m_endHash, p, v, m, b);
  };

  // The child just played (its move turned f discs and left the mover with
  // `after`): the table's value when it settles the window, else the child's
  // search, stored.
  auto child = [&](int f, uint64_t after, int childHint) {
    const uint32_t fh = HighWord(after), fl = LowWord(after);
    const uint32_t ch = oppbits_high & ~fh, cl = oppbits_low & ~fl;
    HashProbe p;
    ProbeEndgameHash(&p, ch, cl, fh, fl);
    int v;
    if (!TableValue(p, maxvysl, beta, &v)) {
      v = -SolveEndgame(-beta, -maxvysl, 0, &p.pole, childHint, ch, cl, fh, fl, -(diff + 2 * f + 1),
                        empties - 1);
      store(p, v, maxvysl, beta);
    }
    return v;
  };

  // The move the table or the caller suggests goes first.
  const int first = *bestPole;
  if (first) {
    const int ppole = FindInEmptyList(first);
    if (ppole >= 0) {
      uint64_t after;
      const int f = TryMove(first, mybits_high, mybits_low, oppbits_high, oppbits_low, &after);
      if (f > 0) {
        jdehrat = 1;
        m_prazdnedalsi[ppole] = m_prazdnedalsi[first];
        const int v = child(f, after, 0);
        m_prazdnedalsi[ppole] = first;
        if (m_stop == 1) return alfa;
        if (v > maxvysl) {
          if (v >= beta) return beta;
          maxvysl = v;
        }
      }
    }
  }

  if (hint == 2) {
    // Expected to fail high: the moves in list order.
    for (int ppole = 0, pole = m_prazdnedalsi[0]; pole; ppole = pole, pole = m_prazdnedalsi[pole]) {
      if (pole == first) continue;
      uint64_t after;
      const int f = TryMove(pole, mybits_high, mybits_low, oppbits_high, oppbits_low, &after);
      if (f == 0) continue;
      jdehrat = 1;
      m_prazdnedalsi[ppole] = m_prazdnedalsi[pole];
      const int v = child(f, after, 1);
      m_prazdnedalsi[ppole] = pole;
      if (m_stop == 1) return maxvysl;
      if (v > maxvysl) {
        if (v >= beta) return beta;
        maxvysl = v;
      }
    }
  } else {
    const int w = StabilityWeight(beta);
    const uint64_t opp = JoinWords(oppbits_high, oppbits_low);
    const uint64_t occupied = JoinWords(mybits_high | oppbits_high, mybits_low | oppbits_low);

    // Every move but the first-tried one, scored; a child whose stored lower
    // bound already reaches beta ends the node here.
    unsigned char poles[kSolverMaxEmpties];
    int scores[kSolverMaxEmpties];
    HashProbe probes[kSolverMaxEmpties];
    int n = 0;
    // First every move's child and its table slot, which starts on its way
    // into the cache, with nothing counted or stored; g_flips is left as the
    // moves tried in list order leave it.
    struct Candidate {
      int pole, ppole, f;
      uint64_t mover;
      uint32_t h1, h2;
    };
    Candidate candidates[kSolverMaxEmpties];
    int m = 0;
    uint64_t lastTried = JoinWords(g_flips.high, g_flips.low);
    const uint64_t my = JoinWords(mybits_high, mybits_low);
    for (int ppole = 0, pole = m_prazdnedalsi[0]; pole; ppole = pole, pole = m_prazdnedalsi[pole]) {
      if (pole == first) continue;
      if (!MayTurn(pole, opp)) {
        lastTried = my | uint64_t{1} << PoleToSquare[pole - 1];
        continue;
      }
      const MoveFlipsResult r = g_moveFlips[pole](my, opp);
      lastTried = r.after;
      if (r.count == 0) continue;
      Candidate& c = candidates[m++];
      c = {pole, ppole, r.count, r.after, 0, 0};
      const uint64_t other = opp & ~r.after;
      EndgameHashes(HighWord(other), LowWord(other), HighWord(r.after), LowWord(r.after), &c.h1,
                    &c.h2);
      PrefetchEndgameEntry(c.h1);
    }
    // Then each in turn as a move tried: counted, probed, cut off by its
    // stored bound or scored.
    for (int k = 0; k < m; ++k) {
      const Candidate& c = candidates[k];
      g_flips = SquareSet{HighWord(c.mover), LowWord(c.mover)};
      m_prazdnedalsi[c.ppole] = m_prazdnedalsi[c.pole];
      PollNode();
      const int iso = !HasEmptyNeighbour(c.pole, occupied);
      const uint64_t other = opp & ~c.mover;
      HashProbe& p = probes[n];
      ProbeEndgameHashOf(&p, c.h1, c.h2);
      if (p.upper > alfa && p.lower >= beta) {
        m_prazdnedalsi[c.ppole] = c.pole;
        return beta;
      }
      scores[n] = OrderingScore(w, c.f, iso, c.mover, other);
      m_prazdnedalsi[c.ppole] = c.pole;
      poles[n] = static_cast<unsigned char>(c.pole);
      ++n;
    }
    g_flips = SquareSet{HighWord(lastTried), LowWord(lastTried)};

    for (int i = 0; i < n; ++i) {
      SelectNextRecord(i, n, poles, scores, probes);
      const int pole = poles[i];
      const int ppole = FindInEmptyList(pole);
      uint64_t after;
      const int f = TryMove(pole, mybits_high, mybits_low, oppbits_high, oppbits_low, &after);
      jdehrat = 1;
      const uint32_t fh = HighWord(after), fl = LowWord(after);
      const uint32_t ch = oppbits_high & ~fh, cl = oppbits_low & ~fl;
      m_prazdnedalsi[ppole] = m_prazdnedalsi[pole];
      HashProbe& p = probes[i];
      int v;
      if (!TableValue(p, maxvysl, beta, &v)) {
        const int h = (hint == 1 && i == 0) ? 2 : i >= 3 ? 1 : 0;
        const int childDiff = -(diff + 2 * f + 1);
        if (i >= 2 && maxvysl < beta - 2) {
          v = -SolveEndgame(-maxvysl - 2, -maxvysl, 0, &p.pole, h, ch, cl, fh, fl, childDiff,
                            empties - 1);
          if (v > maxvysl + 1)
            v = -SolveEndgame(-beta, -maxvysl - 2, 0, &p.pole, h, ch, cl, fh, fl, childDiff,
                              empties - 1);
        } else {
          v = -SolveEndgame(-beta, -maxvysl, 0, &p.pole, h, ch, cl, fh, fl, childDiff, empties - 1);
        }
        store(p, v, maxvysl, beta);
      }
      m_prazdnedalsi[ppole] = pole;
      if (m_stop == 1) return maxvysl;
      if (v > maxvysl) {
        *bestPole = static_cast<unsigned char>(pole);
        if (v >= beta) return beta;
        maxvysl = v;
      }
    }
  }

  if (jdehrat) return maxvysl;
  if (apass) return GameEndScore(diff, empties);
  // Nothing is stored for the passed position; its table entry only lends
  // the first move to try.
  HashProbe p;
  ProbeEndgameHash(&p, oppbits_high, oppbits_low, mybits_high, mybits_low);
  return -SolveDeepEndgame(-beta, -alfa, 1, &p.pole, 0, oppbits_high, oppbits_low, mybits_high,
                           mybits_low, -diff, empties);
}

int CLogika::SolveParityEndgame(int alfa, int beta, int apass, unsigned char* bestPole,
                                uint32_t mybits_high, uint32_t mybits_low, uint32_t oppbits_high,
                                uint32_t oppbits_low, int diff, int empties) {
  ++m_pocetpozic;
  const int cut =
      SolverEntryRules(m_wipeoutScoring, alfa, &beta, JoinWords(mybits_high, mybits_low),
                       JoinWords(oppbits_high, oppbits_low), diff, empties);
  if (cut != kSolverSearch) return cut;

  int maxvysl = alfa;
  int jdehrat = 0;
  // Searches the legal move on `pole` (predecessor ppole) that turns f discs
  // and leaves the mover with `after`.
  auto child = [&](int ppole, int pole, int f, uint64_t after) {
    const uint32_t fh = HighWord(after), fl = LowWord(after);
    m_prazdnedalsi[ppole] = m_prazdnedalsi[pole];
    unsigned char none = 0;
    const int v = -SolveEndgame(-beta, -maxvysl, 0, &none, 0, oppbits_high & ~fh, oppbits_low & ~fl,
                                fh, fl, -(diff + 2 * f + 1), empties - 1);
    m_prazdnedalsi[ppole] = pole;
    return v;
  };

  const int first = *bestPole;
  if (first) {
    const int ppole = FindInEmptyList(first);
    if (ppole >= 0) {
      uint64_t after;
      const int f = TryMove(first, mybits_high, mybits_low, oppbits_high, oppbits_low, &after);
      if (f > 0) {
        jdehrat = 1;
        const int v = child(ppole, first, f, after);
        if (m_stop == 1) return alfa;
        if (v > maxvysl) {
          if (v >= beta) return beta;
          maxvysl = v;
        }
      }
    }
  }

  // Squares without an empty neighbour first, then the others, each in list
  // order; `isolated` marks the first group by list index.
  const uint64_t occupied = JoinWords(mybits_high | oppbits_high, mybits_low | oppbits_low);
  uint64_t isolated = 0;
  int i = 0;
  for (int ppole = 0, pole = m_prazdnedalsi[0]; pole;
       ppole = pole, pole = m_prazdnedalsi[pole], ++i) {
    if (pole == first || HasEmptyNeighbour(pole, occupied)) continue;
    isolated |= uint64_t{1} << i;
    uint64_t after;
    const int f = TryMove(pole, mybits_high, mybits_low, oppbits_high, oppbits_low, &after);
    if (f == 0) continue;
    jdehrat = 1;
    const int v = child(ppole, pole, f, after);
    if (v > maxvysl) {
      *bestPole = static_cast<unsigned char>(pole);
      if (v >= beta) return beta;
      maxvysl = v;
    }
  }
  i = 0;
  for (int ppole = 0, pole = m_prazdnedalsi[0]; pole;
       ppole = pole, pole = m_prazdnedalsi[pole], ++i) {
    if (pole == first || ((isolated >> i) & 1)) continue;
    uint64_t after;
    const int f = TryMove(pole, mybits_high, mybits_low, oppbits_high, oppbits_low, &after);
    if (f == 0) continue;
    jdehrat = 1;
    const int v = child(ppole, pole, f, after);
    if (v > maxvysl) {
      *bestPole = static_cast<unsigned char>(pole);
      if (v >= beta) return beta;
      maxvysl = v;
    }
  }

  if (jdehrat) return maxvysl;
  if (apass) return GameEndScore(diff, empties);
  unsigned char none = 0;
  return -SolveParityEndgame(-beta, -alfa, 1, &none, oppbits_high, oppbits_low, mybits_high,
                             mybits_low, -diff, empties);
}
