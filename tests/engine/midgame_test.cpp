// The alpha-beta search: its midgame value against a plain negamax over the
// same static evaluation on random positions, the shortcuts and cuts with
// their exact values, the stability estimate against a plain reading of the
// board, the progress text, and the position left as found on every return,
// also after a stop raised from the poll.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/hostlink.h"
#include "engine/linecodes.h"
#include "engine/logika.h"
#include "engine/stability.h"
#include "engine/tt.h"
#include "engine/weights.h"
#include "tests/support/refboard.h"
#include "tests/support/searchsupport.h"
#include "tests/support/solvercheck.h"

namespace {

// 30 Black, 24 White and 10 empty squares on which neither side can move.
constexpr const char* kStuck = "XXX-OOOOXXXXOOOOX-X-OOO-XXOOOOOXX-X-X-X-XOXXXXOOX-XXX-OOOOXXXXXO";
// Black to move has 35 legal moves here.
constexpr const char* kWide = "-X-------OOXOOO---X--XX--OXO--OX-XXX-X---OOOXXO--O-O-OO---------";

class MidgameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillRandomWeights(1);
    ResetSearchState(e_);
    e_.m_selectivity = 7;
    g_trainingMode = 0;
    g_paused = 0;
  }
  void TearDown() override {
    ClearAllWeights();
    SetHostHooks({});
    g_paused = 0;
  }

  // Searches b with its root `ply` plies below the search root (at ply 0 the
  // list is prepared here, as the root drivers do).
  int Search(const RefBoard& b, int alpha, int beta, int depth, int ply, int passed = 0,
             int* sel = nullptr) {
    b.Load();
    e_.m_rootEmpties = m_cislotahu + ply;
    if (ply == 0) e_.GenerateLegalMoves();
    unsigned char pole = 0;
    int scratch;
    return e_.AlphaBeta(alpha, beta, depth, passed, &pole, sel ? sel : &scratch);
  }

  CLogika& e_ = theEngine;
};

// Sets every U4 weight of the EvalN2 row for `empties` to w: the static value
// of any position with that many empties is then 4w/100 for the side to move.
void UniformU4(int empties, int w) {
  for (int k = 0; k < 81; ++k) EvalN2.u4[empties][k] = static_cast<int16_t>(w);
}

// A position of a random game at which the side to move must pass.
RefBoard RandomPassPosition(std::mt19937& rng) {
  for (;;) {
    RefBoard b = RefBoard::Start();
    while (!b.GameOver()) {
      const auto moves = b.Moves();
      if (moves.empty()) return b;
      const auto [x, y] = moves[rng() % moves.size()];
      b.Play(x, y);
    }
  }
}

TEST_F(MidgameTest, MatchesPlainNegamaxOverTheStaticEvaluation) {
  std::mt19937 rng(2024);
  int passes = 0, ends = 0;
  for (int k = 0; k < 400; ++k) {
    RefBoard b;
    switch (k % 8) {
      case 0:
        b = RandomPassPosition(rng);
        break;
      case 1:
      case 2:
        b = RandomDiscs(rng, 0.1 + 0.5 * (rng() % 100) / 100.0);
        break;
      case 3:  // close to the end, where games end inside the tree
        b = RandomGamePosition(rng, static_cast<int>(rng() % 9));
        break;
      default:
        b = RandomGamePosition(rng, 1 + static_cast<int>(rng() % 58));
        if (rng() % 2) b.Pass();  // the other side to move
        break;
    }
    const int e = b.Empties();
    const int maxDepth = e <= 10 ? 7 : e <= 14 ? 5 : e <= 20 ? 4 : (k % 8 == 4 ? 4 : 3);
    const int depth = 1 + static_cast<int>(rng() % maxDepth);
    // A root at ply 0 comes with its list; the drivers never pass there.
    const int ply = k % 2 == 0 && b.HasMove() ? 0 : 1;
    const int expected = RefSearch(b, depth);
    if (!b.HasMove()) ++passes;
    if (b.GameOver()) ++ends;

    b.Load();
    const BoardSnapshot before = BoardSnapshot::Take();
    int sel = 0;
    const int got = Search(b, -9999, 9999, depth, ply, 0, &sel);
    ASSERT_EQ(got, expected) << "position " << k << " depth " << depth << " ply " << ply;
    EXPECT_EQ(sel, 128);
    ASSERT_TRUE(BoardSnapshot::Take() == before) << k;
  }
  EXPECT_GE(passes, 50);  // the sample has passes and finished games at its roots
  EXPECT_GE(ends, 3);
}

TEST_F(MidgameTest, FullBoardReturnsTheDiscDifferenceWhateverTheWindow) {
  RefBoard b;
  int placed = 0;
  for (auto& col : b.cell)
    for (int& v : col) v = placed++ < 40 ? 1 : 2;  // 40 Black, 24 White
  struct Case {
    int side, alpha, beta, depth, expected;
  };
  const Case cases[] = {{0, -5, 5, 3, 16},    {0, 20, 30, 3, 16},   {0, -30, -20, 1, 16},
                        {0, 40, 50, 0, 16},   {1, -5, 5, 3, -16},   {1, -9999, 9999, 5, -16},
                        {1, -10, -2, 2, -16}, {1, -16, -15, 2, -16}};
  for (const Case& c : cases) {
    b.side = c.side;
    EXPECT_EQ(Search(b, c.alpha, c.beta, c.depth, 1), c.expected) << c.alpha << " " << c.beta;
  }
}

TEST_F(MidgameTest, NeitherSideCanMoveScoresWithTheEmptiesToTheWinner) {
  RefBoard b = BoardFromText(kStuck, 0);
  ASSERT_TRUE(b.GameOver());
  ASSERT_EQ(b.Count(1), 30);
  ASSERT_EQ(b.Count(2), 24);
  ASSERT_EQ(b.Empties(), 10);
  for (int passed = 0; passed <= 1; ++passed) {
    b.side = 0;
    EXPECT_EQ(Search(b, -9999, 9999, 3, 1, passed), 16);
    EXPECT_EQ(Search(b, 20, 30, 3, 1, passed), 16);  // a final score, not a bound
    b.side = 1;
    EXPECT_EQ(Search(b, -9999, 9999, 3, 1, passed), -16);
  }

  // The same with White's discs turned Black: a wipe-out.
  RefBoard w = b;
  for (auto& col : w.cell)
    for (int& v : col)
      if (v == 2) v = 1;
  w.side = 0;
  EXPECT_EQ(Search(w, -100, 100, 3, 1, 1), 64);
  e_.m_wipeoutScoring = 1;
  EXPECT_EQ(Search(w, -100, 100, 3, 1, 1), 74);
  EXPECT_EQ(Search(w, -100, 100, 3, 1, 0), 74);  // through White's pass
  w.side = 1;
  EXPECT_EQ(Search(w, -100, 100, 3, 1, 0), -74);  // White has no disc
  // Wipe-out bounds: nothing beyond 64 + e can be reached.
  w.side = 0;
  EXPECT_EQ(Search(w, 73, 80, 3, 1, 1), 73);
  EXPECT_EQ(Search(w, -80, -73, 3, 1, 1), -73);
}

TEST_F(MidgameTest, APassKeepsTheDepth) {
  // Positions of random games where the side to move must pass.
  std::mt19937 rng(5);
  std::vector<RefBoard> positions;
  while (positions.size() < 25) positions.push_back(RandomPassPosition(rng));
  int depthMatters = 0;
  for (const RefBoard& b : positions) {
    RefBoard other = b;
    other.Pass();
    const int atThree = -RefSearch(other, 3, true);
    const int atTwo = -RefSearch(other, 2, true);
    if (atThree != atTwo) ++depthMatters;
    EXPECT_EQ(Search(b, -9999, 9999, 3, 1), atThree);
    EXPECT_EQ(Search(b, -9999, 9999, 3, 5), atThree);
  }
  EXPECT_GT(depthMatters, 5);
}

TEST_F(MidgameTest, SelectiveCutAtPlyEightOfAMidgamePass) {
  ClearAllWeights();
  std::mt19937 rng(8);
  RefBoard b = RandomGamePosition(rng, 30);
  ASSERT_GT(b.Moves().size(), 1u);
  const int e = b.Empties();
  struct Case {
    int w, alpha, beta, ply;
    bool cut;
    int value, sel;
  };
  const Case cases[] = {
      {200, -20, 0, 8, true, 0, 7},     // beta + 8: cut to beta
      {175, -20, 0, 8, false, 0, 128},  // beta + 7: searched
      {-200, 0, 20, 8, true, 0, 7},     // alpha - 8: cut to alpha
      {-175, 0, 20, 8, false, 0, 128},  // alpha - 7
      {300, -20, 0, 8, true, 0, 11},    // the margin by which the cut cleared the window
      {200, -20, 0, 7, false, 0, 128},  // only at ply 8
      {200, -20, 0, 9, false, 0, 128},
  };
  for (const Case& c : cases) {
    UniformU4(e, c.w);
    b.Load();
    ASSERT_EQ(e_.StaticEvaluation(), 4 * c.w / 100);
    e_.m_pocetpozic = 0;
    int sel = 0;
    const int v = Search(b, c.alpha, c.beta, 3, c.ply, 0, &sel);
    if (c.cut) {
      EXPECT_EQ(e_.m_pocetpozic, 1) << c.w;
      EXPECT_EQ(v, c.value) << c.w;
      EXPECT_EQ(sel, c.sel) << c.w;
    } else {
      EXPECT_GT(e_.m_pocetpozic, 1) << c.w << " " << c.ply;
      EXPECT_EQ(sel, 128) << c.w;
    }
  }
}

TEST_F(MidgameTest, SelectiveCutOfAnEndgamePassAtSelectivityTwo) {
  ClearAllWeights();
  std::mt19937 rng(9);
  RefBoard b = RandomGamePosition(rng, 30);
  e_.m_endgameMode = 1;
  e_.m_selectivity = 2;
  UniformU4(b.Empties(), 275);  // static value 11
  int sel = 0;
  EXPECT_EQ(Search(b, -20, 0, b.Empties(), 8, 0, &sel), 9);  // v - 2
  EXPECT_EQ(sel, 3);                                         // v - beta - 8
  EXPECT_EQ(e_.m_pocetpozic, 1);
}

struct PruneCase {
  int mode, level, wipe, empties, ply, alpha, beta, v;
  int cut, sel, result;
};

TEST_F(MidgameTest, SelectivePruneRules) {
  const PruneCase cases[] = {
      // midgame passes: ply 8 only, margin L, result the window's bound
      {0, 7, 0, 30, 8, -10, 10, 18, 1, 7, 10},
      {0, 7, 0, 30, 8, -10, 10, 17, 0, 0, 0},
      {0, 7, 0, 30, 8, -10, 10, -18, 1, 7, -10},
      {0, 7, 0, 30, 7, -10, 10, 30, 0, 0, 0},
      {0, 2, 0, 15, 8, -10, 10, 13, 1, 2, 10},  // the shallow searches of endgame passes
      // endgame passes at 15 empties below ply 3, any level under 128
      {1, 10, 0, 15, 4, -10, 10, 21, 1, 10, 11},
      {1, 10, 0, 15, 4, -10, 10, 20, 0, 0, 0},
      {1, 10, 0, 15, 3, -10, 10, 40, 0, 0, 0},
      {1, 10, 0, 15, 4, -10, 10, -21, 1, 10, -11},
      {1, 128, 0, 15, 4, -10, 10, 60, 0, 0, 0},
      {1, 2, 0, 15, 8, -10, 10, 13, 1, 2, 11},  // rule 3 comes first
      // level 2 at ply 8
      {1, 2, 0, 20, 8, -10, 10, 21, 1, 3, 19},
      {1, 2, 0, 20, 8, -10, 10, 20, 0, 0, 0},
      {1, 2, 0, 20, 8, -10, 10, -21, 1, 3, -19},
      {1, 2, 0, 20, 7, -10, 10, 40, 0, 0, 0},
      // level 6 at ply 8
      {1, 6, 0, 20, 8, -10, 10, 29, 1, 7, 23},
      {1, 6, 0, 20, 8, -10, 10, 28, 0, 0, 0},
      {1, 6, 0, 20, 8, -10, 10, -29, 1, 7, -23},
      {1, 10, 0, 20, 8, -10, 10, 60, 0, 0, 0},
      {1, 255, 0, 15, 8, -10, 10, 60, 0, 0, 0},
      // wipe-out rule: alone whenever the window lies beyond 61
      {1, 10, 1, 20, 8, -80, -62, -44, 1, 10, -54},
      {1, 10, 1, 20, 8, -80, -62, -45, 0, 0, 0},
      {1, 128, 1, 20, 8, -80, -62, -39, 1, 15, -54},
      {1, 10, 1, 20, 8, 62, 80, 44, 1, 10, 54},
      {1, 10, 1, 20, 8, 62, 80, 45, 0, 0, 0},
      {1, 2, 1, 20, 8, 62, 80, 100, 0, 0, 0},   // the level-2 rule does not apply
      {0, 7, 1, 20, 8, 62, 80, -100, 0, 0, 0},  // not in midgame passes
      {1, 2, 1, 20, 8, -10, 10, 21, 1, 3, 19},  // a window within 61: the normal rules
  };
  for (const PruneCase& c : cases) {
    m_cislotahu = c.empties;
    e_.m_rootEmpties = c.empties + c.ply;
    e_.m_endgameMode = c.mode;
    e_.m_selectivity = c.level;
    e_.m_wipeoutScoring = c.wipe;
    int cut = -1, sel = -1, result = -1;
    e_.SelectivePrune(c.alpha, c.beta, c.v, &cut, &sel, &result);
    EXPECT_EQ(cut, c.cut) << c.mode << " " << c.level << " " << c.v;
    if (c.cut && cut) {
      EXPECT_EQ(sel, c.sel) << c.mode << " " << c.level << " " << c.v;
      EXPECT_EQ(result, c.result) << c.mode << " " << c.level << " " << c.v;
    }
  }
}

// Opponent's full A file, the mover's discs away from the edges.
RefBoard FullEdgeBoard() {
  RefBoard b;
  for (int y = 0; y < 8; ++y) b.cell[0][y] = 1;
  b.cell[3][3] = b.cell[4][4] = b.cell[3][4] = 2;
  b.side = 1;  // White to move, Black holds the edge
  return b;
}

TEST_F(MidgameTest, StabilityCutoffBoundsByTheOpponentsStableDiscs) {
  FullEdgeBoard().Load();
  struct Case {
    int mode, alpha, beta, cut, betaAfter;
  };
  const Case cases[] = {{1, 20, 60, 0, 60}, {1, 30, 60, 0, 48}, {1, 30, 40, 0, 40},
                        {1, 47, 60, 0, 48}, {1, 48, 60, 1, 60}, {1, 60, 70, 1, 70},
                        {0, 48, 60, 0, 60}};
  for (const Case& c : cases) {
    e_.m_endgameMode = c.mode;
    int beta = c.beta, cut = -1;
    e_.StabilityCutoff(c.alpha, &beta, &cut);
    EXPECT_EQ(cut, c.cut) << c.alpha;
    EXPECT_EQ(beta, c.betaAfter) << c.alpha;
  }
  // A position without stable discs bounds nothing.
  RefBoard::Start().Load();
  e_.m_endgameMode = 1;
  int beta = 60, cut = -1;
  e_.StabilityCutoff(63, &beta, &cut);
  EXPECT_EQ(cut, 0);
  EXPECT_EQ(beta, 60);
}

TEST_F(MidgameTest, StableDiscEstimateMatchesAPlainReading) {
  std::mt19937 rng(77);
  int strips = 0, blocks = 0;
  for (int k = 0; k < 20000; ++k) {
    RefBoard b = RandomDiscs(rng, 0.2);
    // Paint some corner regions in one colour so that strips and blocks occur.
    for (int corner = 0; corner < 4; ++corner) {
      if (rng() % 3 != 0) continue;
      const int code = 1 + static_cast<int>(rng() % 2);
      const int cx = corner & 1 ? 7 : 0, cy = corner & 2 ? 7 : 0;
      const int dx = cx ? -1 : 1, dy = cy ? -1 : 1;
      const bool alongX = rng() % 2;
      for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 3; ++j) {
          if (rng() % 40 == 0) continue;
          const int x = alongX ? cx + dx * i : cx + dx * j;
          const int y = alongX ? cy + dy * j : cy + dy * i;
          if (x >= 0 && x < 8 && y >= 0 && y < 8) b.cell[x][y] = code;
        }
    }
    b.Load();
    for (int side = 0; side < 2; ++side)
      for (int rank = 0; rank < 2; ++rank) {
        const int ref = ReferenceEstimate(b, side, rank);
        ASSERT_EQ(StableDiscEstimate(side, rank), ref) << k;
        if (ref - ReferenceEstimate(b, side, false) > 0) ++strips;
      }
    for (int side = 0; side < 2; ++side) blocks += CornerBlock(0, 0, 1, 1, side + 1);
  }
  EXPECT_GT(strips, 100);
  EXPECT_GT(blocks, 100);
}

TEST_F(MidgameTest, ProgressTextAndCountsByPly) {
  for (char& c : e_.m_searchLine) c = 0;
  e_.m_searchLine[13] = '*';
  e_.m_rootEmpties = 40;
  struct Step {
    int empties, move, index, count;
  };
  // Moves at plies 1 to 7: A1 ... then deeper.
  const Step steps[] = {{39, 11, 2, 9}, {38, 28, 4, 12}, {37, 33, 0, 5}, {36, 44, 1, 7},
                        {35, 55, 3, 4}, {34, 66, 0, 1},  {33, 77, 5, 8}, {32, 88, 0, 2}};
  const char* after[] = {"A8",         "A8B1",         "A8B1C6",       "A8B1C6D5",
                         "A8B1C6D5E4", "A8B1C6D5E4F3", "A8B1C6D5E4F3", "A8B1C6D5E4F3"};
  for (int s = 0; s < 8; ++s) {
    m_cislotahu = steps[s].empties;
    e_.UpdateSearchProgress(steps[s].move, steps[s].index, steps[s].count);
    EXPECT_EQ(std::string(e_.m_searchLine), after[s]) << s;
  }
  EXPECT_EQ(e_.m_plyOneMove, 11);
  EXPECT_EQ(e_.m_progressCounts[0], 3);
  EXPECT_EQ(e_.m_progressCounts[2], 5);
  EXPECT_EQ(e_.m_progressCounts[3], 12);
  // Positions 0-11 keep their pairs; a shorter line leaves the tail.
  m_cislotahu = 39;
  e_.UpdateSearchProgress(81, 0, 9);
  EXPECT_EQ(std::string(e_.m_searchLine), "H8B1C6D5E4F3");
  EXPECT_EQ(e_.m_searchLine[13], '*');
}

// Raises m_stop at the pump call numbered g_stopAtPump; records the node count.
int g_pumps, g_stopAtPump;
int64_t g_nodesAtStop;
void StoppingPump() {
  if (++g_pumps == g_stopAtPump) {
    theEngine.m_stop = 1;
    g_nodesAtStop = theEngine.m_pocetpozic;
  }
}

TEST_F(MidgameTest, AStopFromThePollReturnsAtOnceWithThePositionRestored) {
  e_.m_useHash = 1;
  e_.ClearHashTables();
  HostHooks hooks;
  hooks.pump = StoppingPump;
  SetHostHooks(hooks);
  std::mt19937 rng(31);
  int stopped = 0;
  for (int k = 0; k < 60; ++k) {
    const RefBoard b = RandomGamePosition(rng, 12 + static_cast<int>(rng() % 40));
    if (!b.HasMove()) continue;
    const int depth = 4 + k % 3;
    g_pumps = 0;
    g_stopAtPump = 1 + k % 5;
    e_.m_stop = 0;
    e_.m_checkInterval = 23 + k;
    e_.m_pocetpozic = e_.m_nodesAtLastCheck = 0;
    b.Load();
    const BoardSnapshot before = BoardSnapshot::Take();
    const auto legal = b.Moves();
    Search(b, -9999, 9999, depth, k % 2);
    ASSERT_TRUE(BoardSnapshot::Take() == before) << k;
    if (!e_.m_stop) continue;  // finished before the stop
    ++stopped;
    // Every level returns after its first move: a path down the tree plus
    // the orderings along it.
    EXPECT_LE(e_.m_pocetpozic - g_nodesAtStop, (depth + 1) * 40) << k;
    if (k % 2 == 0) {
      bool isLegal = false;
      for (const auto& [x, y] : legal) isLegal |= e_.m_selectedMove == (x + 1) * 10 + y + 1;
      EXPECT_TRUE(isLegal) << k << " " << e_.m_selectedMove;
    }
  }
  EXPECT_GT(stopped, 30);
}

// The children of the last ply are worked out from the kept copy of their
// parent without making the moves, unless a poll is due: with a poll at every
// node each of them is made on the board instead. Both ways give the same
// value, nodes, best move, selectivity, table entries and progress text, at
// every depth, with the table on and off, for the side to move either way.
TEST_F(MidgameTest, LastPlyChildrenWorkedOutInPlaceMatchMovesMade) {
  struct Outcome {
    int value, sel, selected;
    unsigned char pole;
    int64_t nodes;
    std::string line;
    int counts[4];
    std::vector<uint32_t> table;
    bool operator==(const Outcome& o) const {
      return value == o.value && sel == o.sel && selected == o.selected && pole == o.pole &&
             nodes == o.nodes && line == o.line && std::equal(counts, counts + 4, o.counts) &&
             table == o.table;
    }
  };
  auto once = [&](const RefBoard& b, int depth, int alpha, int beta, int interval) {
    for (char& c : e_.m_searchLine) c = 0;
    for (int& c : e_.m_progressCounts) c = 0;
    e_.m_checkInterval = interval;
    e_.m_pocetpozic = e_.m_nodesAtLastCheck = 0;
    e_.m_selectedMove = 0;
    b.Load();
    e_.m_rootEmpties = m_cislotahu + 1;
    unsigned char pole = 0;
    int sel = 0;
    Outcome o;
    o.value = e_.AlphaBeta(alpha, beta, depth, 0, &pole, &sel);
    o.sel = sel;
    o.selected = e_.m_selectedMove;
    o.pole = pole;
    o.nodes = e_.m_pocetpozic;
    o.line = e_.m_searchLine;
    std::copy(e_.m_progressCounts, e_.m_progressCounts + 4, o.counts);
    for (int i = 0; i <= e_.m_hashMask; ++i) {
      o.table.push_back(e_.m_midHash[i].check);
      o.table.push_back(e_.m_midHash[i].data);
    }
    return o;
  };
  // Two searches from an empty table, the second shallower: its last ply
  // finds the entries the first one stored for the same positions.
  auto run = [&](const RefBoard& b, int depth, int alpha, int beta, int interval) {
    std::fill(e_.m_midHash, e_.m_midHash + e_.m_hashMask + 1, HashEntry{0, 0});
    const Outcome first = once(b, depth + 4, alpha, beta, interval);
    return std::pair{first, once(b, depth, alpha, beta, interval)};
  };
  e_.HashBitsSetting(12);
  e_.ReallocateHashIfChanged();
  std::mt19937 rng(77);
  int compared = 0;
  for (int k = 0; k < 120; ++k) {
    const RefBoard b = RandomGamePosition(rng, 8 + static_cast<int>(rng() % 42));
    if (!b.HasMove()) continue;
    const int depth = 1 + k % 3;
    e_.m_useHash = k % 4 != 0;
    const int alpha = k % 2 ? -9999 : static_cast<int>(rng() % 21) - 10;
    const int beta = k % 2 ? 9999 : alpha + 1 + static_cast<int>(rng() % 6);
    const auto inPlace = run(b, depth, alpha, beta, 1000000000);
    const BoardSnapshot after = BoardSnapshot::Take();
    const auto made = run(b, depth, alpha, beta, 1);
    ASSERT_TRUE(inPlace.first == made.first)
        << k << " nodes " << inPlace.first.nodes << " / " << made.first.nodes;
    ASSERT_TRUE(inPlace.second == made.second)
        << k << " nodes " << inPlace.second.nodes << " / " << made.second.nodes;
    b.Load();
    ASSERT_TRUE(after == BoardSnapshot::Take()) << k;
    ++compared;
  }
  EXPECT_GT(compared, 100);
  e_.HashBitsSetting(17);
  e_.ReallocateHashIfChanged();
}

TEST_F(MidgameTest, ListsHoldEveryLegalMove) {
  const RefBoard b = BoardFromText(kWide, 0);
  ASSERT_EQ(b.Moves().size(), 35u);
  b.Load();
  e_.GenerateLegalMoves();
  ASSERT_EQ(e_.m_moveCount, 35);
  for (int depth = 1; depth <= 3; ++depth)
    for (int ply = 0; ply <= 1; ++ply)
      EXPECT_EQ(Search(b, -9999, 9999, depth, ply), RefSearch(b, depth)) << depth;
}

// --- endgame passes ---

// The exact result by textbook alpha-beta on the reference board down to 14
// empties and the solver below (itself checked against the reference board);
// exact whenever it lands strictly inside the window.
int RefEndgame(const RefBoard& b, bool wipeout, int alpha = -127, int beta = 127) {
  if (wipeout) {
    if (b.Count(b.Own()) == 0) return -(64 + b.Empties());
    if (b.Count(b.Opp()) == 0) return 64 + b.Empties();
  }
  if (b.Empties() <= 14) {
    b.Load();
    theEngine.m_wipeoutScoring = wipeout;
    return Solve(SolverPosition(b), alpha, beta);
  }
  const auto moves = b.Moves();
  if (moves.empty()) {
    RefBoard other = b;
    other.Pass();
    if (!other.HasMove()) return b.FinalScore();
    return -RefEndgame(other, wipeout, -beta, -alpha);
  }
  int best = -1000;
  for (const auto& [x, y] : moves) {
    RefBoard child = b;
    child.Play(x, y);
    best = std::max(best, -RefEndgame(child, wipeout, -beta, -std::max(alpha, best)));
    if (best >= beta) break;
  }
  return best;
}

// Random-game positions with moves at `empties`.
RefBoard EndgamePosition(std::mt19937& rng, int empties) {
  for (;;) {
    RefBoard b = RandomGamePosition(rng, empties);
    if (b.Empties() == empties && b.HasMove()) return b;
  }
}

TEST_F(MidgameTest, EndgamePassesWithoutSelectiveCutsReturnTheExactResult) {
  std::mt19937 rng(404);
  e_.m_endgameMode = 1;
  for (int k = 0; k < 18; ++k) {
    const RefBoard b = EndgamePosition(rng, 15 + k % 3);
    const int exact = RefEndgame(b, false);
    e_.m_selectivity = k % 2 ? 255 : 128;
    e_.m_useHash = k % 3 != 0;
    e_.ClearHashTables();
    b.Load();
    const BoardSnapshot before = BoardSnapshot::Take();
    const int ply = k % 4 < 2 ? 0 : 1;
    int sel = 0;
    e_.m_wldSearch = 0;
    EXPECT_EQ(Search(b, -64, 64, b.Empties(), ply, 0, &sel), exact) << k;
    EXPECT_EQ(sel, 128) << k;
    EXPECT_TRUE(BoardSnapshot::Take() == before) << k;
    if (ply == 0) {
      // The root's move reaches the value.
      RefBoard child = b;
      child.Play(e_.m_selectedMove / 10 - 1, e_.m_selectedMove % 10 - 1);
      EXPECT_EQ(-RefEndgame(child, false), exact) << k;
      EXPECT_EQ(e_.m_bestRootMove, e_.m_selectedMove);
    }
    // Win, loss or draw in the null window around 0.
    e_.m_wldSearch = 1;
    e_.m_expectedResult = 0;
    const int wld = Search(b, -2, 2, b.Empties(), 0);
    EXPECT_EQ(wld, exact > 0 ? 2 : exact < 0 ? -2 : 0) << k;
    if (exact <= 0) {
      EXPECT_EQ(e_.m_expectedResult, 0) << k;
    }
    if (exact == 0) {
      EXPECT_EQ(e_.m_bestValue, 5000) << k;
    }
    if (exact > 0 && b.Empties() == 15) {
      // The solver's children report the winning root move.
      EXPECT_EQ(e_.m_expectedResult, 1) << k;
    }
  }
}

TEST_F(MidgameTest, EndgamePassesWithWipeoutScoringRateWipeoutsByTheEmptiesLeft) {
  std::mt19937 rng(405);
  e_.m_endgameMode = 1;
  e_.m_wldSearch = 0;
  e_.m_selectivity = 255;
  int wipeouts = 0;
  for (int k = 0; k < 30; ++k) {
    const RefBoard b = LopsidedPosition(rng, 15 + k % 3);
    const int exact = RefEndgame(b, true);
    if (exact > 64 || exact < -64) ++wipeouts;
    e_.m_useHash = k % 2;
    e_.ClearHashTables();
    e_.m_wipeoutScoring = 1;
    EXPECT_EQ(Search(b, -127, 127, b.Empties(), 1), exact) << k;
  }
  EXPECT_GE(wipeouts, 3);
}

TEST_F(MidgameTest, EndgameRootInTrainingModeValuesEveryMove) {
  std::mt19937 rng(406);
  g_trainingMode = 1;
  e_.m_endgameMode = 1;
  e_.m_exactZone = 1;
  e_.m_selectivity = 255;
  for (int k = 0; k < 4; ++k) {
    const RefBoard b = EndgamePosition(rng, 15 + k % 2);
    e_.m_wldSearch = 0;
    e_.m_analysis.count = 0;
    e_.m_analysisReady = 0;
    const int v = Search(b, -64, 64, b.Empties(), 0);
    const auto moves = b.Moves();
    ASSERT_EQ(e_.m_analysis.count, static_cast<int>(moves.size()));
    EXPECT_EQ(e_.m_analysisReady, 1);
    b.Load();
    e_.GenerateLegalMoves();
    int best = -1000;
    for (int i = 0; i < e_.m_analysis.count; ++i) {
      const MoveCode m = e_.m_analysis.move[i];
      EXPECT_EQ(m, e_.m_moveList[i]);  // in the list's order
      RefBoard child = b;
      child.Play(m / 10 - 1, m % 10 - 1);
      const int exact = -RefEndgame(child, false);
      EXPECT_EQ(e_.m_analysisValues[i], exact) << m;
      best = std::max(best, exact);
    }
    // Every move is searched from alpha again: the node ends on the last one.
    EXPECT_EQ(v, std::max(-64, e_.m_analysisValues[e_.m_analysis.count - 1]));
    EXPECT_EQ(RefEndgame(b, false), best);
    // A win/loss/draw pass in the exact zone adds nothing.
    e_.m_analysis.count = 0;
    e_.m_wldSearch = 1;
    Search(b, -2, 2, b.Empties(), 0);
    EXPECT_EQ(e_.m_analysis.count, 0);
  }
}

TEST_F(MidgameTest, AStopInAnEndgamePassLeavesThePositionAsFound) {
  e_.m_useHash = 1;
  e_.m_endgameMode = 1;
  e_.m_selectivity = 128;
  HostHooks hooks;
  hooks.pump = StoppingPump;
  SetHostHooks(hooks);
  std::mt19937 rng(407);
  int stopped = 0;
  for (int k = 0; k < 20; ++k) {
    RefBoard b = RandomGamePosition(rng, 18 + k % 5);
    if (!b.HasMove()) continue;
    g_pumps = 0;
    g_stopAtPump = 1 + k % 3;
    e_.m_stop = 0;
    e_.m_checkInterval = 200 + 37 * k;
    e_.m_pocetpozic = e_.m_nodesAtLastCheck = 0;
    e_.ClearHashTables();
    b.Load();
    const BoardSnapshot before = BoardSnapshot::Take();
    const auto order = EmptyListOrder();
    Search(b, -64, 64, b.Empties(), 0);
    ASSERT_TRUE(BoardSnapshot::Take() == before) << k;
    ASSERT_EQ(EmptyListOrder(), order);
    if (e_.m_stop) ++stopped;
  }
  EXPECT_GT(stopped, 10);
}

}  // namespace
