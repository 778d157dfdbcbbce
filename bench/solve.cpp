// Exact endgame solving: a fixed set of random-game positions at 14 empty
// squares solved by SolveEndgame with a full window and fresh tables, and a
// set at 20 empty squares solved through the endgame pass of AlphaBeta, which
// hands every position at 14 empties or fewer to the solver. Prints the
// nodes, the time, the nodes per second and the signature of each set, the
// total node count, which changes only when the search does. Only the search
// calls are timed. The evaluation weights are cleared first, so that the
// 20-empties figures do not depend on the weight files at hand.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "bench/bench.h"
#include "engine/bitboard.h"
#include "engine/board.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/weights.h"
#include "tests/support/refboard.h"

namespace {

// Positions of random play from the start with exactly `empties` empty
// squares, the same on every run (the generator is fully specified).
std::vector<RefBoard> FixedPositions(int count, int empties, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<RefBoard> set;
  while (static_cast<int>(set.size()) < count) {
    const RefBoard b = RandomGamePosition(rng, empties);
    if (b.Empties() == empties) set.push_back(b);
  }
  return set;
}

// Settings that fix the search: the table size, the table on, exact scores,
// no time control and no polling of the window.
void PrepareEngine(CLogika& e) {
  e.m_hashBits = 17;
  e.AllocateHashTables();
  e.m_useHash = 1;
  e.m_wipeoutScoring = 0;
  e.m_stop = 0;
  e.m_fixedDepth = 1;
  e.m_checkInterval = 1 << 30;
  e.m_nodesAtLastCheck = e.m_pocetpozic;
  e.ClearEvalN();
  std::memset(&EvalN2, 0, sizeof EvalN2);
  g_trainingMode = 0;
}

struct SolveFigures {
  long long nodes = 0;
  long long scoreSum = 0;
  double seconds = 0;
};

SolveFigures SolveSet(CLogika& e, const std::vector<RefBoard>& set) {
  SolveFigures f;
  for (const RefBoard& b : set) {
    b.Load();
    const uint64_t my = b.Bits(b.Own()), opp = b.Bits(b.Opp());
    const int diff = PopCount64(my) - PopCount64(opp);
    e.ClearHashTables();
    unsigned char best = 0;
    const int64_t n0 = e.m_pocetpozic;
    const double t0 = BenchSeconds();
    const int score = e.SolveEndgame(-64, 64, 0, &best, 0, RefBoard::High(my), RefBoard::Low(my),
                                     RefBoard::High(opp), RefBoard::Low(opp), diff, b.Empties());
    f.seconds += BenchSeconds() - t0;
    f.nodes += e.m_pocetpozic - n0;
    f.scoreSum += score;
  }
  return f;
}

// The exact endgame pass of the root search on each position: AlphaBeta to
// the end of the game, no selective cuts, its root moves listed first.
SolveFigures SolveSetThroughAlphaBeta(CLogika& e, const std::vector<RefBoard>& set) {
  SolveFigures f;
  for (const RefBoard& b : set) {
    b.Load();
    e.ClearHashTables();
    e.m_endgameMode = 1;
    e.m_selectivity = 255;
    e.m_rootEmpties = b.Empties();
    e.m_wldSearch = 0;
    e.GenerateLegalMoves();
    unsigned char best = 0;
    int sel = 0;
    const int64_t n0 = e.m_pocetpozic;
    const double t0 = BenchSeconds();
    const int score = e.AlphaBeta(-64, 64, b.Empties(), 0, &best, &sel);
    f.seconds += BenchSeconds() - t0;
    f.nodes += e.m_pocetpozic - n0;
    f.scoreSum += score;
  }
  e.m_endgameMode = 0;
  return f;
}

void Print(const char* prefix, int count, const SolveFigures& f) {
  char name[64];
  std::snprintf(name, sizeof name, "%s_positions", prefix);
  FigureInt(name, count);
  std::snprintf(name, sizeof name, "%s_nodes", prefix);
  FigureInt(name, f.nodes);
  std::snprintf(name, sizeof name, "%s_seconds", prefix);
  Figure(name, f.seconds);
  std::snprintf(name, sizeof name, "%s_nodes_per_second", prefix);
  Figure(name, f.seconds > 0 ? f.nodes / f.seconds : 0, "%.0f");
  std::snprintf(name, sizeof name, "%s_score_sum", prefix);
  FigureInt(name, f.scoreSum);
}

// Solves a set `repeats` times with `solve`; the nodes must agree on every
// pass, and the fastest pass gives the time (the machine may be shared).
template <typename SolveFn>
int Measure(const char* prefix, const std::vector<RefBoard>& set, int repeats, SolveFn solve) {
  SolveFigures best;
  std::vector<double> rates;
  for (int r = 0; r < repeats; ++r) {
    const SolveFigures f = solve(set);
    if (r > 0 && (f.nodes != best.nodes || f.scoreSum != best.scoreSum)) {
      std::printf("%s: passes disagree\n", prefix);
      return 1;
    }
    if (r == 0 || f.seconds < best.seconds) best = f;
    rates.push_back(f.seconds > 0 ? f.nodes / f.seconds : 0);
  }
  Print(prefix, static_cast<int>(set.size()), best);
  char name[64];
  std::snprintf(name, sizeof name, "%s_median_nodes_per_second", prefix);
  Figure(name, Median(rates), "%.0f");
  std::snprintf(name, sizeof name, "%s_signature", prefix);
  FigureInt(name, best.nodes);
  return 0;
}

int RunSolve(int argc, char** argv) {
  const int count14 = argc > 1 ? std::atoi(argv[1]) : 400;
  const int count20 = argc > 2 ? std::atoi(argv[2]) : 6;
  const int repeats = argc > 3 ? std::atoi(argv[3]) : 3;
  if (count14 < 0 || count20 < 0 || repeats <= 0) return 2;
  CLogika& e = theEngine;
  PrepareEngine(e);
  int rc = 0;
  if (count14 > 0)
    rc |= Measure("solve14", FixedPositions(count14, 14, 14), repeats,
                  [&](const std::vector<RefBoard>& set) { return SolveSet(e, set); });
  if (count20 > 0)
    rc |=
        Measure("solve20", FixedPositions(count20, 20, 20), repeats,
                [&](const std::vector<RefBoard>& set) { return SolveSetThroughAlphaBeta(e, set); });
  return rc;
}

BenchRegistrar registrar({"solve", "solve [n14] [n20] [repeats]",
                          "exact solves of fixed positions at 14 empties (SolveEndgame) and 20 "
                          "empties (AlphaBeta's endgame pass), fastest of the repeats: nodes, "
                          "time, nodes per second, signature (default 400, 6, 3)",
                          RunSolve});

}  // namespace
