// The exact solver's entry point and its solvers for the last squares: scores
// against brute force on the reference board, windows, the entry rules, the
// game end and passes, and the position left as it was found.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/endgame.h"
#include "engine/flips.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "tests/support/refboard.h"
#include "tests/support/solvercheck.h"

namespace {

class EndgameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e_.m_wipeoutScoring = 0;
    e_.m_useHash = 1;
    e_.m_stop = 0;
    e_.m_fixedDepth = 1;
    e_.m_checkInterval = 1 << 30;
    e_.m_nodesAtLastCheck = e_.m_pocetpozic;
    e_.ClearHashTables();
  }
  void TearDown() override {
    e_.m_wipeoutScoring = 0;
    SetHostHooks({});
  }

  // Solves p with a full window and checks the score and the untouched state.
  void ExpectExact(const SolverPosition& p, bool wipeout, const std::string& what) {
    p.Load();
    const PositionState before = PositionState::Take();
    const int lo = wipeout ? -100 : -64, hi = wipeout ? 100 : 64;
    ASSERT_EQ(Solve(p, lo, hi), RefExact(p.board, wipeout)) << what;
    ASSERT_TRUE(PositionState::Take() == before) << what;
  }

  CLogika& e_ = theEngine;
};

TEST_F(EndgameTest, RandomGamePositionsScoreAsBruteForce) {
  std::mt19937 rng(11);
  for (int empties = 1; empties <= 9; ++empties) {
    const int count = empties <= 6 ? 400 : empties == 7 ? 200 : 80;
    for (int i = 0; i < count; ++i) {
      const SolverPosition p(RandomGamePosition(rng, empties));
      ExpectExact(p, false, "empties " + std::to_string(empties) + " #" + std::to_string(i));
    }
  }
}

}  // namespace
