// Move ordering: the per-empties weights, the scores of both kinds of pass
// against a plain recomputation (reference board moves, mobility and stable
// discs; shallow values from a plain negamax), the stable sort, the table's
// best move first untried, and the cut-off on a table bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/board.h"
#include "engine/logika.h"
#include "engine/ordering.h"
#include "engine/tt.h"
#include "engine/weights.h"
#include "tests/support/refboard.h"
#include "tests/support/searchsupport.h"

namespace {

class OrderingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillRandomWeights(3);
    ResetSearchState(e_);
    e_.m_selectivity = 128;
  }
  void TearDown() override { ClearAllWeights(); }

  // Loads b as a node one ply below the root with its legal moves listed.
  void Prepare(const RefBoard& b) {
    b.Load();
    e_.m_rootEmpties = m_cislotahu + 1;
    e_.GenerateLegalMoves();
    incoming_.assign(e_.m_moveList, e_.m_moveList + e_.m_moveCount);
  }

  int Order(int depth, int alpha, int beta, unsigned char bestPole = 0, int* selOut = nullptr) {
    int scratch = -1;
    return e_.OrderMovesPreSearch(depth, alpha, beta, &bestPole, selOut ? selOut : &scratch);
  }

  std::vector<MoveCode> List() const {
    return std::vector<MoveCode>(e_.m_moveList, e_.m_moveList + e_.m_moveCount);
  }

  // The incoming moves sorted by `score`, highest first, ties in order.
  std::vector<MoveCode> Sorted(const std::vector<int>& score) const {
    std::vector<int> idx(incoming_.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return score[a] > score[b]; });
    std::vector<MoveCode> moves;
    for (int i : idx) moves.push_back(incoming_[i]);
    return moves;
  }

  int PoleOf(MoveCode m) const { return e_.PoleOfSquare(m / 10, m % 10); }

  CLogika& e_ = theEngine;
  std::vector<MoveCode> incoming_;
};

RefBoard Child(const RefBoard& b, MoveCode m) {
  RefBoard c = b;
  c.Play(m / 10 - 1, m % 10 - 1);
  return c;
}

TEST(OrderingTables, ValuesByEmpties) {
  for (int e = 1; e <= 60; ++e) EXPECT_EQ(kOrderValueWeight[e], 1000);
  const int depths[][2] = {{1, 1},  {18, 1}, {19, 2}, {20, 2}, {21, 3}, {24, 3},
                           {25, 4}, {30, 4}, {31, 6}, {45, 6}, {60, 6}};
  for (const auto& d : depths) EXPECT_EQ(kShallowDepth[d[0]], d[1]) << d[0];
  const int thresholds[][2] = {{1, 10}, {16, 10}, {17, 8}, {18, 6}, {19, 6}, {20, 5}, {60, 5}};
  for (const auto& t : thresholds) EXPECT_EQ(kValueThreshold[t[0]], t[1]) << t[0];
  for (int e = 1; e <= 64; ++e) {
    const int expected = e == 15 ? 150 : e >= 16 && e <= 19 ? 140 : e == 20 ? 120 : 100;
    EXPECT_EQ(kmob[e - 1], expected) << e;
  }
  for (int m = 0; m < 20; ++m) EXPECT_EQ(kMobilityWeight[m], 200 - 10 * m);
}

TEST_F(OrderingTest, MidgamePassesSortByTheStaticValueAfterEachMove) {
  std::mt19937 rng(11);
  int ties = 0;
  for (int k = 0; k < 300; ++k) {
    // Small weights make many equal values.
    if (k == 150) FillRandomWeights(4, 40);
    const RefBoard b = RandomGamePosition(rng, 8 + static_cast<int>(rng() % 50));
    Prepare(b);
    if (incoming_.empty()) continue;
    std::vector<int> score;
    for (MoveCode m : incoming_) {
      Child(b, m).Load();
      score.push_back(-e_.StaticEvaluation());
    }
    Prepare(b);
    const BoardSnapshot before = BoardSnapshot::Take();
    e_.m_pocetpozic = 0;
    EXPECT_EQ(Order(3, -7, 9), -7);
    EXPECT_EQ(List(), Sorted(score)) << k;
    std::vector<int> sortedScores = score;
    std::stable_sort(sortedScores.begin(), sortedScores.end(), std::greater<int>());
    for (size_t i = 0; i < score.size(); ++i) EXPECT_EQ(e_.m_moveScores[i], sortedScores[i]);
    EXPECT_EQ(e_.m_pocetpozic, static_cast<int64_t>(incoming_.size()));  // one poll per move
    EXPECT_TRUE(BoardSnapshot::Take() == before);
    for (size_t i = 1; i < score.size(); ++i) ties += sortedScores[i] == sortedScores[i - 1];
  }
  EXPECT_GT(ties, 200);
}

TEST_F(OrderingTest, EqualScoresKeepTheirIncomingOrder) {
  ClearAllWeights();
  std::mt19937 rng(12);
  for (int k = 0; k < 20; ++k) {
    Prepare(RandomGamePosition(rng, 20 + k));
    Order(3, -10, 10);
    EXPECT_EQ(List(), incoming_);
  }
}

TEST_F(OrderingTest, TheTablesBestMoveGoesFirstWithoutBeingTried) {
  std::mt19937 rng(13);
  for (int k = 0; k < 40; ++k) {
    const RefBoard b = RandomGamePosition(rng, 10 + static_cast<int>(rng() % 40));
    Prepare(b);
    if (incoming_.size() < 2) continue;
    const MoveCode named = incoming_[rng() % incoming_.size()];
    for (int mode = 0; mode <= 1; ++mode) {
      Prepare(b);
      e_.m_endgameMode = mode;
      e_.m_pocetpozic = 0;
      Order(3, -10, 10, static_cast<unsigned char>(PoleOf(named)));
      EXPECT_EQ(List()[0], named);
      EXPECT_EQ(e_.m_moveScores[0], kOrderBestScore);
      if (mode == 0) {
        EXPECT_EQ(e_.m_pocetpozic, static_cast<int64_t>(incoming_.size() - 1));
      }
      EXPECT_EQ(e_.m_endgameMode, mode);
    }
    e_.m_endgameMode = 0;
  }
}

// The composite score of an endgame pass, recomputed: value, opponent's
// mobility and mover's stable discs with the weights of the node's empties.
int ReferenceScore(double v, int mobility, int stability, int e, int beta) {
  const int s = beta < -2 ? -64 * beta : 128;
  const int f = v - beta > kValueThreshold[e] ? 250 : 200;
  const int k = kmob[e - 1] * f / 100;
  const int m = std::min(19, mobility);
  return static_cast<int>(v * 1000 + kMobilityWeight[m] * k + stability * s);
}

TEST_F(OrderingTest, EndgamePassesScoreValueMobilityAndStability) {
  std::mt19937 rng(14);
  // Empties 18 (static value), 19 and 21 (shallow depths 1 and 2), with
  // both stability weights.
  const int empties[] = {18, 19, 21, 18, 19, 21};
  const int betas[] = {10, -5, 3, -20, 0, -3};
  for (int round = 0; round < 6; ++round) {
    for (int k = 0; k < 8; ++k) {
      const RefBoard b = RandomGamePosition(rng, empties[round]);
      if (b.Empties() != empties[round]) continue;
      Prepare(b);
      if (incoming_.empty()) continue;
      const int e = b.Empties(), beta = betas[round];
      std::vector<int> score;
      for (MoveCode m : incoming_) {
        const RefBoard c = Child(b, m);
        double v;
        if (kShallowDepth[e] > 1) {
          v = std::clamp(-RefSearch(c, kShallowDepth[e] - 1), -99, 99);
        } else {
          c.Load();
          v = -e_.StaticValue();
        }
        score.push_back(
            ReferenceScore(v, ReferenceMobility(c), ReferenceEstimate(c, b.side, false), e, beta));
      }
      Prepare(b);
      const BoardSnapshot before = BoardSnapshot::Take();
      e_.m_endgameMode = 1;
      EXPECT_EQ(Order(e, beta - 20, beta), beta - 20);
      EXPECT_EQ(e_.m_endgameMode, 1);
      EXPECT_EQ(List(), Sorted(score)) << round << " " << k;
      std::vector<int> sortedScores = score;
      std::stable_sort(sortedScores.begin(), sortedScores.end(), std::greater<int>());
      for (size_t i = 0; i < score.size(); ++i) EXPECT_EQ(e_.m_moveScores[i], sortedScores[i]);
      EXPECT_TRUE(BoardSnapshot::Take() == before);
      e_.m_endgameMode = 0;
    }
  }
}

// Nodes of a depth-d midgame search below every move: the shallow depth in
// use, checked through the node count.
TEST_F(OrderingTest, ShallowSearchDepthFollowsTheEmpties) {
  std::mt19937 rng(15);
  for (const int e : {18, 19, 20, 21, 25, 31, 40}) {
    const RefBoard b = RandomGamePosition(rng, e);
    ASSERT_EQ(b.Empties(), e);
    Prepare(b);
    ASSERT_GT(incoming_.size(), 1u);
    int64_t expected = 0;
    for (MoveCode m : incoming_) {
      ++expected;  // the poll after the move
      if (kShallowDepth[e] == 1) continue;
      const RefBoard c = Child(b, m);
      c.Load();
      e_.m_pocetpozic = 0;
      unsigned char pole = 0;
      int sel;
      e_.AlphaBeta(-99, 99, kShallowDepth[e] - 1, 0, &pole, &sel);
      expected += e_.m_pocetpozic;
    }
    Prepare(b);
    e_.m_endgameMode = 1;
    e_.m_pocetpozic = 0;
    Order(e, -10, 10);
    EXPECT_EQ(e_.m_pocetpozic, expected) << e;
    e_.m_endgameMode = 0;
  }
}

// Writes a table entry for the position after `move` as an endgame pass
// probes it.
void PlantEntry(CLogika& e, int pole, int lower, int upper, int depth, int cls) {
  UndoRecord rec;
  e.PlayMoveOnLines(pole, rec);
  HashProbe p;
  e.ProbeMidgameHash(&p, 1);
  e.m_midHash[p.index].check = p.check;
  e.m_midHash[p.index].data = PackEntryData(lower, upper, depth, 0, cls);
  e.TakeBackMove(rec);
}

TEST_F(OrderingTest, ATableBoundAtOrAboveBetaCutsTheNodeOff) {
  e_.m_useHash = 1;
  std::mt19937 rng(16);
  int checked = 0;
  for (int k = 0; k < 30; ++k) {
    // At 16 to 18 empties the moves before the cut take no shallow search.
    const RefBoard b = RandomGamePosition(rng, 16 + k % 3);
    Prepare(b);
    if (incoming_.size() < 3 || b.Empties() < 16) continue;
    e_.ClearHashTables();
    const int at = 1 + static_cast<int>(rng() % (incoming_.size() - 1));
    const int cls = k % 2 ? 4 : 3;
    PlantEntry(e_, PoleOf(incoming_[at]), 12, 40, b.Empties() - 1, cls);
    e_.m_endgameMode = 1;
    e_.m_selectivity = 10;
    e_.m_pocetpozic = 0;
    int sel = -1;
    const BoardSnapshot before = BoardSnapshot::Take();
    EXPECT_EQ(Order(b.Empties(), 0, 12, 0, &sel), 12);
    EXPECT_EQ(sel, SelectivityLevels[cls]);
    EXPECT_EQ(List(), incoming_);        // the incoming order
    EXPECT_EQ(e_.m_pocetpozic, at + 1);  // nothing after it is tried
    EXPECT_TRUE(BoardSnapshot::Take() == before);
    // A pass that allows less pruning than the entry had ignores it.
    e_.m_selectivity = 128;
    Prepare(b);
    if (cls == 3) {
      EXPECT_EQ(Order(b.Empties(), 0, 12, 0, &sel), 0);
    }
    e_.m_endgameMode = 0;
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

TEST_F(OrderingTest, TableBoundsBelowAndInsideTheWindow) {
  e_.m_useHash = 1;
  ClearAllWeights();
  std::mt19937 rng(17);
  int checked = 0;
  for (int k = 0; k < 30 && checked < 10; ++k) {
    const RefBoard b = RandomGamePosition(rng, 16);
    Prepare(b);
    if (incoming_.size() < 3 || b.Empties() != 16) continue;
    e_.ClearHashTables();
    const int e = b.Empties(), alpha = -4, beta = 8;
    // First move: an upper bound at alpha; second: an exact value inside.
    PlantEntry(e_, PoleOf(incoming_[0]), -20, alpha, e - 1, 4);
    PlantEntry(e_, PoleOf(incoming_[1]), 2, 2, e - 1, 4);
    e_.m_endgameMode = 1;
    e_.m_selectivity = 128;
    Order(e, alpha, beta);
    const std::vector<MoveCode> list = List();
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] == incoming_[0]) {
        // value 0, mobility 10, stability 0: 100 x k
        const int f = 0 - beta > kValueThreshold[e] ? 250 : 200;
        EXPECT_EQ(e_.m_moveScores[i], 100 * (kmob[e - 1] * f / 100));
      }
      if (list[i] == incoming_[1]) {
        EXPECT_EQ(e_.m_moveScores[i], kOrderBestScore);
      }
    }
    e_.m_endgameMode = 0;
    ++checked;
  }
  EXPECT_EQ(checked, 10);
}

TEST_F(OrderingTest, ACompositeScoreIsNotCapped) {
  // Black holds the files A, B, G and H; White sits in the middle: every
  // Black move keeps all those discs stable.
  RefBoard b;
  for (int x : {0, 1, 6, 7})
    for (int y = 0; y < 8; ++y) b.cell[x][y] = 1;
  for (int x : {2, 5})
    for (int y = 2; y < 6; ++y) b.cell[x][y] = 2;
  b.side = 0;
  Prepare(b);
  ASSERT_GE(incoming_.size(), 2u);
  for (MoveCode m : incoming_) ASSERT_EQ(ReferenceEstimate(Child(b, m), 0, false), 64);
  const MoveCode named = incoming_.back();
  e_.m_endgameMode = 1;
  Order(b.Empties(), -127, -126, static_cast<unsigned char>(PoleOf(named)));
  EXPECT_NE(List()[0], named);
  EXPECT_GT(e_.m_moveScores[0], kOrderBestScore);
  EXPECT_EQ(List().back(), named);
  e_.m_endgameMode = 0;
}

}  // namespace
