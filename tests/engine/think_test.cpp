// Think and the search level: the result text of every value kind, solved
// values against a plain reference solver, time budgets and stops on a fake
// engine clock, the roads that answer without a search (book, forced move,
// first move, no move), the training-mode analysis list, the endgame
// statistics, and one whole game of the engine against itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/book.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/random.h"
#include "engine/stopwatch.h"
#include "tests/support/bitref.h"
#include "tests/support/flipfamily.h"
#include "tests/support/refboard.h"
#include "tests/support/searchsupport.h"
#include "tests/support/solvercheck.h"
#include "tests/support/testsupport.h"

namespace {

struct LevelCase {
  int time, interval, fixed;
};

TEST(SearchLevel, IntervalAndModeFollowTheTime) {
  const LevelCase cases[] = {{300, 100000, 0}, {60, 100000, 0}, {59, 50000, 0},
                             {10, 50000, 0},   {9, 10000, 0},   {2, 10000, 0},
                             {1, 2000, 0},     {0, 500000, 1},  {-5, 2000, 0}};
  for (const LevelCase& c : cases) {
    theEngine.SetSearchLevel(c.time, 7, 20, 16);
    EXPECT_EQ(theEngine.m_timeLimit, c.time);
    EXPECT_EQ(theEngine.m_checkInterval, c.interval) << c.time;
    EXPECT_EQ(theEngine.m_fixedDepth, c.fixed) << c.time;
    EXPECT_EQ(theEngine.m_midDepth, 7);
    EXPECT_EQ(theEngine.m_wldEmpties, 20);
    EXPECT_EQ(theEngine.m_exactEmpties, 16);
  }
}

// --- the result text ---

struct TextCase {
  int value, wld, endgameMode, shown, selectivity;
  const char* text;
};

TEST(ResultText, EveryRowOfTheTable) {
  const TextCase cases[] = {
      // solved values
      {5012, 1, 0, 128, 128, "win"},
      {5012, 0, 0, 128, 128, "win 12 "},
      {-5010, 1, 0, 128, 128, "loss"},
      {-5010, 0, 0, 128, 128, "loss -10 "},
      {5000, 0, 0, 128, 128, "draw"},
      {5000, 1, 0, 128, 128, "draw"},
      // bounds of a running win/loss/draw pass
      {2, 1, 1, 128, 128, "win"},
      {0, 1, 1, 128, 128, "loss +"},
      {-2, 1, 1, 128, 128, "loss +"},
      // bounds of a running exact pass
      {4, 0, 1, 128, 128, "win 4+"},
      {-6, 0, 1, 128, 128, "loss -6+"},
      {0, 0, 1, 128, 128, "draw +"},
      // midgame values
      {3, 0, 0, 128, 7, "3 "},
      {-17, 0, 0, 128, 7, "-17 "},
      {0, 0, 0, 128, 7, "0 "},
      // the selectivity suffix
      {5012, 0, 0, 10, 10, "win 12  sel 10"},
      {5012, 1, 0, 6, 6, "win sel 6"},
      {5000, 0, 0, 2, 128, "draw sel 2"},
      {4, 0, 1, 10, 10, "win 4+ sel 10"},
      {3, 0, 0, 10, 7, "3 "},            // midgame passes show no suffix
      {3, 0, 0, 10, 0, "3 "},            // nor does selectivity 0
      {5012, 0, 0, 128, 10, "win 12 "},  // a full-width result
      {0, 0, 1, 0, 6, "draw + sel 2"},   // nothing shown yet counts as 2
  };
  for (const TextCase& c : cases) {
    CLogika& e = theEngine;
    e.m_bestValue = c.value;
    e.m_wldSearch = c.wld;
    e.m_endgameMode = c.endgameMode;
    e.m_shownSelectivity = c.shown;
    e.m_selectivity = c.selectivity;
    char out[64];
    e.FormatResultText(out);
    EXPECT_STREQ(out, c.text) << c.value << " wld " << c.wld << " mode " << c.endgameMode
                              << " shown " << c.shown << " sel " << c.selectivity;
  }
  theEngine.m_shownSelectivity = 0;
  char out[64];
  theEngine.FormatResultText(out);
  EXPECT_EQ(theEngine.m_shownSelectivity, 2);
}

// --- helpers ---

// A random-game position with `empties` empty squares whose side to move has
// a number of moves accepted by `want`.
template <typename Want>
RefBoard FindPosition(std::mt19937& rng, int empties, Want want) {
  for (;;) {
    const RefBoard b = RandomGamePosition(rng, empties);
    if (b.Empties() == empties && want(static_cast<int>(b.Moves().size()))) return b;
  }
}

RefBoard WithMoves(std::mt19937& rng, int empties) {
  return FindPosition(rng, empties, [](int n) { return n >= 2; });
}

int Sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The reference score of every move of b, by MoveCode.
std::map<int, int> MoveScores(const RefBoard& b) {
  std::map<int, int> scores;
  for (const auto& [xm, ym] : b.Moves()) {
    RefBoard child = b;
    child.Play(xm, ym);
    scores[10 * (xm + 1) + (ym + 1)] = -BitRefScore(child);
  }
  return scores;
}

class ThinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e_.SetSearchLevel(0, 4, 26, 22);
    e_.m_useBook = 0;
    e_.m_quickestWipeout = 0;
    g_trainingMode = 0;
    g_batchMode = 0;
    g_paused = 0;
    e_.m_scriptRun = 0;
    SeedRandom(11);
  }
  void TearDown() override {
    SetHostHooks({});
    ClearAllWeights();
    g_trainingMode = 0;
    g_batchMode = 0;
  }

  // Puts b on the engine's board as the script runner and the loaders do.
  void Load(const RefBoard& b) {
    e_.m_setupMoves = 0;
    e_.NewGame();
    b.Load();
    e_.GenerateLegalMoves();
  }

  CLogika& e_ = theEngine;
};

// The tests whose answers come from exact solves, once on each flip family.
class ThinkSolveTest : public ThinkTest, public ::testing::WithParamInterface<FlipFamily> {
 protected:
  void SetUp() override {
    UseFlipFamilyOrSkip(GetParam());
    if (IsSkipped()) return;
    ThinkTest::SetUp();
  }
  void TearDown() override {
    ThinkTest::TearDown();
    UseStartUpFlipFamily();
  }
};

INSTANTIATE_TEST_SUITE_P(FlipFamilies, ThinkSolveTest, EachFlipFamily());

// --- solved values ---

TEST_P(ThinkSolveTest, SolvedValuesCarryTheOffsetAndTheirText) {
  std::mt19937 rng(5);
  // Exact at 10 empties (at most 22), win/loss/draw with exact set below it.
  for (const int exactLimit : {22, 8}) {
    bool seen[3] = {false, false, false};  // loss, draw, win
    for (int tries = 0; tries < 400 && !(seen[0] && seen[1] && seen[2]); ++tries) {
      const RefBoard b = WithMoves(rng, 10);
      const int r = BitRefScore(b);
      const int kind = Sign(r) + 1;
      if (seen[kind]) continue;
      seen[kind] = true;
      e_.SetSearchLevel(0, 4, 26, exactLimit);
      Load(b);
      const int before = m_cislotahu;
      e_.Think();
      ASSERT_EQ(m_cislotahu, before) << exactLimit << " r " << r;
      ASSERT_TRUE(RefBoard::FromEngine() == b);
      const std::map<int, int> scores = MoveScores(b);
      ASSERT_EQ(scores.count(e_.m_selectedMove), 1u)
          << e_.m_selectedMove << " count " << e_.m_moveCount << " empties " << m_cislotahu
          << " best " << e_.m_bestValue;
      char text[64];
      e_.FormatResultText(text);
      if (exactLimit == 22) {
        EXPECT_EQ(e_.m_exactZone, 1);
        EXPECT_EQ(e_.m_bestValue, r > 0 ? 5000 + r : r == 0 ? 5000 : r - 5000);
        EXPECT_EQ(scores.at(e_.m_selectedMove), r) << "the answer reaches the score";
        EXPECT_EQ(e_.m_gameResult, b.side == 1 ? -r : r);
        const std::string want = r > 0   ? "win " + std::to_string(r) + " "
                                 : r < 0 ? "loss " + std::to_string(r) + " "
                                         : "draw";
        EXPECT_EQ(std::string(text), want);
      } else {
        EXPECT_EQ(e_.m_exactZone, 0);
        EXPECT_EQ(e_.m_bestValue, r > 0 ? 5002 : r == 0 ? 5000 : -5002);
        EXPECT_EQ(Sign(scores.at(e_.m_selectedMove)), Sign(r));
        EXPECT_EQ(e_.m_gameResult, (b.side == 1 ? -2 : 2) * Sign(r));
        EXPECT_STREQ(text, r > 0 ? "win" : r < 0 ? "loss" : "draw");
      }
      EXPECT_EQ(e_.m_endgameSearch, 1);
      EXPECT_EQ(e_.m_stop, 0);
      EXPECT_TRUE(RefBoard::FromEngine() == b) << "the board is left as it was";
      if (r < 0) {
        EXPECT_EQ(g_lastBestValue, e_.m_bestValue);
      }
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]) << "every kind of result was met";
  }
}

TEST_P(ThinkSolveTest, EndgameAnswersMatchTheReferenceUpToSixteenEmpties) {
  std::mt19937 rng(77);
  for (const int empties : {6, 9, 11, 13, 14, 15, 16, 16}) {
    const RefBoard b = WithMoves(rng, empties);
    Load(b);
    e_.Think();
    // The solved value, proven by the reference with a window around it.
    const int v = e_.m_bestValue;
    ASSERT_TRUE(v >= 5000 || v < -5000) << v;
    const int r = v >= 5000 ? v - 5000 : v + 5000;
    EXPECT_TRUE(BitRefScoreIs(b, r)) << empties << ": " << r;
    const int move = e_.m_selectedMove, xm = move / 10 - 1, ym = move % 10 - 1;
    ASSERT_TRUE(xm >= 0 && xm < 8 && ym >= 0 && ym < 8 && b.IsLegal(xm, ym)) << move;
    RefBoard child = b;
    child.Play(xm, ym);
    EXPECT_TRUE(BitRefScoreIs(child, -r)) << empties << ": the answer reaches the score";
    EXPECT_TRUE(RefBoard::FromEngine() == b);
  }
}

// The fast reference against the plain one: moves, flips and scores.
TEST(BitReference, AgreesWithThePlainBoard) {
  std::mt19937 rng(3);
  for (int k = 0; k < 300; ++k) {
    const RefBoard b = RandomGamePosition(rng, static_cast<int>(rng() % 60));
    const BitRef f = BitRef::From(b);
    uint64_t moves = 0;
    for (const auto& [xm, ym] : b.Moves()) {
      moves |= 1ULL << (8 * xm + ym);
      RefBoard child = b;
      child.Play(xm, ym);
      const BitRef played = f.Play(8 * xm + ym);
      EXPECT_EQ(played.own, child.Bits(child.Own()));
      EXPECT_EQ(played.opp, child.Bits(child.Opp()));
    }
    EXPECT_EQ(f.Moves(), moves);
  }
  for (int k = 0; k < 60; ++k) {
    const int empties = 1 + k % 9;
    const RefBoard b = k % 3 ? RandomGamePosition(rng, empties) : LopsidedPosition(rng, empties);
    const int score = b.Negamax();
    EXPECT_EQ(BitRefScore(b), score);
    EXPECT_TRUE(BitRefScoreIs(b, score));
    EXPECT_FALSE(BitRefScoreIs(b, score + 2));
    EXPECT_FALSE(BitRefScoreIs(b, score - 2));
  }
  for (int k = 0; k < 10; ++k) {
    const RefBoard b = RandomGamePosition(rng, 11);
    EXPECT_EQ(BitRefScore(b), RefExact(b, false));
  }
}

// --- time control ---

// A pump that advances the fake engine clock by a second whenever a search
// polls (Think's own pumps come before any node is counted) and records
// what the search saw.
struct PollRecord {
  double elapsed, budget, start;
  int stop, endgameMode, endgameSearch;
};
std::vector<PollRecord> g_polls;
double g_pollStep = 1.0;

void AdvancingPump() {
  if (theEngine.m_pocetpozic == 0) return;
  FakeClock::Advance(g_pollStep);
  g_polls.push_back({g_engineClock.Elapsed(), theEngine.m_timeBudget, theEngine.m_searchStart,
                     theEngine.m_stop, theEngine.m_endgameMode, theEngine.m_endgameSearch});
}

class TimeTest : public ThinkTest {
 protected:
  void SetUp() override {
    ThinkTest::SetUp();
    g_polls.clear();
    g_pollStep = 1.0;
    HostHooks hooks;
    hooks.pump = AdvancingPump;
    SetHostHooks(hooks);
    FillRandomWeights(3);
  }
  // The engine's clock has run `used` seconds of this game.
  void Used(double used) {
    FakeClock::Set(1000);
    g_engineClock.Start();
    FakeClock::Set(1000 + used);
  }
  FakeClock clock_;
};

TEST_F(TimeTest, MidgameBudgetIsItsShareOfSeventyPercentAndStopsWhenSpent) {
  std::mt19937 rng(8);
  const RefBoard b = WithMoves(rng, 40);
  e_.SetSearchLevel(120, 9, 26, 22);
  e_.m_checkInterval = 2000;
  Used(30);
  Load(b);
  e_.Think();
  EXPECT_NEAR(e_.m_timeBudget, 2 * (84.0 - 30) / 14, 1e-9);  // 7.71 s
  EXPECT_NEAR(e_.m_searchStart, 30, 1e-9);
  EXPECT_EQ(e_.m_stop, 1);
  // The first poll past 30 + 7.71 s stops the search: at 38 s, the eighth.
  ASSERT_EQ(g_polls.size(), 8u);
  EXPECT_NEAR(g_engineClock.Elapsed(), 38, 1e-9);
  for (const PollRecord& p : g_polls) EXPECT_EQ(p.stop, 0);
  bool legal = false;
  for (const auto& [xm, ym] : b.Moves()) legal |= e_.m_selectedMove == 10 * (xm + 1) + ym + 1;
  EXPECT_TRUE(legal);
  EXPECT_GT(e_.m_bestValue, -5000);
  EXPECT_LT(e_.m_bestValue, 5000);
  EXPECT_TRUE(RefBoard::FromEngine() == b);
}

TEST_F(TimeTest, EndgameBudgetIsHalfTheRestSplitOneSixthAndFiveSixths) {
  std::mt19937 rng(9);
  const RefBoard b = WithMoves(rng, 20);
  e_.SetSearchLevel(120, 9, 26, 22);
  e_.m_checkInterval = 2000;
  e_.m_searchDepth = 7;
  g_lastBestValue = 0;
  Used(60);
  Load(b);
  e_.Think();
  // 30 s: the estimate may use 5 s from Think's start (60 s), the passes 25 s
  // from the estimate's end.
  int estimatePolls = 0, passPolls = 0;
  double passStart = -1;
  for (const PollRecord& p : g_polls) {
    ASSERT_EQ(p.endgameSearch, 1);
    if (p.endgameMode == 0) {
      EXPECT_NEAR(p.budget, 5, 1e-9);
      EXPECT_NEAR(p.start, 60, 1e-9);
      estimatePolls += p.stop == 0;
    } else {
      EXPECT_NEAR(p.budget, 25, 1e-9);
      if (passStart < 0) passStart = p.start;
      EXPECT_EQ(p.start, passStart);
      passPolls += p.stop == 0;
    }
  }
  EXPECT_EQ(estimatePolls, 6);  // 61 .. 66 s: 66 - 60 > 5 stops the estimate
  EXPECT_NEAR(passStart, 66, 1e-9);
  EXPECT_EQ(passPolls, 26);  // 67 .. 92 s: 92 - 66 > 25 stops the passes
  EXPECT_NEAR(e_.m_timeBudget, 25, 1e-9);
  // A stopped solve proves nothing.
  EXPECT_EQ(e_.m_stop, 1);
  EXPECT_EQ(e_.m_endgameSearch, 0);
  EXPECT_EQ(e_.m_searchDepth, 7);
  EXPECT_EQ(g_lastBestValue, e_.m_bestValue);
  bool legal = false;
  for (const auto& [xm, ym] : b.Moves()) legal |= e_.m_selectedMove == 10 * (xm + 1) + ym + 1;
  EXPECT_TRUE(legal);
  EXPECT_TRUE(RefBoard::FromEngine() == b);
}

TEST_F(TimeTest, ASpentBudgetStopsAtTheFirstCheck) {
  std::mt19937 rng(10);
  const RefBoard b = WithMoves(rng, 36);
  e_.SetSearchLevel(60, 9, 26, 22);
  e_.m_checkInterval = 2000;
  Used(100);  // past 70 % of the game time: a negative budget
  Load(b);
  e_.Think();
  EXPECT_LT(e_.m_timeBudget, 0);
  EXPECT_EQ(e_.m_stop, 1);
  EXPECT_EQ(g_polls.size(), 1u);
  EXPECT_TRUE(RefBoard::FromEngine() == b);
}

TEST_F(TimeTest, FixedDepthNeverStopsOnTime) {
  g_pollStep = 1000;  // every check is far past any budget
  std::mt19937 rng(12);
  // A midgame search to the depth limit.
  const RefBoard mid = WithMoves(rng, 34);
  e_.SetSearchLevel(0, 6, 26, 22);
  e_.m_checkInterval = 500;
  Used(500);
  Load(mid);
  e_.Think();
  EXPECT_EQ(e_.m_stop, 0);
  EXPECT_EQ(e_.m_searchDepth, 6);
  EXPECT_GT(g_polls.size(), 0u);
  // A solve to the end.
  const RefBoard end = WithMoves(rng, 14);
  g_polls.clear();
  e_.m_checkInterval = 500;
  Load(end);
  e_.Think();
  EXPECT_GT(g_polls.size(), 0u);
  EXPECT_EQ(e_.m_stop, 0);
  const int r = BitRefScore(end);
  EXPECT_EQ(e_.m_bestValue, r > 0 ? 5000 + r : r == 0 ? 5000 : r - 5000);
}

// --- stops by the user ---

// A pump that asks for the user's stop (as the window's Break thinking does)
// at the first call `g_stopWhen` picks, then counts the searches' polls that
// follow and notes the node count at the stop.
bool (*g_stopWhen)(int call);
int g_pumpCalls, g_pumpsAfterStop;
uint64_t g_nodesAtStop;

void StoppingPump() {
  const int call = g_pumpCalls++;
  if (g_pumpsAfterStop >= 0) {
    // Think's own pumps count no node; the searches' polls do.
    if (theEngine.m_pocetpozic != 0) ++g_pumpsAfterStop;
  } else if (g_stopWhen(call)) {
    theEngine.RequestStop();
    g_pumpsAfterStop = 0;
    g_nodesAtStop = theEngine.m_pocetpozic;
  }
}

TEST_F(ThinkTest, AStopByTheUserEndsEveryStageOfThinkAtOnce) {
  // The stage a poll of a search belongs to (Think's own pumps count no node).
  struct Case {
    const char* stage;
    int empties;
    bool training;
    bool (*when)(int call);
  } cases[] = {
      {"Think's own pump before a midgame search", 34, false, [](int call) { return call == 0; }},
      {"Think's own pump before the endgame", 18, false, [](int call) { return call == 0; }},
      {"the estimate", 18, false,
       [](int) {
         const CLogika& e = theEngine;
         return e.m_pocetpozic > 0 && e.m_endgameSearch == 1 && e.m_endgameMode == 0;
       }},
      {"the passes", 18, false,
       [](int) { return theEngine.m_pocetpozic > 0 && theEngine.m_endgameMode == 1; }},
      {"the first pass of training mode", 18, true,
       [](int) {
         const CLogika& e = theEngine;
         return e.m_pocetpozic > 0 && e.m_endgameMode == 1 && e.m_wldSearch == 1;
       }},
  };
  FillRandomWeights(3);
  std::mt19937 rng(21);
  for (const Case& c : cases) {
    const RefBoard b = WithMoves(rng, c.empties);
    e_.SetSearchLevel(0, 4, 26, 22);
    e_.m_checkInterval = 50;
    g_trainingMode = c.training ? 1 : 0;
    g_stopWhen = c.when;
    g_pumpCalls = 0;
    g_pumpsAfterStop = -1;
    HostHooks hooks;
    hooks.pump = StoppingPump;
    SetHostHooks(hooks);
    Load(b);
    e_.Think();
    ASSERT_GE(g_pumpsAfterStop, 0) << c.stage << ": never stopped";
    // Not one poll more: what unwinds from the stop is one line of play,
    // ending in the solvers that do not poll.
    EXPECT_EQ(g_pumpsAfterStop, 0)
        << c.stage << ", " << e_.m_pocetpozic - g_nodesAtStop << " nodes after the stop";
    EXPECT_EQ(e_.m_stop, 1) << c.stage;
    if (c.empties <= 26) {
      EXPECT_EQ(e_.m_endgameSearch, 0) << c.stage << ": a stopped solve proves nothing";
    }
    bool legal = false;
    for (const auto& [xm, ym] : b.Moves()) legal |= e_.m_selectedMove == 10 * (xm + 1) + ym + 1;
    EXPECT_TRUE(legal) << c.stage;
    EXPECT_TRUE(RefBoard::FromEngine() == b) << c.stage;
  }
}

// The next Think starts free of the last one's stop.
TEST_F(ThinkTest, AStopByTheUserHoldsForOneThinkOnly) {
  std::mt19937 rng(22);
  const RefBoard b = WithMoves(rng, 12);
  e_.RequestStop();
  Load(b);
  e_.Think();
  EXPECT_EQ(e_.m_stop, 0);
  const int r = BitRefScore(b);
  EXPECT_EQ(e_.m_bestValue, r > 0 ? 5000 + r : r == 0 ? 5000 : r - 5000);
}

// --- roads without a search ---

TEST_F(ThinkTest, FirstMoveIsAnyOfTheFourAboutEquallyOften) {
  std::map<int, int> counts;
  for (int i = 0; i < 400; ++i) {
    e_.m_setupMoves = 0;
    e_.NewGame();
    e_.m_pocetpozic = 99;
    e_.Think();
    EXPECT_EQ(e_.m_bestValue, 0);
    EXPECT_EQ(e_.m_bookMove, 0);
    EXPECT_EQ(e_.m_pocetpozic, 0) << "no search";
    ++counts[e_.m_selectedMove];
  }
  ASSERT_EQ(counts.size(), 4u);
  for (const int move : {46, 53, 64, 35}) {
    EXPECT_GT(counts[move], 60) << move;
    EXPECT_LT(counts[move], 140) << move;
  }
}

TEST_F(ThinkTest, ASingleMoveIsAnsweredWithoutSearchAboveTenEmpties) {
  std::mt19937 rng(21);
  auto one = [](int n) { return n == 1; };
  const RefBoard eleven = FindPosition(rng, 11, one);
  const RefBoard ten = FindPosition(rng, 10, one);
  const auto [x11, y11] = eleven.Moves()[0];
  const auto [x10, y10] = ten.Moves()[0];

  g_lastBestValue = 1234;
  Load(eleven);
  e_.m_pocetpozic = e_.m_nodesAtLastCheck = 4242;
  e_.Think();
  EXPECT_EQ(e_.m_selectedMove, 10 * (x11 + 1) + y11 + 1);
  EXPECT_EQ(e_.m_bestValue, 1234);
  // No search, and its own count of nothing rather than the last search's.
  EXPECT_EQ(e_.m_pocetpozic, 0);
  EXPECT_EQ(e_.m_nodesAtLastCheck, 0);

  // In self-play the same move is searched and solved.
  g_batchMode = 1;
  Load(eleven);
  e_.Think();
  g_batchMode = 0;
  const int r11 = BitRefScore(eleven);
  EXPECT_EQ(e_.m_selectedMove, 10 * (x11 + 1) + y11 + 1);
  EXPECT_EQ(e_.m_bestValue, r11 > 0 ? 5000 + r11 : r11 == 0 ? 5000 : r11 - 5000);

  // At ten empties a single move is searched to learn its value.
  g_lastBestValue = 1234;
  Load(ten);
  e_.m_pocetpozic = 4242;
  e_.Think();
  const int r10 = BitRefScore(ten);
  EXPECT_EQ(e_.m_selectedMove, 10 * (x10 + 1) + y10 + 1);
  EXPECT_EQ(e_.m_bestValue, r10 > 0 ? 5000 + r10 : r10 == 0 ? 5000 : r10 - 5000);
  EXPECT_GT(e_.m_pocetpozic, 0);
}

TEST_F(ThinkTest, NoLegalMoveGivesZero) {
  std::mt19937 rng(31);
  for (const int batch : {0, 1, 2}) {
    const RefBoard b = FindPosition(rng, 8 + batch, [](int n) { return n == 0; });
    g_batchMode = batch;
    g_lastBestValue = -77;
    Load(b);
    e_.m_selectedMove = 55;
    e_.m_pocetpozic = e_.m_nodesAtLastCheck = 4242;
    e_.Think();
    EXPECT_EQ(e_.m_selectedMove, 0) << batch;
    EXPECT_EQ(e_.m_bestValue, -77) << batch;
    EXPECT_EQ(e_.m_nodesAtLastCheck, 0) << batch;
    EXPECT_TRUE(RefBoard::FromEngine() == b);
  }
}

// A board with an empty centre square (a set-up or script board) is solved
// like any other: the flip functions cover the centre squares too.
TEST_P(ThinkSolveTest, AnEmptyCentreSquareIsSolvedExactly) {
  std::mt19937 rng(33);
  for (int k = 0; k < 6; ++k) {
    RefBoard b;
    do {
      b = RandomGamePosition(rng, 11);
      b.cell[3 + k % 2][3 + (k / 2) % 2] = 0;
    } while (b.Moves().size() < 2);
    e_.SetSearchLevel(0, 4, 26, 22);
    e_.m_quickestWipeout = k == 5 ? 1 : 0;
    Load(b);
    e_.Think();
    const std::map<int, int> scores = MoveScores(b);
    ASSERT_EQ(scores.count(e_.m_selectedMove), 1u) << e_.m_selectedMove;
    EXPECT_TRUE(RefBoard::FromEngine() == b);
    if (k == 5) continue;  // quickest-wipeout scoring values wipe-outs by their empties
    const int r = BitRefScore(b);
    EXPECT_EQ(e_.m_endgameSearch, 1);
    EXPECT_EQ(e_.m_bestValue, r > 0 ? 5000 + r : r == 0 ? 5000 : r - 5000) << k;
    EXPECT_EQ(scores.at(e_.m_selectedMove), r) << k;
  }
}

// A last move on an empty centre square can turn 19 discs: positions built
// around one, and one found by play, are valued and answered exactly.
TEST_P(ThinkSolveTest, LongRunsThroughAnEmptyCentreSquareAreValuedExactly) {
  std::mt19937 rng(37);
  std::vector<RefBoard> boards = {
      BoardFromText("XOOXXOXOXOOOXOX-XOOOOOOOXOO-OOOXXXOOOXX-OOXOXO-XXO-OOOOXXOXXOXOX", 0)};
  for (const RefBoard& b : LongCentreRuns(rng, 200))
    if (b.Moves().size() >= 2 && boards.size() < 40) boards.push_back(b);
  for (size_t i = 0; i < boards.size(); ++i) {
    const RefBoard& b = boards[i];
    Load(b);
    e_.Think();
    const std::map<int, int> scores = MoveScores(b);
    const int r = BitRefScore(b);
    ASSERT_EQ(scores.count(e_.m_selectedMove), 1u) << i;
    EXPECT_EQ(e_.m_bestValue, r > 0 ? 5000 + r : r == 0 ? 5000 : r - 5000) << i;
    EXPECT_EQ(scores.at(e_.m_selectedMove), r) << i;
  }
  EXPECT_EQ(boards.size(), 40u);
  EXPECT_EQ(BitRefScore(boards[0]), 26);
}

// With "Quickest wipeout" a position that can wipe out the opponent is
// answered with the move that does it with the most empty squares left. The
// estimate that switches this scoring on must see the wipe-out, also one that
// only the last moves of the game reach. Positions found by random play.
TEST_P(ThinkSolveTest, QuickestWipeoutSeesLateWipeoutsAndPlaysTheQuickest) {
  struct Case {
    const char* board;
    int side;
  };
  const Case cases[] = {
      {"OOOOOOOOOOOOOOOXOOOOOOXXOOXOOOXXXXOOXOXX-XOOOX-XXXXXXXX-OX-X-X--", 1},
      {"OOOOOOO-OOOOXOOOOOOOX-O-OOOXXOOOOOOOXOOOOOOOOXOOOOOOOOX--OOOOOO-", 1},
      {"OOOOOO-O-XOOOXXOXXOXXOXO-XXXOOXOO-XXOOXO-XXOOOOOXXOOOOOO-OXXXXX-", 1},
      {"XXXXXXXXOXXXXXXXOOXXXXXXOOOXXXXXX-XXXXXX-XXXXXXX-OOOOOOO--XXOOO-", 0},
      {"XOOOX-O--OOOOO-OXOOOOO-OXXXXXOOOXXOXOXO-XOXOXXOXXOOXOXXXX-XXX-XX", 0},
      {"XXXXXXXXX-OOOOX-XOOOOX--XOOXXXOOX-OOXOOOXXXXOOO-XXXXOOOOXXXXX-X-", 0},
      {"XXXXX-O-XXXXXOO-XXXXOOO-XXXOXOOOXXOOOXO-XXX-OOXOXX-OXXXXXXXXX-OX", 0},
      {"XXXXXXXXXXXXXXXOXXXXXXO-XXXXXO-XXXXXOOXXXXXX-OOXXXOO--XO-OOOO-X-", 0},
  };
  FillRandomWeights(9);
  e_.m_quickestWipeout = 1;
  for (const Case& c : cases) {
    const RefBoard b = BoardFromText(c.board, c.side);
    ASSERT_EQ(RefExact(b, false), 64) << c.board;
    e_.SetSearchLevel(0, 9, 26, 22);
    Load(b);
    e_.Think();
    EXPECT_EQ(e_.m_wipeoutScoring, 1) << c.board;
    RefBoard after = b;
    after.Play(e_.m_selectedMove / 10 - 1, e_.m_selectedMove % 10 - 1);
    EXPECT_EQ(-RefExact(after, true), RefExact(b, true))
        << c.board << " move " << e_.m_selectedMove;
  }
}

class BookThinkTest : public ThinkTest {
 protected:
  void SetUp() override {
    ThinkTest::SetUp();
    e_.m_useBook = 1;
    e_.SetSearchLevel(0, 2, 26, 22);
    g_bookTree.LoadFrom("/nonexistent/KavBook.dat");
    g_bookTree.ResetToRoot();
    g_bookTree.m_symmetry = 0;
  }
  // A new game with D3 played (the book follows it): White to move.
  void AfterD3() {
    e_.m_setupMoves = 0;
    e_.NewGame();
    e_.SetSelectedMove(4, 6);
    ASSERT_EQ(e_.PlaySelectedMove(), 1);
    ASSERT_EQ(g_bookOff, 0);
  }
};

TEST_F(BookThinkTest, AValuedBookMoveIsPlayedWithItsTruncatedValue) {
  struct Case {
    float value;
    int played, bestValue;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {{2.7f, 1, 2},   {-2.7f, 1, -2},     {0.0f, 1, 0},   {-98.5f, 1, -98},
                        {-99.0f, 0, 0}, {1e30f, 0, 0},      {-1e30f, 0, 0}, {inf, 0, 0},
                        {nan, 0, 0},    {9999.0f, 1, 9999}, {40.0f, 1, 40}, {1e15f, 0, 0},
                        {3e9f, 0, 0},   {10000.0f, 0, 0}};
  for (const Case& c : cases) {
    g_bookTree.LoadFrom("/nonexistent/KavBook.dat");
    AfterD3();
    g_bookTree.SetMoveValue(3, 6, c.value);  // C3
    e_.m_pocetpozic = e_.m_nodesAtLastCheck = 5;
    e_.Think();
    EXPECT_EQ(e_.m_bookMove, c.played) << c.value;
    if (c.played) {
      EXPECT_EQ(e_.m_selectedMove, 36) << c.value;
      EXPECT_EQ(e_.m_bestValue, c.bestValue) << c.value;
      EXPECT_EQ(e_.m_pocetpozic, 0) << "no search";
      EXPECT_EQ(e_.m_nodesAtLastCheck, 0) << "no search";
    } else {
      EXPECT_GT(e_.m_pocetpozic, 0) << c.value << ": searched";
      // The root search does not take the value either.
      EXPECT_GT(e_.m_bestValue, -5000) << c.value;
      EXPECT_LT(e_.m_bestValue, 5000) << c.value;
      EXPECT_TRUE(e_.m_selectedMove == 36 || e_.m_selectedMove == 56 || e_.m_selectedMove == 34)
          << e_.m_selectedMove;
    }
  }
}

TEST_F(BookThinkTest, TheBookIsSkippedWhenOffInTrainingAndInScripts) {
  for (int road = 0; road < 4; ++road) {
    g_bookTree.LoadFrom("/nonexistent/KavBook.dat");
    AfterD3();
    g_bookTree.SetMoveValue(3, 6, 1.0f);
    e_.m_useBook = road == 0 ? 0 : 1;
    g_bookOff = road == 1 ? 1 : 0;
    g_trainingMode = road == 2 ? 1 : 0;
    e_.m_scriptRun = road == 3 ? 1 : 0;
    e_.Think();
    EXPECT_EQ(e_.m_bookMove, 0) << road;
    g_trainingMode = 0;
    e_.m_scriptRun = 0;
  }
  // Self-play turns the book off for the game.
  g_bookTree.LoadFrom("/nonexistent/KavBook.dat");
  AfterD3();
  g_bookTree.SetMoveValue(3, 6, 1.0f);
  e_.m_useBook = 1;
  g_batchMode = 1;
  e_.Think();
  EXPECT_EQ(e_.m_bookMove, 0);
  EXPECT_EQ(g_bookOff, 1);
}

TEST_F(BookThinkTest, ABookMoveThatCannotBePlayedIsPassedOver) {
  AfterD3();
  g_bookTree.SetMoveValue(1, 1, 5.0f);  // A8: not a legal answer to D3
  e_.Think();
  EXPECT_EQ(e_.m_bookMove, 0);
  EXPECT_TRUE(e_.m_selectedMove == 36 || e_.m_selectedMove == 56 || e_.m_selectedMove == 34)
      << e_.m_selectedMove;
}

TEST_F(BookThinkTest, TheBookPicksAmongItsListedMoves) {
  std::map<int, int> counts;
  for (int i = 0; i < 200; ++i) {
    g_bookTree.LoadFrom("/nonexistent/KavBook.dat");
    AfterD3();
    g_bookTree.SetMoveValue(3, 6, 1.0f);   // C3
    g_bookTree.SetMoveValue(3, 4, 0.0f);   // C5: within 2.1 of the best
    g_bookTree.SetMoveValue(5, 6, -5.0f);  // E3: too far below, not listed
    e_.Think();
    ASSERT_EQ(e_.m_bookMove, 1);
    ++counts[e_.m_selectedMove];
    EXPECT_EQ(e_.m_bestValue, e_.m_selectedMove == 36 ? 1 : 0);
  }
  EXPECT_EQ(counts.size(), 2u);
  EXPECT_GT(counts[36], 50);
  EXPECT_GT(counts[34], 50);
}

// --- training mode ---

TEST_F(ThinkTest, TrainingModeListsEveryMidgameMoveWithItsValue) {
  FillRandomWeights(4);
  std::mt19937 rng(41);
  const RefBoard b = WithMoves(rng, 34);
  e_.SetSearchLevel(0, 3, 26, 22);
  g_trainingMode = 1;
  Load(b);
  e_.Think();
  const auto moves = b.Moves();
  ASSERT_EQ(e_.m_analysis.count, static_cast<int>(moves.size()));
  EXPECT_EQ(e_.m_analysisReady, 1);
  std::map<int, int> want;
  for (const auto& [xm, ym] : moves) {
    RefBoard child = b;
    child.Play(xm, ym);
    want[10 * (xm + 1) + ym + 1] = -RefSearch(child, 2);
  }
  std::map<int, int> got;
  for (int i = 0; i < e_.m_analysis.count; ++i) got[e_.m_analysis.move[i]] = e_.m_analysisValues[i];
  EXPECT_EQ(got, want);
  EXPECT_EQ(g_trainingMode, 1);
}

TEST_P(ThinkSolveTest, TrainingModeListsEveryEndgameMoveWithItsExactValue) {
  std::mt19937 rng(42);
  for (const int exactLimit : {22, 8}) {
    for (int k = 0; k < 3; ++k) {
      const RefBoard b = WithMoves(rng, 12);
      e_.SetSearchLevel(0, 4, 26, exactLimit);
      g_trainingMode = 1;
      Load(b);
      e_.Think();
      const std::map<int, int> scores = MoveScores(b);
      const int r = BitRefScore(b);
      std::map<int, int> got;
      for (int i = 0; i < e_.m_analysis.count; ++i)
        got[e_.m_analysis.move[i]] = e_.m_analysisValues[i];
      ASSERT_EQ(got.size(), scores.size());
      for (const auto& [move, score] : scores) {
        ASSERT_EQ(got.count(move), 1u) << move;
        // A lost position is searched with the window (-64, -2): no move
        // reaches above it, and -2 stands for itself.
        EXPECT_EQ(got[move], score) << move;
      }
      // The answer's value stays the win/loss/draw one. (Every root move
      // is searched with the full window, so the answer is the last one that
      // rose above it, not the best: training mode plays no move.)
      EXPECT_EQ(e_.m_bestValue, r > 0 ? 5002 : r == 0 ? 5000 : -5002);
      EXPECT_EQ(scores.count(e_.m_selectedMove), 1u);
      EXPECT_TRUE(RefBoard::FromEngine() == b);
    }
  }
}

// --- endgame statistics ---

TEST_F(ThinkTest, SelfPlayEndgameStatisticsAverageEachSample) {
  ScratchDir dir;
  ChdirGuard in(dir.path());
  FillRandomWeights(6);
  e_.m_autoplay = {};
  e_.m_autoplay.endgameEval = 1;
  e_.m_autoplay.windowMidDepth = 2;
  std::memset(e_.m_endgameStats, 0, sizeof e_.m_endgameStats);
  std::mt19937 rng(51);
  struct Sample {
    double R, E3, EN;
  };
  std::vector<Sample> samples;
  for (int k = 0; k < 2; ++k) {
    const RefBoard b = WithMoves(rng, 12);
    g_batchMode = 1;
    // Training mode solves for win/loss/draw only; the statistics clear it.
    g_trainingMode = k;
    Load(b);
    e_.Think();
    EXPECT_EQ(g_trainingMode, 0);
    const int sign = b.side == 1 ? -1 : 1;
    const int exact = BitRefScore(b);
    const int r = k == 0 ? exact : 2 * Sign(exact);
    Load(b);
    samples.push_back(
        {static_cast<double>(sign * r), sign * e_.EvaluateN3(), sign * e_.EvaluateN()});
  }
  const EndgameStatsRow& row = e_.m_endgameStats[12];
  for (const EndgameStatsGroup& g : row.group) EXPECT_EQ(g.count, 2);
  const double R = (samples[0].R + samples[1].R) / 2;
  const double E3 = (samples[0].E3 + samples[1].E3) / 2;
  const double EN = (samples[0].EN + samples[1].EN) / 2;
  EXPECT_NEAR(row.group[0].mean, R, 1e-4);
  EXPECT_NEAR(row.group[0].mean2, (std::fabs(samples[0].R) + std::fabs(samples[1].R)) / 2, 1e-4);
  EXPECT_NEAR(row.group[1].mean, E3, 1e-4);
  EXPECT_NEAR(row.group[1].mean2, E3, 1e-4);
  EXPECT_NEAR(row.group[2].mean, EN, 1e-4);
  EXPECT_NEAR(row.group[2].mean2, EN, 1e-4);
  EXPECT_NEAR(row.group[3].mean2, row.group[3].mean, 1e-4);
  EXPECT_NEAR(row.group[4].mean, R - E3, 1e-4);
  EXPECT_NEAR(row.group[4].mean2,
              (std::fabs(std::trunc(samples[0].R - samples[0].E3)) +
               std::fabs(std::trunc(samples[1].R - samples[1].E3))) /
                  2,
              1e-4);
  EXPECT_NEAR(row.group[5].mean, R - EN, 1e-4);
  EXPECT_NEAR(row.group[6].mean, R - row.group[3].mean, 1e-4);

  char want[256];
  std::snprintf(
      want, sizeof want,
      "%d,%2.2f,%2.2f,%2.2f,%2.2f\r\n%2.2f,%2.2f,%2.2f,%2.2f\r\n%2.2f,%2.2f,%2.2f,%2.2f\r\n", 2,
      row.group[0].mean, row.group[1].mean, row.group[2].mean, row.group[3].mean,
      row.group[0].mean2, row.group[1].mean2, row.group[2].mean2, row.group[3].mean2,
      row.group[0].mean2, row.group[4].mean2, row.group[5].mean2, row.group[6].mean2);
  EXPECT_EQ(dir.Read("stateval12.txt"), want);

  // Outside self-play nothing is counted.
  g_batchMode = 0;
  Load(WithMoves(rng, 12));
  e_.Think();
  EXPECT_EQ(row.group[0].count, 2);
}

// --- a whole game ---

// Default settings, book off. Every exact solve is the position's value: the
// reference proves it up to 16 empties, and every later solve may only move
// against the side that moved (an answer can be worse than the value, never
// better). The game ends as the last solve predicted.
TEST_P(ThinkSolveTest, AGameAgainstItselfPlaysLegallyAndEndsAsItsLastSolvePredicted) {
  e_.SetSearchLevel(0, 9, 26, 22);
  e_.m_useBook = 0;
  SeedRandom(1);
  e_.m_setupMoves = 0;
  e_.NewGame();
  RefBoard ref = RefBoard::Start();
  int predicted = 1000, wldSign = 2, solves = 0;
  for (int ply = 0; ply < 130; ++ply) {
    if (e_.m_moveCount == 0) {
      ASSERT_FALSE(ref.HasMove());
      ref.Pass();
      m_naradeB ^= 1;
      e_.RefreshLegalMoves();
      if (e_.m_moveCount == 0) break;
      continue;
    }
    ASSERT_TRUE(ref.HasMove());
    const int empties = m_cislotahu;
    e_.m_endgameSearch = 0;
    e_.Think();
    ASSERT_EQ(e_.m_stop, 0);
    const int move = e_.m_selectedMove;
    const int xm = move / 10 - 1, ym = move % 10 - 1;
    ASSERT_TRUE(xm >= 0 && xm < 8 && ym >= 0 && ym < 8 && ref.IsLegal(xm, ym))
        << "illegal " << move << " at " << empties;
    if (e_.m_endgameSearch == 1) {
      const int black = e_.m_gameResult;
      if (e_.m_exactZone == 1) {
        const int v = e_.m_bestValue, r = v >= 5000 ? v - 5000 : v + 5000;
        EXPECT_EQ(black, ref.side == 1 ? -r : r);
        if (empties <= 16) {
          EXPECT_TRUE(BitRefScoreIs(ref, r)) << empties;
        }
        // Both sides play the solve's best move, so the result stays.
        if (predicted != 1000) {
          EXPECT_EQ(black, predicted) << empties;
        }
        predicted = black;
        ++solves;
      } else if (predicted == 1000) {
        if (wldSign != 2) {
          EXPECT_EQ(Sign(black), wldSign) << empties;
        }
        wldSign = Sign(black);
      }
    }
    e_.SetSelectedMove(move / 10, move % 10);
    ASSERT_EQ(e_.PlaySelectedMove(), 1);
    ref.Play(xm, ym);
    ASSERT_TRUE(RefBoard::FromEngine() == ref);
  }
  ASSERT_TRUE(ref.GameOver());
  ASSERT_GT(solves, 10);
  ref.side = 0;  // Black's view
  EXPECT_EQ(ref.FinalScore(), predicted);
}

}  // namespace
