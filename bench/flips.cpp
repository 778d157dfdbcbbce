// Flip functions: calls per second of TestFlips_bitboard_Pole on random
// positions against the plain reference board, then the check of every
// per-square family and bitboard primitive on many random positions (exit 1 on
// a mismatch).
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bench/bench.h"
#include "engine/bitboard.h"
#include "engine/board.h"
#include "engine/flips.h"
#include "tests/support/familycheck.h"
#include "tests/support/refboard.h"

namespace {

// One position in two forms: the 32-bit halves that the engine's flip functions take, and the
// reference board built from the same two sets.
struct Position {
  uint32_t mh, ml, oh, ol;
  RefBoard board;
  std::vector<int> poles;  // the empty squares that have a flip member
};

// Draws random positions until count of them have at least one square to test. The fixed seed
// gives the same pool on each run.
std::vector<Position> Pool(int count) {
  std::mt19937_64 rng(42);
  int squareToPole[64];
  // Inverts PoleToSquare: it is indexed from 0 while pole numbers start at 1, hence p - 1.
  for (int p = 1; p <= 64; ++p) squareToPole[PoleToSquare[p - 1]] = p;
  std::vector<Position> pool;
  while (static_cast<int>(pool.size()) < count) {
    const SetPair s = RandomSetPair(rng);
    Position pos{RefBoard::High(s.my), RefBoard::Low(s.my),      RefBoard::High(s.opp),
                 RefBoard::Low(s.opp), BoardOfSets(s.my, s.opp), {}};
    // Keeps empty squares with pole numbers 1 to 60; empty squares numbered 61 to 64 are passed
    // over.
    for (int b = 0; b < 64; ++b)
      if (!(((s.my | s.opp) >> b) & 1) && squareToPole[b] <= 60)
        pos.poles.push_back(squareToPole[b]);
    if (!pos.poles.empty()) pool.push_back(pos);
  }
  return pool;
}

// Calls per second and the sum of the counts, over passes of the pool that
// last at least `seconds`.
template <typename Pass>
double Rate(const std::vector<Position>& pool, double seconds, Pass pass, long long* sum) {
  long long calls = 0;
  *sum = 0;
  const double t0 = BenchSeconds();
  double t = t0;
  // The clock is read only between whole passes, and at least one pass runs. With a 1-second limit
  // and passes of 0.3 s, four passes run and the calls are divided by 1.2 s.
  do {
    calls += pass(pool, sum);
    t = BenchSeconds();
  } while (t - t0 < seconds);
  return calls / (t - t0);
}

long long EnginePass(const std::vector<Position>& pool, long long* sum) {
  long long calls = 0, s = 0;
  for (const Position& p : pool) {
    // Adding up the results gives the compiler a use for each call and gives RunFlips a total to
    // compare.
    for (int pole : p.poles) s += TestFlips_bitboard_Pole[pole](p.mh, p.ml, p.oh, p.ol);
    calls += p.poles.size();
  }
  *sum += s;
  return calls;
}

long long ReferencePass(const std::vector<Position>& pool, long long* sum) {
  long long calls = 0, s = 0;
  for (const Position& p : pool) {
    // Colour 1 must be the side held in mh and ml, or this total could not match EnginePass.
    for (int pole : p.poles) s += p.board.FlipCount(m_poleRow[pole], m_poleCol[pole], 1);
    calls += p.poles.size();
  }
  *sum += s;
  return calls;
}

int RunFlips(int argc, char** argv) {
  const long long positions = argc > 1 ? std::atoll(argv[1]) : 1000000;
  const std::vector<Position> pool = Pool(2048);

  // One pass each first: both must find the same discs.
  long long engineSum = 0, referenceSum = 0;
  EnginePass(pool, &engineSum);
  ReferencePass(pool, &referenceSum);
  // Compared before the Rate calls, which reset both sums and may run a different number of passes
  // for each side.
  const bool sameCounts = engineSum == referenceSum;
  const double engineRate = Rate(pool, 1.0, EnginePass, &engineSum);
  const double referenceRate = Rate(pool, 1.0, ReferencePass, &referenceSum);
  Figure("flips_per_second", engineRate, "%.0f");
  Figure("reference_flips_per_second", referenceRate, "%.0f");
  Figure("flips_speedup", engineRate / referenceRate, "%.1f");

  long long mismatches = sameCounts ? 0 : 1;
  std::string first = sameCounts ? "" : "flip counts of the speed pool differ";
  std::mt19937_64 rng(4242);
  const double t0 = BenchSeconds();
  if (first.empty()) first = CheckRowTables();
  // An empty string means no mismatch so far, so the first failure skips the remaining checks and
  // ends the loop. A count of 0 leaves only the row tables checked.
  for (long long i = 0; i < positions && first.empty(); ++i) {
    const SetPair s = RandomSetPair(rng);
    first = CheckFlipMembers(s.my, s.opp);
    if (first.empty()) first = CheckMoveMasks(s.my, s.opp);
    if (first.empty()) first = CheckParityMembers(s.my | s.opp);
    // OR of three random words sets each bit with probability 7/8, so about 56 of 64 squares are
    // filled and the parity members also see nearly full boards.
    if (first.empty()) first = CheckParityMembers(rng() | rng() | rng());
  }
  if (!first.empty()) mismatches = 1;
  FigureInt("check_positions", positions);
  Figure("check_seconds", BenchSeconds() - t0, "%.1f");
  FigureInt("check_mismatches", mismatches);
  if (!first.empty()) std::printf("first mismatch: %s\n", first.c_str());
  return mismatches ? 1 : 0;
}

BenchRegistrar registrar({"flips", "flips [positions]",
                          "flip calls per second against the reference, then the family check "
                          "(default 1000000 positions)",
                          RunFlips});

}  // namespace
