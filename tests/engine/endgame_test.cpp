// The exact solver's entry point and its solvers for the last squares: scores
// against brute force on the reference board, windows, the entry rules, the
// game end and passes, node counts, and the position left as it was found.
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "engine/endgame.h"
#include "engine/flips.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "tests/support/flipfamily.h"
#include "tests/support/refboard.h"
#include "tests/support/searchsupport.h"
#include "tests/support/solvercheck.h"

namespace {

int g_pumps;
void CountingPump() { ++g_pumps; }

int PoleOf(int square) { return theEngine.m_squareToPole[square]; }

// A board holding `own` (1 Black, 2 White) everywhere but the listed squares:
// `other` for the opponent's, `empty` left empty. Side `side` to move.
RefBoard Filled(int own, std::initializer_list<int> other, std::initializer_list<int> empty,
                int side) {
  RefBoard b;
  for (int s = 0; s < 64; ++s) b.cell[s >> 3][s & 7] = own;
  for (int s : other) b.cell[s >> 3][s & 7] = 3 - own;
  for (int s : empty) b.cell[s >> 3][s & 7] = 0;
  b.side = side;
  return b;
}

class EndgameTest : public ::testing::TestWithParam<FlipFamily> {
 protected:
  void SetUp() override {
    UseFlipFamilyOrSkip(GetParam());
    if (IsSkipped()) return;
    e_.m_wipeoutScoring = 0;
    e_.m_useHash = 1;
    e_.m_stop = 0;
    e_.m_fixedDepth = 1;
    e_.m_checkInterval = 1 << 30;
    e_.m_nodesAtLastCheck = e_.m_pocetpozic;
    e_.ClearHashTables();
    g_pumps = 0;
  }
  void TearDown() override {
    e_.m_wipeoutScoring = 0;
    e_.m_checkInterval = 1 << 30;
    SetHostHooks({});
    UseStartUpFlipFamily();
  }

  // Every poll from now on pumps (and is counted).
  void PumpAtEveryPoll() {
    HostHooks hooks;
    hooks.pump = CountingPump;
    SetHostHooks(hooks);
    e_.m_checkInterval = 0;
    e_.m_nodesAtLastCheck = e_.m_pocetpozic;
    g_pumps = 0;
  }

  // The endgame table holds scores of one scoring rule: it is cleared when the
  // rule changes, as a new endgame search clears it.
  void SetWipeoutScoring(bool wipeout) {
    if (e_.m_wipeoutScoring != static_cast<int>(wipeout)) e_.ClearHashTables();
    e_.m_wipeoutScoring = wipeout;
  }

  // Solves p with a full window: the reference score, the position untouched.
  void ExpectExact(const SolverPosition& p, bool wipeout, const std::string& what) {
    SetWipeoutScoring(wipeout);
    p.Load();
    const PositionState before = PositionState::Take();
    const std::vector<int> order = EmptyListOrder();
    const int bound = wipeout ? 100 : 64;
    ASSERT_EQ(Solve(p, -bound, bound), RefExact(p.board, wipeout)) << what;
    ASSERT_TRUE(PositionState::Take() == before) << what;
    ASSERT_EQ(EmptyListOrder(), order) << what;
  }

  // Narrow windows around and away from the exact score s, fail-hard.
  void ExpectConsistentWindows(const SolverPosition& p, bool wipeout, int s, std::mt19937& rng,
                               const std::string& what) {
    SetWipeoutScoring(wipeout);
    p.Load();
    const PositionState before = PositionState::Take();
    std::vector<std::pair<int, int>> windows = {{s - 1, s + 1}, {s - 2, s},     {s, s + 2},
                                                {s - 1, s},     {s, s + 1},     {s - 3, s - 1},
                                                {s + 1, s + 3}, {s - 20, s + 2}};
    const int span = wipeout ? 80 : 66;
    for (int k = 0; k < 6; ++k) {
      const int a = static_cast<int>(rng() % (2 * span + 1)) - span;
      windows.emplace_back(a, a + 1 + static_cast<int>(rng() % 12));
    }
    for (const auto& [a, b] : windows) {
      const int r = Solve(p, a, b);
      const std::string w = Text(what, " window (", a, ", ", b, ") score ", s, " result ", r);
      if (r <= a)
        ASSERT_LE(s, a) << w;
      else if (r >= b)
        ASSERT_GE(s, b) << w;
      else
        ASSERT_EQ(r, s) << w;
      ASSERT_TRUE(PositionState::Take() == before) << w;
    }
  }

  CLogika& e_ = theEngine;
};

// The brute-force oracles first: the reference board's own negamax, the same
// search with wipe-out scoring, the array board's negamax and its alpha-beta.
TEST_P(EndgameTest, ReferenceSearchesAgree) {
  std::mt19937 rng(3);
  for (int i = 0; i < 300; ++i) {
    const int empties = 1 + static_cast<int>(rng() % 7);
    const RefBoard b = i % 2 ? RandomGamePosition(rng, empties) : LopsidedPosition(rng, empties);
    ASSERT_EQ(RefScore(b, false), b.Negamax()) << i;
    ASSERT_EQ(PlainNegamax(b, false), b.Negamax()) << i;
    ASSERT_EQ(PlainNegamax(b, true), RefScore(b, true)) << i;
  }
  for (int i = 0; i < 60; ++i) {
    const int empties = 6 + static_cast<int>(rng() % 5);
    const RefBoard b = i % 2 ? RandomGamePosition(rng, empties) : LopsidedPosition(rng, empties);
    ASSERT_EQ(PlainAlphaBeta(b, false), PlainNegamax(b, false)) << i;
    ASSERT_EQ(PlainAlphaBeta(b, true), PlainNegamax(b, true)) << i;
  }
}

TEST_P(EndgameTest, RandomGamePositionsScoreAsBruteForce) {
  std::mt19937 rng(11);
  for (int empties = 0; empties <= 14; ++empties) {
    const int count = empties <= 6 ? 500 : empties <= 9 ? 150 : empties <= 11 ? 25 : 6;
    for (int i = 0; i < count; ++i) {
      const SolverPosition p(RandomGamePosition(rng, empties));
      ExpectExact(p, false, Text("empties ", empties, " #", i));
    }
  }
}

// A set-up board may leave centre squares empty; the solver plays them too.
TEST_P(EndgameTest, EmptyCentreSquaresScoreAsBruteForce) {
  std::mt19937 rng(13);
  const int centre[4][2] = {{3, 3}, {3, 4}, {4, 3}, {4, 4}};
  for (int i = 0; i < 400; ++i) {
    RefBoard b = RandomGamePosition(rng, 1 + static_cast<int>(rng() % 8));
    for (const auto& c : centre)
      if (rng() % 2) b.cell[c[0]][c[1]] = 0;
    const SolverPosition p(b);
    ExpectExact(p, false, Text("#", i));
    ExpectExact(p, true, Text("wipe-out scoring #", i));
  }
}

TEST_P(EndgameTest, LongRunsThroughAnEmptyCentreSquareScoreAsBruteForce) {
  // Found by play: a last move on E5 that turns 19 discs.
  const SolverPosition found(
      BoardFromText("OXXOXOOXXXXXOXO-OOXXXXXXOXX-XXXOXOXXXO-OOXOXOXOOOO-XOXXOXXXOOOOO", 0));
  ExpectExact(found, false, "found by play");
  EXPECT_EQ(Solve(found, -64, 64), -28);

  std::mt19937 rng(29);
  for (const RefBoard& b : LongCentreRuns(rng, 300)) {
    const SolverPosition p(b);
    const int s = RefExact(b, false);
    const std::string what = Text("empties ", b.Empties(), " score ", s);
    ExpectExact(p, false, what);
    ExpectExact(p, true, "wipe-out scoring, " + what);
    ExpectConsistentWindows(p, false, s, rng, what);
  }
}

TEST_P(EndgameTest, PassesAndWipeOutsScoreAsBruteForce) {
  std::mt19937 rng(12);
  const auto passes = PassPositions(rng, 1500);
  for (int empties = 1; empties <= 14; ++empties) {
    const int count = empties <= 6 ? 150 : empties <= 8 ? 60 : empties <= 10 ? 20 : 4;
    const auto& pool = passes[empties];
    for (int i = 0; i < count; ++i) {
      const std::string what = Text("empties ", empties, " #", i);
      if (i < static_cast<int>(pool.size())) {
        const SolverPosition pass(pool[i]);
        ExpectExact(pass, false, "pass " + what);
        ExpectExact(pass, true, "pass, wipe-out scoring " + what);
      }
      const SolverPosition lopsided(LopsidedPosition(rng, empties));
      ExpectExact(lopsided, false, "lopsided " + what);
      ExpectExact(lopsided, true, "lopsided, wipe-out scoring " + what);
    }
  }
  // The pool reaches every count tested here.
  for (int empties = 1; empties <= 14; ++empties) EXPECT_FALSE(passes[empties].empty()) << empties;
}

TEST_P(EndgameTest, NarrowWindowsAreConsistentWithTheScore) {
  std::mt19937 rng(13);
  for (int empties = 1; empties <= 12; ++empties) {
    const int count = empties <= 7 ? 60 : empties <= 10 ? 12 : 3;
    for (int i = 0; i < count; ++i) {
      const std::string what = Text("empties ", empties, " #", i);
      const SolverPosition game(RandomGamePosition(rng, empties));
      ExpectConsistentWindows(game, false, RefExact(game.board, false), rng, "game " + what);
      const SolverPosition lopsided(LopsidedPosition(rng, empties));
      ExpectConsistentWindows(lopsided, false, RefExact(lopsided.board, false), rng,
                              "lopsided " + what);
      ExpectConsistentWindows(lopsided, true, RefExact(lopsided.board, true), rng,
                              "lopsided, wipe-out scoring " + what);
    }
  }
}

// The last-squares solvers called directly on their own empties counts.
TEST_P(EndgameTest, LastThreeAndLastTwoScoreAsBruteForce) {
  std::mt19937 rng(14);
  for (int i = 0; i < 1500; ++i) {
    const int empties = 2 + (i & 1);
    const bool wipeout = (i >> 1) & 1;
    const RefBoard b =
        (i >> 2) & 1 ? LopsidedPosition(rng, empties) : RandomGamePosition(rng, empties);
    if (b.Empties() != empties) continue;
    const SolverPosition p(b);
    e_.m_wipeoutScoring = wipeout;
    p.Load();
    const PositionState before = PositionState::Take();
    const int s = RefExact(b, wipeout);
    for (const auto& [a, c] : std::vector<std::pair<int, int>>{
             {-100, 100}, {s - 1, s + 1}, {s, s + 2}, {s - 2, s}, {s - 9, s - 1}, {s + 1, s + 7}}) {
      const int r = empties == 2 ? e_.SolveLastTwo(a, c, 0, p.mh, p.ml, p.oh, p.ol, p.diff)
                                 : e_.SolveLastThree(a, c, 0, p.mh, p.ml, p.oh, p.ol, p.diff);
      const std::string w = Text("#", i, " window (", a, ", ", c, ") score ", s);
      if (r <= a)
        ASSERT_LE(s, a) << w;
      else if (r >= c)
        ASSERT_GE(s, c) << w;
      else
        ASSERT_EQ(r, s) << w;
      ASSERT_TRUE(PositionState::Take() == before) << w;
    }
  }
}

// SolveLastTwo step by step on the reference board: the score and the nodes
// it counts (one for the node, one for each last-square look and each move
// made on it), with the cuts at 36 beyond the window, 38 when the last square
// is a centre square (a move there can turn 19 discs).
struct LastTwoModel {
  int result;
  int nodes;
};

// `cuts` counts the moves settled by a 36-disc cut.
LastTwoModel ModelLastTwo(const RefBoard& b, int alfa, int beta, bool passed, int* cuts) {
  int nodes = 1;
  const int own = b.Own(), opp = b.Opp();
  const int diff = b.Count(own) - b.Count(opp);
  if (alfa > 20) {
    const int r = StabilityBound(b.Bits(own), b.Bits(opp));
    if (r < 64) {
      if (r <= alfa) return {alfa, nodes};
      if (r < beta) beta = r;
    }
  }
  const int p1 = m_prazdnedalsi[0], p2 = m_prazdnedalsi[p1];
  const int squares[2] = {PoleToSquare[p1 - 1], PoleToSquare[p2 - 1]};
  int maxvysl = alfa;
  bool moved = false;
  for (int k = 0; k < 2; ++k) {
    const int sq = squares[k], q = squares[1 - k];
    const int f = b.FlipCount(sq >> 3, sq & 7, own);
    if (f == 0) continue;
    moved = true;
    const int d = diff + 2 * f + 1;
    const bool centre = q == 27 || q == 28 || q == 35 || q == 36;
    const int margin = centre ? 38 : 36;
    if (d > beta + margin) {
      ++*cuts;
      return {beta, nodes};
    }
    if (d < maxvysl - margin) {
      ++*cuts;
      if (k == 1) return {maxvysl, nodes};
      continue;
    }
    RefBoard after = b;
    after.Play(sq >> 3, sq & 7);
    int s;
    ++nodes;
    const int g = after.FlipCount(q >> 3, q & 7, opp);
    if (g > 0) {
      ++nodes;
      s = d - 2 * g - 1;
    } else if (d > beta) {
      s = beta;
    } else {
      ++nodes;
      const int h = after.FlipCount(q >> 3, q & 7, own);
      if (h > 0) {
        ++nodes;
        s = d + 2 * h + 1;
      } else {
        s = d > 0 ? d + 1 : d - 1;
      }
    }
    if (k == 1) return {s > maxvysl ? s : maxvysl, nodes};
    if (s > maxvysl) {
      if (s >= beta) return {beta, nodes};
      maxvysl = s;
    }
  }
  if (moved) return {maxvysl, nodes};
  if (passed) return {GameEndScore(diff, 2), nodes};
  RefBoard other = b;
  other.Pass();
  const LastTwoModel child = ModelLastTwo(other, -beta, -alfa, true, cuts);
  return {-child.result, nodes + child.nodes};
}

TEST_P(EndgameTest, LastTwoCountsItsNodesAndCutsAsDescribed) {
  std::mt19937 rng(15);
  int cuts = 0;
  for (int i = 0; i < 4000; ++i) {
    const RefBoard b = i % 3 ? RandomGamePosition(rng, 2) : LopsidedPosition(rng, 2);
    if (b.Empties() != 2) continue;
    const SolverPosition p(b);
    p.Load();
    const int a = static_cast<int>(rng() % 131) - 65;
    const int c = a + 1 + static_cast<int>(rng() % 40);
    const int64_t n0 = e_.m_pocetpozic;
    const int r = e_.SolveLastTwo(a, c, 0, p.mh, p.ml, p.oh, p.ol, p.diff);
    const LastTwoModel m = ModelLastTwo(b, a, c, false, &cuts);
    ASSERT_EQ(r, m.result) << i << " window " << a << ", " << c;
    ASSERT_EQ(e_.m_pocetpozic - n0, m.nodes) << i << " window " << a << ", " << c;
  }
  EXPECT_GT(cuts, 50);  // the 36-disc cuts were reached
  // Centre squares as the last square, with windows near the 38-disc cuts.
  int centreCuts = 0;
  for (const RefBoard& b : LongCentreRuns(rng, 1500)) {
    if (b.Empties() != 2) continue;
    const SolverPosition p(b);
    p.Load();
    const int d = static_cast<int>(rng() % 81) - 40;
    for (const auto& [a, c] : std::vector<std::pair<int, int>>{
             {d - 40, d - 36}, {d - 39, d - 37}, {d + 36, d + 40}, {d + 37, d + 39}, {d, d + 1}}) {
      const int64_t n0 = e_.m_pocetpozic;
      const int r = e_.SolveLastTwo(a, c, 0, p.mh, p.ml, p.oh, p.ol, p.diff);
      const LastTwoModel m = ModelLastTwo(b, a, c, false, &centreCuts);
      ASSERT_EQ(r, m.result) << " window " << a << ", " << c;
      ASSERT_EQ(e_.m_pocetpozic - n0, m.nodes) << " window " << a << ", " << c;
    }
  }
  EXPECT_GT(centreCuts, 0);
}

// Two empty squares (the corners a1 and h8) whose every line is one colour to
// the edge: nobody can move; the squares go to the winner.
RefBoard BlockedTwoEmpties(int diff) {
  // Groups of squares sharing a line from a corner must share a colour: the
  // file x = 1 with the rank y = 8, the rank y = 1 with the file x = 8, and the
  // long diagonal.
  const std::vector<int> g1 = {1, 2, 3, 4, 5, 6, 7, 15, 23, 31, 39, 47, 55};
  const std::vector<int> g2 = {8, 16, 24, 32, 40, 48, 56, 57, 58, 59, 60, 61, 62};
  const std::vector<int> g3 = {9, 18, 27, 36, 45, 54};
  const int mine = (62 + diff) / 2;
  RefBoard b;
  std::vector<bool> fixed(64, false);
  int count = 0;  // the mover's discs placed
  auto put = [&](const std::vector<int>& group, int code) {
    for (int s : group) {
      b.cell[s >> 3][s & 7] = code;
      fixed[s] = true;
      count += code == 1;
    }
  };
  put(g1, mine >= 19 ? 1 : 2);
  put(g2, mine >= 32 ? 1 : 2);
  put(g3, mine >= 19 + (mine >= 32 ? 13 : 0) ? 1 : 2);
  fixed[0] = fixed[63] = true;
  for (int s = 0; s < 64; ++s)
    if (!fixed[s]) {
      b.cell[s >> 3][s & 7] = count < mine ? 1 : 2;
      count += count < mine;
    }
  b.side = 0;  // Black (code 1) to move
  return b;
}

TEST_P(EndgameTest, TwoEmptiesNoOneCanTakeGoToTheWinner) {
  for (const auto& [diff, score] : std::vector<std::pair<int, int>>{{10, 12}, {-6, -8}, {0, 0}}) {
    const RefBoard b = BlockedTwoEmpties(diff);
    ASSERT_TRUE(b.GameOver()) << diff;
    const SolverPosition p(b);
    ASSERT_EQ(p.diff, diff);
    ASSERT_EQ(p.empties, 2);
    p.Load();
    EXPECT_EQ(e_.SolveLastTwo(-64, 64, 0, p.mh, p.ml, p.oh, p.ol, p.diff), score) << diff;
    EXPECT_EQ(e_.SolveFewEmpties(-64, 64, 0, p.mh, p.ml, p.oh, p.ol, p.diff, 2), score) << diff;
    EXPECT_EQ(Solve(p, -64, 64), score) << diff;
    EXPECT_EQ(RefExact(b, false), score) << diff;
  }
}

TEST_P(EndgameTest, SideWithoutDiscsAtFiveEmpties) {
  // The mover (Black) has nothing left; White holds the other 59 squares.
  const RefBoard b = Filled(2, {}, {0, 9, 20, 42, 63}, 0);
  const SolverPosition p(b);
  ASSERT_EQ(p.diff, -59);
  p.Load();
  e_.m_wipeoutScoring = 1;
  EXPECT_EQ(Solve(p, -100, 100), -69);
  EXPECT_EQ(e_.SolveFewEmpties(-100, 100, 0, p.mh, p.ml, p.oh, p.ol, p.diff, 5), -69);
  e_.m_wipeoutScoring = 0;
  EXPECT_EQ(Solve(p, -100, 100), -64);
  EXPECT_EQ(e_.SolveFewEmpties(-100, 100, 0, p.mh, p.ml, p.oh, p.ol, p.diff, 5), -64);
}

TEST_P(EndgameTest, FullBoardScoresTheDiscDifference) {
  const RefBoard b = Filled(1, {3, 4, 5, 20, 21}, {}, 1);  // White to move with 5 discs
  const SolverPosition p(b);
  p.Load();
  EXPECT_EQ(Solve(p, -64, 64), -54);
  EXPECT_EQ(Solve(p, 0, 10), -54);  // the game end's own score, below the window
  e_.m_wipeoutScoring = 1;
  EXPECT_EQ(Solve(p, -100, 100), -54);
}

// With wipe-out scoring a window beyond the reach of the empties goes to
// SolveFewEmpties whatever the count, and its entry rules settle it at once.
TEST_P(EndgameTest, WipeoutWindowAtTwelveEmptiesReturnsAtOnce) {
  std::mt19937 rng(16);
  RefBoard b;
  do b = RandomGamePosition(rng, 12);
  while (b.Empties() != 12);
  const SolverPosition p(b);
  p.Load();
  e_.m_wipeoutScoring = 1;
  PumpAtEveryPoll();
  const int64_t n0 = e_.m_pocetpozic;
  EXPECT_EQ(Solve(p, 75, 80), 75);
  EXPECT_EQ(e_.m_pocetpozic - n0, 1);
  EXPECT_EQ(g_pumps, 0);  // the deep solver, which polls, was not entered
  EXPECT_EQ(Solve(p, -80, -75), -75);
  EXPECT_EQ(e_.m_pocetpozic - n0, 2);
  EXPECT_EQ(g_pumps, 0);
}

// 9 or more empties go to the deep solver (it polls and clears m_moveCount),
// 6 to 8 to the parity solver (it reports a best move), 5 or fewer to
// SolveFewEmpties (neither).
TEST_P(EndgameTest, DispatchByEmpties) {
  std::mt19937 rng(17);
  for (int empties = 1; empties <= 12; ++empties) {
    RefBoard b;
    do b = RandomGamePosition(rng, empties);
    while (b.Empties() != empties || !b.HasMove());
    const SolverPosition p(b);
    p.Load();
    PumpAtEveryPoll();
    e_.m_moveCount = 99;
    unsigned char best = 0;
    EXPECT_EQ(Solve(p, -65, 65, &best), RefExact(b, false)) << empties;
    if (empties >= 9) {
      EXPECT_GT(g_pumps, 0) << empties;
      EXPECT_EQ(e_.m_moveCount, 0) << empties;
    } else {
      EXPECT_EQ(g_pumps, 0) << empties;
      EXPECT_EQ(e_.m_moveCount, 99) << empties;
      if (empties >= 6)
        EXPECT_NE(best, 0) << empties;
      else
        EXPECT_EQ(best, 0) << empties;
    }
  }
}

// More empties than the deep solver's move records hold are walked by the
// parity solver until they fit.
TEST_P(EndgameTest, LargerPositionsAreSolvedPastTheDeepSolver) {
  std::mt19937 rng(18);
  for (int empties : {15, 16}) {
    const SolverPosition p(LopsidedPosition(rng, empties));
    p.Load();
    PumpAtEveryPoll();
    unsigned char best = 0;
    const PositionState before = PositionState::Take();
    const int s = PlainAlphaBeta(p.board, false);
    EXPECT_EQ(Solve(p, -64, 64, &best), s) << empties;
    EXPECT_TRUE(PositionState::Take() == before);
    e_.ClearHashTables();
    EXPECT_EQ(e_.SolveDeepEndgame(-64, 64, 0, &best, 0, p.mh, p.ml, p.oh, p.ol, p.diff, empties), s)
        << empties;
    EXPECT_TRUE(PositionState::Take() == before);
  }
}

// The opponent holds the file x = 1 and on the other edges nothing but the
// two corners of that file; those edges have empty squares, and no corner
// triangle is full: the mover can score at most 64 - 14 - 1 - 1 = 48.
RefBoard StableFilePosition(int moverCode) {
  return Filled(moverCode, {0, 1, 2, 3, 4, 5, 6, 7, 17, 26}, {32, 39, 60, 18, 44}, moverCode - 1);
}

TEST_P(EndgameTest, StabilityBoundExample) {
  const SolverPosition p(StableFilePosition(1));
  ASSERT_EQ(StabilityBound(p.My(), p.Opp()), 48);
  p.Load();
  const int s = RefExact(p.board, false);
  ASSERT_LE(s, 48);

  int64_t n0 = e_.m_pocetpozic;
  EXPECT_EQ(Solve(p, 50, 60), 50);
  EXPECT_EQ(e_.m_pocetpozic - n0, 1);

  // beta 60 is lowered to 48: the same search as with beta 48.
  n0 = e_.m_pocetpozic;
  const int r60 = Solve(p, 30, 60);
  const int64_t nodes60 = e_.m_pocetpozic - n0;
  n0 = e_.m_pocetpozic;
  const int r48 = Solve(p, 30, 48);
  EXPECT_EQ(r60, r48);
  EXPECT_EQ(e_.m_pocetpozic - n0, nodes60);
  EXPECT_GT(nodes60, 1);
  const int r20 = Solve(p, 20, 60);
  if (s <= 20)
    EXPECT_LE(r20, 20);
  else
    EXPECT_EQ(r20, s);
}

TEST_P(EndgameTest, StabilityBoundIsOnlyComputedAboveTwenty) {
  // The opponent holds three edges: 14 + 14 + 14 + 2 corners, bound 20.
  const RefBoard b = Filled(
      1, {0, 1, 2, 3, 4, 5, 6, 7, 56, 57, 58, 59, 60, 61, 62, 63, 8, 16, 24, 32, 40, 48, 20, 42},
      {15, 23, 19, 43, 46}, 0);
  const SolverPosition p(b);
  ASSERT_EQ(StabilityBound(p.My(), p.Opp()), 20);
  p.Load();
  const int s = RefExact(b, false);
  ASSERT_LE(s, 20);
  int64_t n0 = e_.m_pocetpozic;
  EXPECT_EQ(Solve(p, 21, 40), 21);
  EXPECT_EQ(e_.m_pocetpozic - n0, 1);
  n0 = e_.m_pocetpozic;
  EXPECT_LE(Solve(p, 20, 40), 20);
  EXPECT_GT(e_.m_pocetpozic - n0, 1);
}

// Every solver applies the same entry rules before anything else.
TEST_P(EndgameTest, EverySolverAppliesTheEntryRules) {
  const SolverPosition p(StableFilePosition(2));
  p.Load();
  unsigned char best = 0;
  const uint32_t mh = p.mh, ml = p.ml, oh = p.oh, ol = p.ol;
  const int d = p.diff;
  const int64_t n0 = e_.m_pocetpozic;
  EXPECT_EQ(e_.SolveFewEmpties(50, 60, 0, mh, ml, oh, ol, d, 5), 50);
  EXPECT_EQ(e_.SolveParityEndgame(50, 60, 0, &best, mh, ml, oh, ol, d, 5), 50);
  EXPECT_EQ(e_.SolveDeepEndgame(50, 60, 0, &best, 0, mh, ml, oh, ol, d, 5), 50);
  EXPECT_EQ(e_.m_pocetpozic - n0, 3);

  // A side without discs, under wipe-out scoring, at every solver.
  e_.m_wipeoutScoring = 1;
  const SolverPosition two(Filled(2, {}, {0, 63}, 0));
  two.Load();
  EXPECT_EQ(e_.SolveLastTwo(-100, 100, 0, two.mh, two.ml, two.oh, two.ol, two.diff), -66);
  const SolverPosition three(Filled(2, {}, {0, 7, 63}, 0));
  three.Load();
  EXPECT_EQ(e_.SolveLastThree(-100, 100, 0, three.mh, three.ml, three.oh, three.ol, three.diff),
            -67);
  const SolverPosition nine(Filled(2, {}, {0, 7, 63, 56, 18, 21, 42, 45, 12}, 0));
  nine.Load();
  EXPECT_EQ(
      e_.SolveDeepEndgame(-100, 100, 0, &best, 0, nine.mh, nine.ml, nine.oh, nine.ol, nine.diff, 9),
      -73);
  EXPECT_EQ(
      e_.SolveParityEndgame(-100, 100, 0, &best, nine.mh, nine.ml, nine.oh, nine.ol, nine.diff, 9),
      -73);

  // Windows beyond what the empties allow: the best is a wipe-out with one
  // square fewer left.
  std::mt19937 rng(20);
  for (int empties = 2; empties <= 3; ++empties) {
    RefBoard b;
    do b = RandomGamePosition(rng, empties);
    while (b.Empties() != empties);
    const SolverPosition q(b);
    q.Load();
    auto solve = [&](int a, int c) {
      return empties == 2 ? e_.SolveLastTwo(a, c, 0, q.mh, q.ml, q.oh, q.ol, q.diff)
                          : e_.SolveLastThree(a, c, 0, q.mh, q.ml, q.oh, q.ol, q.diff);
    };
    const int64_t m0 = e_.m_pocetpozic;
    EXPECT_EQ(solve(63 + empties, 90), 63 + empties);
    EXPECT_EQ(solve(-90, -63 - empties), -63 - empties);
    EXPECT_EQ(e_.m_pocetpozic - m0, 2);
  }
}

TEST_P(EndgameTest, LastTwoCutsAMoveFarAboveBeta) {
  // Black to move on a1 (square 0) turns the White disc on square 1; the
  // difference after it is far above beta + 36.
  const RefBoard b = Filled(1, {1, 20, 42}, {0, 44}, 0);
  const SolverPosition p(b);
  p.Load();
  ASSERT_EQ(m_prazdnedalsi[0], PoleOf(0));
  const int64_t n0 = e_.m_pocetpozic;
  EXPECT_EQ(e_.SolveLastTwo(0, 10, 0, p.mh, p.ml, p.oh, p.ol, p.diff), 10);
  EXPECT_EQ(e_.m_pocetpozic - n0, 1);  // no look at the last square
  // g_flips still holds the move on a1: the second square was not tried.
  const uint64_t after = p.My() | 0x1 | 0x2;
  EXPECT_EQ(JoinWords(g_flips.high, g_flips.low), after);
}

TEST_P(EndgameTest, EmptyListIsRestoredInOrderAfterEveryCall) {
  std::mt19937 rng(19);
  for (int i = 0; i < 200; ++i) {
    const int empties = 1 + i % 12;
    const SolverPosition p(RandomGamePosition(rng, empties));
    p.Load();
    // A list in another order than ascending poles stays in that order.
    std::vector<int> order = EmptyListOrder();
    std::shuffle(order.begin(), order.end(), rng);
    int prev = 0;
    for (int pole : order) {
      m_prazdnedalsi[prev] = pole;
      m_emptyPrev[pole] = prev;
      prev = pole;
    }
    m_prazdnedalsi[prev] = 0;
    m_emptyPrev[0] = prev;
    const PositionState before = PositionState::Take();
    const int s = RefExact(p.board, false);
    ASSERT_EQ(Solve(p, -64, 64), s) << i;
    ASSERT_TRUE(PositionState::Take() == before) << i;
    ASSERT_EQ(EmptyListOrder(), order) << i;
    Solve(p, s - 1, s + 1);
    Solve(p, s + 2, s + 4);
    ASSERT_EQ(EmptyListOrder(), order) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(FlipFamilies, EndgameTest, EachFlipFamily());

}  // namespace
