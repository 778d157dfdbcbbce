// Exact endgame solving: a fixed set of random-game positions at 14 empty
// squares solved by SolveEndgame with a full window and fresh tables. Prints
// the nodes, the time, the nodes per second and the signature, the total node
// count over the set, which changes only when the search does. Only the
// solver calls are timed.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/bench.h"
#include "engine/bitboard.h"
#include "engine/board.h"
#include "engine/logika.h"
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

// The set is solved `repeats` times; the nodes must agree on every pass, and
// the fastest pass gives the time (the machine may be shared).
int RunSolve(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 400;
  const int repeats = argc > 2 ? std::atoi(argv[2]) : 3;
  if (count <= 0 || repeats <= 0) return 2;
  CLogika& e = theEngine;
  PrepareEngine(e);
  const std::vector<RefBoard> set14 = FixedPositions(count, 14, 14);
  SolveFigures best;
  std::vector<double> rates;
  for (int r = 0; r < repeats; ++r) {
    const SolveFigures f = SolveSet(e, set14);
    if (r > 0 && (f.nodes != best.nodes || f.scoreSum != best.scoreSum)) {
      std::printf("solve14: passes disagree\n");
      return 1;
    }
    if (r == 0 || f.seconds < best.seconds) best = f;
    rates.push_back(f.seconds > 0 ? f.nodes / f.seconds : 0);
  }
  Print("solve14", count, best);
  Figure("solve14_median_nodes_per_second", Median(rates), "%.0f");
  FigureInt("solve14_signature", best.nodes);
  return 0;
}

BenchRegistrar registrar({"solve", "solve [positions] [repeats]",
                          "exact solves of fixed 14-empties positions, fastest of the repeats: "
                          "nodes, time, nodes per second, signature (default 400 positions, 3 "
                          "repeats)",
                          RunSolve});

}  // namespace
