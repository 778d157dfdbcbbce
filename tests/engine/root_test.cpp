// The root drivers: SearchRoot's value at a fixed depth against a plain
// negamax over the static evaluation (with and without the table), its
// margin and random pick, book values, training-mode analysis, depth limits,
// determinism, stop and pause through the poll; SearchRootSelective's
// windows and its exact result; SortAnalysisList's stable order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/book.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/random.h"
#include "engine/root.h"
#include "engine/stopwatch.h"
#include "tests/support/refboard.h"
#include "tests/support/searchsupport.h"
#include "tests/support/solvercheck.h"

namespace {

// Black to move has 35 legal moves here.
constexpr const char* kWide = "-X-------OOXOOO---X--XX--OXO--OX-XXX-X---OOOXXO--O-O-OO---------";

class RootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillRandomWeights(5);
    ResetSearchState(e_);
    e_.m_midDepth = 4;
    e_.m_quickestWipeout = 0;
    e_.m_autoplay = AutoplaySettings{};
    e_.m_randomLoss = 0;
    e_.m_randomChoice = 0;
    e_.m_scriptRun = 0;
    g_trainingMode = 0;
    g_batchMode = 0;
    g_bookOff = 1;
    g_paused = 0;
  }
  void TearDown() override {
    ClearAllWeights();
    SetHostHooks({});
    g_paused = 0;
    g_trainingMode = 0;
    e_.m_randomChoice = 1;
  }

  int Root(const RefBoard& b) {
    b.Load();
    e_.GenerateLegalMoves();
    return e_.SearchRoot();
  }

  std::vector<MoveCode> List() const {
    return std::vector<MoveCode>(e_.m_moveList, e_.m_moveList + e_.m_moveCount);
  }

  CLogika& e_ = theEngine;
};

MoveCode Code(int xm, int ym) { return (xm + 1) * 10 + ym + 1; }

std::vector<MoveCode> LegalCodes(const RefBoard& b) {
  std::vector<MoveCode> codes;
  for (const auto& [x, y] : b.Moves()) codes.push_back(Code(x, y));
  return codes;
}

RefBoard Child(const RefBoard& b, MoveCode m) {
  RefBoard c = b;
  c.Play(m / 10 - 1, m % 10 - 1);
  return c;
}

bool SameMoves(std::vector<MoveCode> a, std::vector<MoveCode> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

// Positions with a legal move; depth limits the plain negamax can afford.
struct RootCase {
  RefBoard board;
  int depth;
};
std::vector<RootCase> RootCases(std::mt19937& rng, int count, int maxMidDepth) {
  std::vector<RootCase> cases;
  while (static_cast<int>(cases.size()) < count) {
    const RefBoard b = RandomGamePosition(rng, 2 + static_cast<int>(rng() % 56));
    if (!b.HasMove()) continue;
    const int e = b.Empties();
    const int max = e <= 10 ? 8 : e <= 14 ? 6 : e <= 24 ? maxMidDepth : maxMidDepth - 1;
    cases.push_back({b, 1 + static_cast<int>(rng() % max)});
  }
  return cases;
}

TEST_F(RootTest, FixedDepthValueIsTheNegamaxValue) {
  std::mt19937 rng(101);
  e_.m_randomChoice = 1;
  int k = 0;
  for (const RootCase& c : RootCases(rng, 120, 4)) {
    const RefBoard& b = c.board;
    const int margin = k % 2;
    e_.m_randomLoss = margin ? 0.0f : -3.0f;
    e_.m_midDepth = c.depth;
    const int d = std::min(c.depth, b.Empties());
    const int best = RefSearch(b, d);
    b.Load();
    const BoardSnapshot before = BoardSnapshot::Take();
    SeedRandom(k);
    const int v = Root(b);
    EXPECT_EQ(v, e_.m_bestValue);
    EXPECT_EQ(e_.m_searchDepth, d);
    EXPECT_TRUE(BoardSnapshot::Take() == before) << k;
    EXPECT_TRUE(SameMoves(List(), LegalCodes(b))) << k;
    EXPECT_EQ(e_.m_endgameMode, 0);
    // The chosen move's own value is the value returned, within the margin
    // of the best; the best move leads the list.
    const int chosen = -RefSearch(Child(b, e_.m_selectedMove), d - 1);
    EXPECT_EQ(chosen, v) << k;
    EXPECT_GE(v, best - margin) << k;
    EXPECT_LE(v, best) << k;
    EXPECT_EQ(-RefSearch(Child(b, e_.m_moveList[0]), d - 1), best) << k;
    EXPECT_EQ(e_.m_bestRootMove, e_.m_moveList[0]);
    ++k;
  }
}

TEST_F(RootTest, WithTheTableTheValueStaysTheNegamaxValue) {
  // Each search starts from a cleared table; its entries then always hold
  // results of the depth they are asked for.
  e_.m_useHash = 1;
  std::mt19937 rng(102);
  int k = 0;
  for (const RootCase& c : RootCases(rng, 30, 5)) {
    const RefBoard& b = c.board;
    // From depth 5 on the table holds results; deeper where it is cheap.
    const int e = b.Empties();
    e_.m_midDepth = e <= 10 ? 5 + k % 4 : e <= 16 ? 6 + k % 2 : e <= 24 && k % 2 == 0 ? 5 : 4;
    const int d = std::min(e_.m_midDepth, e);
    e_.ClearHashTables();
    const int v = Root(b);
    EXPECT_EQ(v, RefSearch(b, d)) << k << " depth " << d;
    EXPECT_EQ(e_.m_selectedMove, e_.m_moveList[0]);
    ++k;
  }
}

// A search as deep as the empties goes to the end of the game: its last
// iteration must not take the table entries of the one before it, which
// valued the same children one ply short.
TEST_F(RootTest, ASearchToTheEndWithTheTableGivesTheExactScore) {
  e_.m_useHash = 1;
  std::mt19937 rng(104);
  int k = 0;
  // Up to 8 empties no midgame pass reaches the selective cuts of ply 8.
  for (int empties = 6; empties <= 8; ++empties)
    for (int i = 0; i < 40; ++i, ++k) {
      const RefBoard b = i % 2 ? RandomGamePosition(rng, empties) : LopsidedPosition(rng, empties);
      if (b.Empties() != empties || !b.HasMove()) continue;
      e_.m_midDepth = empties;
      e_.ClearHashTables();
      const int v = Root(b);
      EXPECT_EQ(v, RefExact(b, false)) << k;
      EXPECT_EQ(-RefExact(Child(b, e_.m_selectedMove), false), v) << k;
    }
}

TEST_F(RootTest, EverythingOnKeepsTheMoveLegalAndTheValueConsistent) {
  e_.m_useHash = 1;
  e_.m_randomChoice = 1;
  e_.ClearHashTables();
  std::mt19937 rng(103);
  for (int k = 0; k < 80; ++k) {
    const RefBoard b = RandomGamePosition(rng, 4 + static_cast<int>(rng() % 54));
    if (!b.HasMove()) continue;
    e_.m_midDepth = 1 + k % 7;
    e_.m_randomLoss = k % 3 == 0 ? -3.0f : 0.0f;
    const int margin = k % 3 == 0 ? 0 : 1;
    b.Load();
    const BoardSnapshot before = BoardSnapshot::Take();
    SeedRandom(k);
    const int v = Root(b);
    const std::vector<MoveCode> legal = LegalCodes(b);
    EXPECT_NE(std::find(legal.begin(), legal.end(), e_.m_selectedMove), legal.end()) << k;
    EXPECT_TRUE(SameMoves(List(), legal)) << k;
    EXPECT_TRUE(BoardSnapshot::Take() == before) << k;
    EXPECT_EQ(v, e_.m_bestValue);
    EXPECT_GT(v, -9999);
    EXPECT_EQ(e_.m_bestRootMove, e_.m_moveList[0]);
    if (margin == 0) {
      EXPECT_EQ(e_.m_randomLoss, -3.0f);  // nothing lost with M = 0
    } else {
      EXPECT_GE(e_.m_randomLoss, -1.0f);  // at most one point below the first
    }
  }
}

TEST_F(RootTest, TrainingModeGivesEveryMoveItsExactValueInListOrder) {
  g_trainingMode = 1;
  std::mt19937 rng(104);
  for (const RootCase& c : RootCases(rng, 30, 3)) {
    const RefBoard& b = c.board;
    e_.m_midDepth = c.depth;
    const int d = std::min(c.depth, b.Empties());
    b.Load();
    e_.GenerateLegalMoves();
    const std::vector<MoveCode> incoming = List();
    e_.m_analysis.count = 0;
    e_.m_analysisReady = 0;
    e_.SearchRoot();
    EXPECT_EQ(List(), incoming);  // the list keeps its order
    ASSERT_EQ(e_.m_analysis.count, static_cast<int>(incoming.size()));
    EXPECT_EQ(e_.m_analysisReady, 1);
    for (int i = 0; i < e_.m_analysis.count; ++i) {
      EXPECT_EQ(e_.m_analysis.move[i], incoming[i]);
      EXPECT_EQ(e_.m_analysisValues[i], -RefSearch(Child(b, incoming[i]), d - 1));
      EXPECT_EQ(e_.m_analysisBook[i], 0);
    }
    // The margin is taken from the last move searched.
    const int last = e_.m_analysisValues[e_.m_analysis.count - 1];
    const int i = static_cast<int>(std::find(incoming.begin(), incoming.end(), e_.m_selectedMove) -
                                   incoming.begin());
    EXPECT_GE(e_.m_analysisValues[i], last - 1);
    EXPECT_EQ(e_.m_bestValue, e_.m_analysisValues[i]);
  }
}

TEST_F(RootTest, OneLegalMoveIteratesToTheDepthLimit) {
  std::mt19937 rng(105);
  RefBoard b;
  for (;;) {
    b = RandomGamePosition(rng, 14 + static_cast<int>(rng() % 30));
    if (b.Moves().size() == 1) break;
  }
  e_.m_midDepth = 5;
  Root(b);
  EXPECT_EQ(e_.m_selectedMove, LegalCodes(b)[0]);
  EXPECT_EQ(e_.m_searchDepth, 5);
  EXPECT_EQ(e_.m_bestValue, -RefSearch(Child(b, e_.m_selectedMove), 4));
}

TEST_F(RootTest, DepthLimits) {
  std::mt19937 rng(106);
  RefBoard b;
  do b = RandomGamePosition(rng, 6);
  while (b.Empties() != 6 || !b.HasMove());
  const int exact = RefExact(b, false);

  // Fixed depth: the limit, capped at the empties.
  e_.m_midDepth = 9;
  EXPECT_EQ(Root(b), exact);
  EXPECT_EQ(e_.m_searchDepth, 6);
  e_.m_midDepth = 3;
  Root(b);
  EXPECT_EQ(e_.m_searchDepth, 3);

  // On the clock: up to 30, capped at the empties.
  e_.m_fixedDepth = 0;
  e_.m_timeBudget = 1e9;
  e_.m_searchStart = 0;
  e_.m_midDepth = 2;
  EXPECT_EQ(Root(b), exact);
  EXPECT_EQ(e_.m_searchDepth, 6);
  e_.m_fixedDepth = 1;

  // No iteration at all: every move keeps -9999 and the first is taken.
  e_.m_midDepth = 0;
  b.Load();
  e_.GenerateLegalMoves();
  const MoveCode first = e_.m_moveList[0];
  e_.m_pocetpozic = 0;
  EXPECT_EQ(e_.SearchRoot(), -9999);
  EXPECT_EQ(e_.m_selectedMove, first);
  EXPECT_EQ(e_.m_pocetpozic, 0);

  // No root move: no answer.
  RefBoard stuck = b;
  while (stuck.HasMove()) {
    const auto [x, y] = stuck.Moves()[0];
    stuck.Play(x, y);
  }
  stuck.Load();
  e_.GenerateLegalMoves();
  ASSERT_EQ(e_.m_moveCount, 0);
  e_.m_midDepth = 4;
  EXPECT_EQ(e_.SearchRoot(), -9999);
  EXPECT_EQ(e_.m_selectedMove, 0);
}

TEST_F(RootTest, BatchDepthsOfSelfPlay) {
  std::mt19937 rng(107);
  RefBoard b;
  do b = RandomGamePosition(rng, 20);
  while (b.Empties() != 20 || !b.HasMove());
  e_.m_midDepth = 5;
  e_.m_autoplay.windowMidDepth = 2;
  g_autoplayWindowStart = 24;
  struct Case {
    int batch, getPositions, endgameEval, parity, endgameSearch, depth;
  };
  const Case cases[] = {
      {0, 1, 1, 0, 0, 5},                        // interactive: the setting
      {1, 1, 0, 0, 0, 2},                        // gathering positions inside the window
      {1, 0, 1, 0, 0, 2},                        // endgame statistics: below 22 + parity
      {1, 0, 1, -3, 0, 5}, {1, 0, 1, -3, 1, 2},  // or while the endgame driver estimates
  };
  for (const Case& c : cases) {
    g_batchMode = c.batch;
    e_.m_autoplay.getPositions = c.getPositions;
    e_.m_autoplay.endgameEval = c.endgameEval;
    e_.m_autoplayParity = c.parity;
    e_.m_endgameSearch = c.endgameSearch;
    Root(b);
    EXPECT_EQ(e_.m_searchDepth, c.depth) << c.batch << c.getPositions << c.endgameEval;
  }
  g_batchMode = 0;
}

// The engine's random pick among n candidates after SeedRandom(seed).
int ExpectedIndex(unsigned seed, int n) {
  SeedRandom(seed);
  return RandomIndex(n);
}

// Book values for the moves of the start position, in listing order.
void SetBookValues(CLogika& e, const std::vector<float>& values) {
  e.m_setupMoves = 0;
  e.NewGame();
  g_bookOff = 0;
  for (int i = 0; i < e.m_moveCount; ++i)
    g_bookTree.SetMoveValue(e.m_moveList[i] / 10, e.m_moveList[i] % 10, values[i]);
}

TEST_F(RootTest, RandomPickAmongNearBestMovesAndTheMarginRule) {
  e_.m_randomChoice = 1;
  e_.m_midDepth = 1;
  // The move listed first is one point worse than the second.
  SetBookValues(e_, {2.0f, 3.0f, -50.0f, -50.0f});
  const MoveCode worse = e_.m_moveList[0], better = e_.m_moveList[1];
  int picks[2] = {0, 0};
  std::mt19937 seeds(7);
  for (int k = 0; k < 400; ++k) {
    const unsigned seed = seeds();
    e_.GenerateLegalMoves();
    e_.m_randomLoss = 0;
    SeedRandom(seed);
    const int v = e_.SearchRoot();
    const int index = ExpectedIndex(seed, 2);
    EXPECT_EQ(e_.m_selectedMove, index == 0 ? better : worse) << seed;
    EXPECT_EQ(v, index == 0 ? 3 : 2);
    EXPECT_EQ(e_.m_randomLoss, index == 0 ? 0.0f : -1.0f);
    ++picks[index];
  }
  EXPECT_GT(picks[0], 150);
  EXPECT_GT(picks[1], 150);

  // Losses of 1, 1 and 1 point: the margin is 0 for the rest of the game.
  e_.m_randomLoss = 0;
  std::vector<unsigned> worseSeeds;
  while (worseSeeds.size() < 6) {
    const unsigned seed = seeds();
    if (ExpectedIndex(seed, 2) == 1) worseSeeds.push_back(seed);
  }
  const float losses[] = {-1, -2, -3, -3, -3, -3};
  for (int k = 0; k < 6; ++k) {
    e_.GenerateLegalMoves();
    SeedRandom(worseSeeds[k]);
    e_.SearchRoot();
    EXPECT_EQ(e_.m_selectedMove, k < 3 ? worse : better) << k;
    EXPECT_EQ(e_.m_randomLoss, losses[k]) << k;
  }

  // The endgame driver's estimate has no margin either.
  e_.m_randomLoss = 0;
  e_.m_endgameSearch = 1;
  for (const unsigned seed : worseSeeds) {
    e_.GenerateLegalMoves();
    SeedRandom(seed);
    e_.SearchRoot();
    EXPECT_EQ(e_.m_selectedMove, better);
  }
}

TEST_F(RootTest, AMoveExactlyTheMarginBelowSearchedAfterTheBestGetsNoValue) {
  // Values are exact only above a - M: listed after the best, the move one
  // point below fails low and is never picked.
  e_.m_randomChoice = 1;
  e_.m_midDepth = 1;
  SetBookValues(e_, {3.0f, 2.0f, -50.0f, -50.0f});
  std::mt19937 seeds(8);
  for (int k = 0; k < 50; ++k) {
    e_.GenerateLegalMoves();
    SeedRandom(seeds());
    e_.SearchRoot();
    EXPECT_EQ(e_.m_bestValue, 3);
  }
}

TEST_F(RootTest, BookValuesReplaceSearchesInEveryIteration) {
  e_.m_midDepth = 3;
  SetBookValues(e_, {1.5f, 0.5f, -2.7f, 3.9f});
  const std::vector<MoveCode> moves = List();
  e_.m_pocetpozic = 0;
  EXPECT_EQ(e_.SearchRoot(), 3);  // 3.9 truncated
  EXPECT_EQ(e_.m_selectedMove, moves[3]);
  EXPECT_EQ(e_.m_pocetpozic, 3 * 4);  // one count per root move and iteration, no search

  // In training mode the booked move's entry carries the book flag.
  SetBookValues(e_, {1.5f, -99.0f, -99.0f, -99.0f});
  const RefBoard start = RefBoard::FromEngine();
  const std::vector<MoveCode> listed = List();
  g_trainingMode = 1;
  e_.m_analysis.count = 0;
  e_.SearchRoot();
  ASSERT_EQ(e_.m_analysis.count, 4);
  EXPECT_EQ(e_.m_analysisValues[0], 1);
  EXPECT_EQ(e_.m_analysisBook[0], 1);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(e_.m_analysisBook[i], 0);
    EXPECT_EQ(e_.m_analysisValues[i], -RefSearch(Child(start, listed[i]), 2));
  }

  // Off for the game, or during a script run: searched.
  start.Load();  // the reference searches above left their leaves on the board
  e_.GenerateLegalMoves();
  g_bookOff = 1;
  e_.SearchRoot();
  EXPECT_EQ(e_.m_analysisBook[0], 0);
  g_bookOff = 0;
  e_.m_scriptRun = 1;
  start.Load();
  e_.GenerateLegalMoves();
  e_.SearchRoot();
  EXPECT_EQ(e_.m_analysisBook[0], 0);
  EXPECT_EQ(e_.m_analysisValues[0], -RefSearch(Child(start, listed[0]), 2));
  e_.m_scriptRun = 0;
}

// Fixed positions of the signature; the bench uses the same rule.
std::vector<RefBoard> SignaturePositions() {
  std::mt19937 rng(2718);
  std::vector<RefBoard> positions;
  while (positions.size() < 8) {
    const RefBoard b = RandomGamePosition(rng, 20 + static_cast<int>(rng() % 25));
    if (b.HasMove()) positions.push_back(b);
  }
  return positions;
}

TEST_F(RootTest, SearchesAfterANewGameAreDeterministic) {
  e_.m_useHash = 1;
  e_.m_midDepth = 6;
  e_.m_randomChoice = 1;
  struct Result {
    int64_t nodes;
    MoveCode move;
    int value;
    bool operator==(const Result& o) const {
      return nodes == o.nodes && move == o.move && value == o.value;
    }
  };
  auto run = [&](const RefBoard& b) {
    e_.NewGame();
    e_.m_pocetpozic = 0;
    SeedRandom(99);
    const int v = Root(b);
    return Result{e_.m_pocetpozic, e_.m_selectedMove, v};
  };
  int64_t total = 0;
  for (const RefBoard& b : SignaturePositions()) {
    const Result first = run(b);
    EXPECT_TRUE(run(b) == first);
    total += first.nodes;
  }
  EXPECT_GT(total, 0);
}

// Pump fakes: stop at a given call, or pause for a number of sleeps.
int g_pumps, g_stopAtPump, g_pauseAtPump, g_sleeps, g_sleepsToResume;
std::vector<int> g_sleepLengths;
void FakePump() {
  ++g_pumps;
  if (g_pumps == g_stopAtPump) theEngine.m_stop = 1;
  if (g_pumps == g_pauseAtPump) g_paused = 1;
}
void FakeSleep(int ms) {
  g_sleepLengths.push_back(ms);
  if (++g_sleeps == g_sleepsToResume) g_paused = 0;
}
void InstallFakes() {
  g_pumps = g_stopAtPump = g_pauseAtPump = g_sleeps = g_sleepsToResume = 0;
  g_sleepLengths.clear();
  HostHooks hooks;
  hooks.pump = FakePump;
  hooks.sleep = FakeSleep;
  SetHostHooks(hooks);
}

TEST_F(RootTest, AStopFromThePumpEndsTheSearchWithALegalMove) {
  e_.m_useHash = 1;
  e_.m_midDepth = 8;
  std::mt19937 rng(108);
  for (int k = 0; k < 30; ++k) {
    const RefBoard b = RandomGamePosition(rng, 20 + static_cast<int>(rng() % 30));
    if (!b.HasMove()) continue;
    InstallFakes();
    g_stopAtPump = 1 + k % 4;
    e_.m_checkInterval = 300 + 50 * k;
    e_.m_stop = 0;
    e_.m_pocetpozic = e_.m_nodesAtLastCheck = 0;
    b.Load();
    const BoardSnapshot before = BoardSnapshot::Take();
    const int v = Root(b);
    ASSERT_EQ(e_.m_stop, 1) << k;
    EXPECT_TRUE(BoardSnapshot::Take() == before);
    const std::vector<MoveCode> legal = LegalCodes(b);
    EXPECT_NE(std::find(legal.begin(), legal.end(), e_.m_selectedMove), legal.end());
    EXPECT_TRUE(SameMoves(List(), legal));
    EXPECT_LT(e_.m_searchDepth, 8);  // the deepening ended early
    EXPECT_EQ(v, e_.m_bestValue);
  }
}

TEST_F(RootTest, APauseWaitsAndPumpsUntilReleased) {
  std::mt19937 rng(109);
  const RefBoard b = RandomGamePosition(rng, 30);
  e_.m_midDepth = 5;
  e_.m_checkInterval = 500;
  InstallFakes();
  const int v = Root(b);
  const int64_t nodes = e_.m_pocetpozic;
  const MoveCode move = e_.m_selectedMove;
  const int pumps = g_pumps;
  ASSERT_GT(pumps, 3);

  InstallFakes();
  g_pauseAtPump = 2;
  g_sleepsToResume = 3;
  e_.m_pocetpozic = e_.m_nodesAtLastCheck = 0;
  EXPECT_EQ(Root(b), v);
  EXPECT_EQ(e_.m_pocetpozic, nodes);
  EXPECT_EQ(e_.m_selectedMove, move);
  EXPECT_EQ(g_sleepLengths, (std::vector<int>{500, 500, 500}));
  EXPECT_EQ(g_pumps, pumps + 3);  // one more pump after each sleep
}

TEST_F(RootTest, ListsHoldEveryLegalMove) {
  const RefBoard b = BoardFromText(kWide, 0);
  e_.m_useHash = 1;
  e_.m_midDepth = 2;
  g_trainingMode = 1;
  e_.m_analysis.count = 0;
  Root(b);
  ASSERT_EQ(e_.m_analysis.count, 35);
  EXPECT_TRUE(SameMoves(List(), LegalCodes(b)));
  g_trainingMode = 0;
  Root(b);
  EXPECT_TRUE(SameMoves(List(), LegalCodes(b)));
  EXPECT_EQ(e_.m_bestValue, RefSearch(b, 2));
}

// --- SearchRootSelective ---

TEST(SelectiveWindowTest, AroundTheEstimate) {
  struct Case {
    int estimate;
    bool wipeout;
    int lo, hi;
  };
  const Case cases[] = {
      {5, false, 0, 10},        {63, false, 58, 64}, {-70, true, -127, -64}, {70, true, 64, 127},
      {0, false, -4, 4},        {3, false, -2, 8},   {-3, false, -8, 2},     {-63, false, -64, -58},
      {61, false, 56, 64},      {70, false, 62, 64}, {-70, false, -64, -62}, {0, true, -6, 127},
      {-9999, false, -64, -62},
  };
  for (const Case& c : cases) {
    int lo = 0, hi = 0;
    SelectiveWindow(c.estimate, c.wipeout, &lo, &hi);
    EXPECT_EQ(lo, c.lo) << c.estimate;
    EXPECT_EQ(hi, c.hi) << c.estimate;
  }
}

// The exact result: negamax on the reference board to 14 empties, then the
// solver.
int RefEndgame(const RefBoard& b, int alpha = -127, int beta = 127) {
  if (b.Empties() <= 14) {
    b.Load();
    theEngine.m_wipeoutScoring = 0;
    return Solve(SolverPosition(b), alpha, beta);
  }
  const auto moves = b.Moves();
  if (moves.empty()) {
    RefBoard other = b;
    other.Pass();
    if (!other.HasMove()) return b.FinalScore();
    return -RefEndgame(other, -beta, -alpha);
  }
  int best = -1000;
  for (const auto& [x, y] : moves) {
    best = std::max(best, -RefEndgame(Child(b, Code(x, y)), -beta, -std::max(alpha, best)));
    if (best >= beta) break;
  }
  return best;
}

class SelectiveTest : public RootTest {
 protected:
  // Without weights the ordering goes by mobility and stable discs alone,
  // which keeps the exact passes short.
  void SetUp() override {
    RootTest::SetUp();
    ClearAllWeights();
  }

  // As the endgame driver prepares the passes: root, mode, the estimate's
  // move first.
  int Selective(const RefBoard& b, int estimate, int exact) {
    b.Load();
    e_.GenerateLegalMoves();
    e_.m_rootEmpties = b.Empties();
    e_.m_endgameMode = 1;
    e_.m_selectedMove = e_.m_moveList[e_.m_moveCount - 1];
    return e_.SearchRootSelective(estimate, exact);
  }
};

TEST_F(SelectiveTest, TheLastLevelGivesTheExactResult) {
  e_.m_useHash = 1;
  std::mt19937 rng(110);
  int widened = 0;
  for (int k = 0; k < 16; ++k) {
    RefBoard b;
    do b = RandomGamePosition(rng, 15 + k % 2);
    while (b.Empties() < 15 || !b.HasMove());
    const int exact = RefEndgame(b);
    // Estimates near the result and far off it (the window must widen).
    const int estimate =
        k % 2 ? exact + static_cast<int>(rng() % 9) - 4 : (exact > 0 ? exact - 30 : exact + 30);
    if (k % 2 == 0) ++widened;
    e_.ClearHashTables();
    b.Load();
    const BoardSnapshot before = BoardSnapshot::Take();
    EXPECT_EQ(Selective(b, estimate, 1), exact) << k << " estimate " << estimate;
    EXPECT_TRUE(BoardSnapshot::Take() == before);
    EXPECT_EQ(e_.m_selectivity, 128);
    EXPECT_EQ(e_.m_wldSearch, 0);
    EXPECT_EQ(e_.m_wipeoutScoring, 0);
    const std::vector<MoveCode> legal = LegalCodes(b);
    ASSERT_NE(std::find(legal.begin(), legal.end(), e_.m_selectedMove), legal.end());
    EXPECT_TRUE(SameMoves(List(), legal));
    // The move chosen reaches the value found, also after a widened window.
    EXPECT_EQ(-RefEndgame(Child(b, e_.m_selectedMove)), exact) << k << " estimate " << estimate;

    EXPECT_EQ(Selective(b, estimate, 0), exact > 0 ? 2 : exact < 0 ? -2 : 0) << k;
    EXPECT_EQ(e_.m_wldSearch, 1);
  }
  EXPECT_GT(widened, 5);
}

// When the full-width level fails high and its window widens, the move it
// then finds is the answer: the move that failed high first may reach less.
// This position (seed 7, the seventh at 19 empties) showed it: the value 24
// was reported with a move worth 18.
TEST_F(SelectiveTest, AWidenedFullWidthPassAnswersWithTheMoveItFound) {
  e_.m_useHash = 1;
  std::mt19937 rng(7);
  RefBoard b;
  for (int k = 0; k <= 6; ++k) {
    do b = RandomGamePosition(rng, 19);
    while (b.Empties() < 19 || b.Moves().size() < 2);
  }
  e_.ClearHashTables();
  b.Load();
  const int r = Selective(b, 0, 1);
  EXPECT_EQ(r, 24);
  // The chosen move's own exact value, by a fresh full-width pass.
  e_.ClearHashTables();
  const RefBoard child = Child(b, e_.m_selectedMove);
  child.Load();
  e_.GenerateLegalMoves();
  e_.m_rootEmpties = child.Empties();
  e_.m_endgameMode = 1;
  e_.m_selectivity = 128;
  e_.m_wldSearch = 0;
  unsigned char pole = 0;
  int sel;
  EXPECT_EQ(-e_.AlphaBeta(-64, 64, child.Empties(), 0, &pole, &sel), r);
}

TEST_F(SelectiveTest, WipeoutScoringFollowsTheEstimate) {
  std::mt19937 rng(111);
  const RefBoard b = LopsidedPosition(rng, 13);
  e_.m_quickestWipeout = 1;
  const int cases[][2] = {{63, 0}, {64, 1}, {-64, 1}};
  for (const auto& c : cases) {
    b.Load();
    if (!b.HasMove()) break;
    Selective(b, c[0], 1);
    EXPECT_EQ(e_.m_wipeoutScoring, c[1]) << c[0];
  }
  e_.m_quickestWipeout = 0;
  Selective(b, 70, 1);
  EXPECT_EQ(e_.m_wipeoutScoring, 0);
}

TEST_F(SelectiveTest, AStopLetsTheRemainingLevelsReturnAtOnce) {
  e_.m_useHash = 1;
  std::mt19937 rng(112);
  RefBoard b;
  do b = RandomGamePosition(rng, 20);
  while (!b.HasMove());
  InstallFakes();
  g_stopAtPump = 1;
  e_.m_checkInterval = 1000;
  e_.m_pocetpozic = e_.m_nodesAtLastCheck = 0;
  b.Load();
  const BoardSnapshot before = BoardSnapshot::Take();
  Selective(b, 0, 1);
  EXPECT_EQ(e_.m_stop, 1);
  EXPECT_EQ(e_.m_selectivity, 128);  // every level ran
  EXPECT_TRUE(BoardSnapshot::Take() == before);
}

// --- SortAnalysisList ---

TEST_F(RootTest, SortAnalysisListIsStableAndCarriesFlagsAndMoves) {
  const int values[] = {3, 5, 5, -2};
  const MoveCode moves[] = {11, 22, 33, 44};
  const int book[] = {0, 1, 0, 1};
  e_.m_analysis.count = 4;
  for (int i = 0; i < 4; ++i) {
    e_.m_analysis.move[i] = moves[i];
    e_.m_analysisValues[i] = values[i];
    e_.m_analysisBook[i] = book[i];
  }
  e_.m_analysisReady = 1;
  e_.SortAnalysisList();
  const int wantValues[] = {5, 5, 3, -2};
  const MoveCode wantMoves[] = {22, 33, 11, 44};
  const int wantBook[] = {1, 0, 0, 1};
  EXPECT_EQ(e_.m_shownAnalysis.count, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(e_.m_shownAnalysisValues[i], wantValues[i]);
    EXPECT_EQ(e_.m_shownAnalysis.move[i], wantMoves[i]);
    EXPECT_EQ(e_.m_shownAnalysisBook[i], wantBook[i]);
    EXPECT_EQ(e_.m_analysis.move[i], moves[i]);  // the analysis itself stays
  }
  EXPECT_EQ(e_.m_analysisReady, 0);

  // Random lists against a stable sort.
  std::mt19937 rng(113);
  for (int k = 0; k < 200; ++k) {
    const int n = static_cast<int>(rng() % (kMaxMoves + 1));
    std::vector<std::pair<int, int>> ref;  // (value, position)
    e_.m_analysis.count = n;
    for (int i = 0; i < n; ++i) {
      e_.m_analysis.move[i] = 100 + i;
      e_.m_analysisValues[i] = static_cast<int>(rng() % 7) - 3;
      e_.m_analysisBook[i] = i % 2;
      ref.push_back({e_.m_analysisValues[i], i});
    }
    std::stable_sort(ref.begin(), ref.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    e_.SortAnalysisList();
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(e_.m_shownAnalysisValues[i], ref[i].first);
      EXPECT_EQ(e_.m_shownAnalysis.move[i], 100 + ref[i].second);
      EXPECT_EQ(e_.m_shownAnalysisBook[i], ref[i].second % 2);
    }
  }
}

}  // namespace
