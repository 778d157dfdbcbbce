// The solvers for 6 or more empty squares: scores against brute force with the
// endgame table on, off, full of other positions' entries and squeezed into a
// single entry; the order in which they search (checked node for node against
// a model built on the reference board); the table's cut-offs and stores; the
// best-move byte; passes; and the stop raised by the poll.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/endgame.h"
#include "engine/flips.h"
#include "engine/hostlink.h"
#include "engine/linecodes.h"
#include "engine/logika.h"
#include "engine/parity.h"
#include "engine/stopwatch.h"
#include "engine/tt.h"
#include "tests/support/flipfamily.h"
#include "tests/support/refboard.h"
#include "tests/support/solvercheck.h"
#include "tests/support/testsupport.h"

namespace {

int SquareOf(int pole) { return PoleToSquare[pole - 1]; }
int PoleOf(int square) { return theEngine.m_squareToPole[square]; }

int FlipsOf(const RefBoard& b, int pole) {
  const int s = SquareOf(pole);
  return b.FlipCount(s >> 3, s & 7, b.Own());
}

RefBoard After(const RefBoard& b, int pole) {
  RefBoard c = b;
  c.Play(SquareOf(pole) >> 3, SquareOf(pole) & 7);
  return c;
}

// Legal moves of the side to move, as poles in empty-list order.
std::vector<int> LegalPoles(const RefBoard& b) {
  std::vector<int> poles;
  for (int pole : EmptyListOrder())
    if (FlipsOf(b, pole) > 0) poles.push_back(pole);
  return poles;
}

// -SolveEndgame on the child after `pole`, with the parent's window (lo, hi),
// the pole unlinked from the empty list meanwhile; adds the child's nodes.
int ChildValue(const RefBoard& b, int pole, int lo, int hi, unsigned char* byte, int hint,
               int64_t* nodes) {
  int ppole = 0;
  while (m_prazdnedalsi[ppole] != pole) ppole = m_prazdnedalsi[ppole];
  m_prazdnedalsi[ppole] = m_prazdnedalsi[pole];
  const SolverPosition c(After(b, pole));
  const int64_t n0 = theEngine.m_pocetpozic;
  const int v =
      -theEngine.SolveEndgame(-hi, -lo, 0, byte, hint, c.mh, c.ml, c.oh, c.ol, c.diff, c.empties);
  *nodes += theEngine.m_pocetpozic - n0;
  m_prazdnedalsi[ppole] = pole;
  return v;
}

// The four edges of `code`'s discs as bytes, read from the reference board.
uint32_t EdgeByte(const RefBoard& b, int code, int edge) {
  uint32_t byte = 0;
  for (int i = 0; i < 8; ++i) {
    const int v = edge == 0   ? b.cell[0][i]
                  : edge == 1 ? b.cell[7][i]
                  : edge == 2 ? b.cell[i][0]
                              : b.cell[i][7];
    if (v == code) byte |= 1u << i;
  }
  return byte;
}

int FullTrianglesOf(const RefBoard& b, int code) {
  static const int kTriangles[4][6] = {{0, 1, 2, 8, 9, 16},
                                       {5, 6, 7, 14, 15, 23},
                                       {40, 48, 49, 56, 57, 58},
                                       {47, 54, 55, 61, 62, 63}};
  int n = 0;
  for (const auto& t : kTriangles) {
    bool full = true;
    for (int s : t) full = full && b.cell[s >> 3][s & 7] == code;
    n += full;
  }
  return n;
}

bool HasEmptyNeighbour(const RefBoard& b, int square) {
  const int x = square >> 3, y = square & 7;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      const int nx = x + dx, ny = y + dy;
      if ((dx || dy) && nx >= 0 && nx < 8 && ny >= 0 && ny < 8 && b.cell[nx][ny] == 0) return true;
    }
  return false;
}

// The deep solver's ordering score of the move on `pole`, on the reference
// board: stability of the mover after it, parity, small flips, and the
// opponent's replies (a corner twice).
int ModelScore(const RefBoard& b, int pole, int w) {
  const RefBoard a = After(b, pole);
  const int own = b.Own(), opp = b.Opp();
  int s = 2 * FullTrianglesOf(a, own);
  for (int edge = 0; edge < 4; ++edge)
    s += EdgeStability[EdgeByte(a, own, edge)][EdgeByte(a, opp, edge)];
  int replies = 0;
  for (const auto& [x, y] : a.Moves())
    replies += ((x == 0 || x == 7) && (y == 0 || y == 7)) ? 2 : 1;
  return w * s + (HasEmptyNeighbour(b, SquareOf(pole)) ? 0 : 10) +
         (FlipsOf(b, pole) <= 2 ? 10 : 0) - 128 * replies;
}

struct NodeModel {
  int result;
  int64_t nodes;
  int best;  // the best-move byte afterwards
};

// The stability bound of the entry rules (wipe-out scoring off).
bool EntryCut(const RefBoard& b, int alfa, int* beta) {
  if (alfa <= 20) return false;
  const int r = StabilityBound(b.Bits(b.Own()), b.Bits(b.Opp()));
  if (r >= 64) return false;
  if (r <= alfa) return true;
  if (r < *beta) *beta = r;
  return false;
}

// SolveDeepEndgame one level deep on the reference board, the children
// searched by the engine, with the table off and empty (every probe misses).
NodeModel ModelDeep(const RefBoard& b, int alfa, int beta, int hint, int first) {
  NodeModel m{alfa, 1, first};
  if (EntryCut(b, alfa, &beta)) return m;
  int maxvysl = alfa;
  const std::vector<int> list = EmptyListOrder();
  auto inList = [&](int pole) { return std::find(list.begin(), list.end(), pole) != list.end(); };
  if (first && inList(first) && FlipsOf(b, first) > 0) {
    unsigned char byte = 0;
    const int v = ChildValue(b, first, maxvysl, beta, &byte, 0, &m.nodes);
    if (v > maxvysl) {
      if (v >= beta) return {beta, m.nodes, m.best};
      maxvysl = v;
    }
  }
  if (hint == 2) {
    for (int pole : LegalPoles(b)) {
      if (pole == first) continue;
      unsigned char byte = 0;
      const int v = ChildValue(b, pole, maxvysl, beta, &byte, 1, &m.nodes);
      if (v > maxvysl) {
        if (v >= beta) return {beta, m.nodes, m.best};
        maxvysl = v;
      }
    }
    return {maxvysl, m.nodes, m.best};
  }
  const int w = beta >= -2 ? 2 : -beta / 2;
  std::vector<std::pair<int, int>> records;  // (pole, score)
  for (int pole : LegalPoles(b)) {
    if (pole == first) continue;
    ++m.nodes;  // the scoring pass polls once per move
    records.emplace_back(pole, ModelScore(b, pole, w));
  }
  for (size_t i = 0; i < records.size(); ++i) {
    size_t pick = i;
    for (size_t j = i + 1; j < records.size(); ++j)
      if (records[j].second > records[pick].second) pick = j;
    std::swap(records[i], records[pick]);
    const int pole = records[i].first;
    const int h = (hint == 1 && i == 0) ? 2 : i >= 3 ? 1 : 0;
    unsigned char byte = 0;
    int v;
    if (i >= 2 && maxvysl < beta - 2) {
      v = ChildValue(b, pole, maxvysl, maxvysl + 2, &byte, h, &m.nodes);
      if (v > maxvysl + 1) v = ChildValue(b, pole, maxvysl + 2, beta, &byte, h, &m.nodes);
    } else {
      v = ChildValue(b, pole, maxvysl, beta, &byte, h, &m.nodes);
    }
    if (v > maxvysl) {
      m.best = pole;
      if (v >= beta) return {beta, m.nodes, m.best};
      maxvysl = v;
    }
  }
  return {maxvysl, m.nodes, m.best};
}

// SolveParityEndgame one level deep: the first-tried move, then the squares
// without an empty neighbour, then the rest, each group in list order.
NodeModel ModelParity(const RefBoard& b, int alfa, int beta, int first) {
  NodeModel m{alfa, 1, first};
  if (EntryCut(b, alfa, &beta)) return m;
  int maxvysl = alfa;
  const std::vector<int> list = EmptyListOrder();
  if (first && std::find(list.begin(), list.end(), first) != list.end() && FlipsOf(b, first) > 0) {
    unsigned char byte = 0;
    const int v = ChildValue(b, first, maxvysl, beta, &byte, 0, &m.nodes);
    if (v > maxvysl) {
      if (v >= beta) return {beta, m.nodes, m.best};
      maxvysl = v;
    }
  }
  for (int group = 0; group < 2; ++group) {
    for (int pole : list) {
      if (pole == first || HasEmptyNeighbour(b, SquareOf(pole)) != (group == 1)) continue;
      if (FlipsOf(b, pole) == 0) continue;
      unsigned char byte = 0;
      const int v = ChildValue(b, pole, maxvysl, beta, &byte, 0, &m.nodes);
      if (v > maxvysl) {
        m.best = pole;
        if (v >= beta) return {beta, m.nodes, m.best};
        maxvysl = v;
      }
    }
  }
  return {maxvysl, m.nodes, m.best};
}

// A random-game position with exactly `empties` empty squares and a move.
RefBoard GameWithMoves(std::mt19937& rng, int empties) {
  RefBoard b;
  do b = RandomGamePosition(rng, empties);
  while (b.Empties() != empties || !b.HasMove());
  return b;
}

// The pump of the stop tests: raises m_stop (or advances the fake clock) at a
// chosen call and keeps a copy of the endgame table as it was then.
int g_pumps;
int g_stopAtPump;
double g_advancePerPump;
int64_t g_nodesAtStop;
std::vector<HashEntry> g_tableAtStop;

void SnapshotTable() {
  g_tableAtStop.assign(theEngine.m_endHash, theEngine.m_endHash + theEngine.m_hashMask + 1);
  g_nodesAtStop = theEngine.m_pocetpozic;
}

void StoppingPump() {
  ++g_pumps;
  if (g_advancePerPump) FakeClock::Advance(g_advancePerPump);
  if (g_pumps == g_stopAtPump) {
    if (!g_advancePerPump) theEngine.m_stop = 1;
    SnapshotTable();
  }
}

bool TableEquals(const std::vector<HashEntry>& copy) {
  return std::memcmp(copy.data(), theEngine.m_endHash, copy.size() * sizeof(HashEntry)) == 0;
}

class DeepEndgameTest : public ::testing::TestWithParam<FlipFamily> {
 protected:
  void SetUp() override {
    UseFlipFamilyOrSkip(GetParam());
    if (IsSkipped()) return;
    // The settings file of the test folder may name any size: the tests
    // want room for every position they look up.
    savedHashBits_ = e_.m_hashBits;
    if (e_.m_hashBitsAllocated != 17) SetTableBits(17);
    e_.m_wipeoutScoring = 0;
    e_.m_useHash = 1;
    e_.m_stop = 0;
    e_.m_fixedDepth = 1;
    e_.m_checkInterval = 1 << 30;
    e_.m_nodesAtLastCheck = e_.m_pocetpozic;
    e_.ClearHashTables();
    g_pumps = g_stopAtPump = 0;
    g_advancePerPump = 0;
  }
  void TearDown() override {
    SetHostHooks({});
    e_.m_wipeoutScoring = 0;
    e_.m_useHash = 1;
    e_.m_stop = 0;
    e_.m_fixedDepth = 1;
    e_.m_checkInterval = 1 << 30;
    if (e_.m_hashBitsAllocated != savedHashBits_) {
      e_.m_hashBits = savedHashBits_;
      e_.AllocateHashTables();
    }
    UseStartUpFlipFamily();
  }

  void SetTableBits(int bits) {
    e_.m_hashBits = bits;
    e_.AllocateHashTables();
    e_.ClearHashTables();
  }

  CLogika& e_ = theEngine;
  int savedHashBits_ = 0;
};

// Random-game, pass and lopsided positions at 9 to 14 empties, each solved
// with a fresh table, with the table left full by every earlier solve, with
// the table off, and with a single-entry table where everything collides.
TEST_P(DeepEndgameTest, TableSettingsAllGiveTheBruteForceScore) {
  std::mt19937 rng(21);
  const auto passes = PassPositions(rng, 1500);
  struct Case {
    RefBoard board;
    bool wipeout;
    int score;
  };
  std::vector<Case> cases;
  for (int empties = 9; empties <= 14; ++empties) {
    const int count = empties <= 11 ? 6 : empties == 12 ? 2 : 1;
    for (int i = 0; i < count; ++i) {
      const RefBoard game = RandomGamePosition(rng, empties);
      cases.push_back({game, false, RefExact(game, false)});
      const RefBoard lopsided = LopsidedPosition(rng, empties);
      cases.push_back({lopsided, true, RefExact(lopsided, true)});
      cases.push_back({lopsided, false, RefExact(lopsided, false)});
      if (i < static_cast<int>(passes[empties].size()))
        cases.push_back({passes[empties][i], false, RefExact(passes[empties][i], false)});
    }
  }
  enum Mode { kFresh, kFull, kOff, kTiny };
  for (int mode : {kFresh, kFull, kOff, kTiny}) {
    if (mode == kTiny) SetTableBits(0);
    e_.ClearHashTables();
    e_.m_useHash = mode == kOff ? 0 : 1;
    for (size_t i = 0; i < cases.size(); ++i) {
      const Case& c = cases[i];
      // Entries of the other scoring rule would be wrong for this one.
      if (mode != kFull && mode != kTiny) e_.ClearHashTables();
      if (c.wipeout != static_cast<bool>(e_.m_wipeoutScoring)) e_.ClearHashTables();
      e_.m_wipeoutScoring = c.wipeout;
      const SolverPosition p(c.board);
      p.Load();
      const PositionState before = PositionState::Take();
      const int bound = c.wipeout ? 100 : 64;
      ASSERT_EQ(Solve(p, -bound, bound), c.score) << "mode " << mode << " case " << i;
      // Windows around the score on the table the full solve left.
      for (const auto& [a, b] : std::vector<std::pair<int, int>>{
               {c.score - 1, c.score + 1}, {c.score, c.score + 2}, {c.score - 2, c.score}}) {
        const int r = Solve(p, a, b);
        if (r <= a)
          ASSERT_LE(c.score, a) << "mode " << mode << " case " << i;
        else if (r >= b)
          ASSERT_GE(c.score, b) << "mode " << mode << " case " << i;
        else
          ASSERT_EQ(r, c.score) << "mode " << mode << " case " << i;
      }
      ASSERT_TRUE(PositionState::Take() == before) << "mode " << mode << " case " << i;
    }
  }
}

// Every bound the solver leaves in the table for a position two or three
// plies below the root holds that position's true score (in the terms of the
// side that moved into it).
TEST_P(DeepEndgameTest, StoredBoundsHoldTheTrueScores) {
  std::mt19937 rng(22);
  int hits = 0, exact = 0;
  for (int round = 0; round < 4; ++round) {
    const RefBoard root = GameWithMoves(rng, 11);
    const SolverPosition p(root);
    p.Load();
    e_.ClearHashTables();
    const int s = RefExact(root, false);
    const int windows[3][2] = {{-64, 64}, {s - 1, s + 1}, {s + 1, s + 5}};
    Solve(p, windows[round % 3][0], windows[round % 3][1]);
    // Walk the tree three plies down on the reference board (passes
    // included) and compare each position's entry with its true score.
    std::vector<RefBoard> level = {root};
    for (int ply = 1; ply <= 3; ++ply) {
      std::vector<RefBoard> next;
      for (const RefBoard& b : level) {
        auto moves = b.Moves();
        RefBoard parent = b;
        if (moves.empty()) {
          parent.Pass();
          moves = parent.Moves();
        }
        for (const auto& [x, y] : moves) {
          RefBoard c = parent;
          c.Play(x, y);
          next.push_back(c);
          const SolverPosition cp(c);
          HashProbe probe;
          e_.ProbeEndgameHash(&probe, cp.mh, cp.ml, cp.oh, cp.ol);
          if (probe.lower == kHashMissLower && probe.upper == kHashMissUpper) continue;
          ++hits;
          const int truth = -RefExact(c, false);
          ASSERT_LE(probe.lower, truth) << "round " << round << " ply " << ply;
          ASSERT_GE(probe.upper, truth) << "round " << round << " ply " << ply;
          exact += probe.lower == probe.upper;
        }
      }
      level.swap(next);
    }
  }
  EXPECT_GT(hits, 40);
  EXPECT_GT(exact, 5);
}

// The deep node against its model: the same result, the same best-move byte
// and the same node count (so the same children, in the same order, with the
// same windows and hints). Every child is searched by the engine in both.
TEST_P(DeepEndgameTest, DeepNodeSearchesAsTheModel) {
  std::mt19937 rng(23);
  e_.m_useHash = 0;
  for (int i = 0; i < 90; ++i) {
    const int empties = 9 + i % 4;
    const RefBoard b = GameWithMoves(rng, empties);
    const SolverPosition p(b);
    p.Load();
    const int hint = i % 3;
    const std::vector<int> legal = LegalPoles(b);
    int first = 0;
    if (i % 5 == 1) first = legal[rng() % legal.size()];
    if (i % 5 == 2) first = 61 + static_cast<int>(rng() % 60);  // not an empty square
    int alfa = -64, beta = 64;
    if (i % 2) {
      alfa = static_cast<int>(rng() % 80) - 40;
      beta = alfa + 1 + static_cast<int>(rng() % 30);
    }
    const std::string what =
        Text("#", i, " hint ", hint, " first ", first, " window ", alfa, ", ", beta);
    e_.ClearHashTables();
    const NodeModel m = ModelDeep(b, alfa, beta, hint, first);
    e_.ClearHashTables();
    unsigned char byte = static_cast<unsigned char>(first);
    const PositionState before = PositionState::Take();
    const int64_t n0 = e_.m_pocetpozic;
    const int r =
        e_.SolveDeepEndgame(alfa, beta, 0, &byte, hint, p.mh, p.ml, p.oh, p.ol, p.diff, p.empties);
    EXPECT_EQ(r, m.result) << what;
    EXPECT_EQ(e_.m_pocetpozic - n0, m.nodes) << what;
    EXPECT_EQ(byte, m.best) << what;
    ASSERT_TRUE(PositionState::Take() == before) << what;
  }
}

TEST_P(DeepEndgameTest, OrderingScoreAsOnTheReferenceBoard) {
  std::mt19937 rng(24);
  for (int i = 0; i < 300; ++i) {
    const RefBoard b = i % 2 ? RandomGamePosition(rng, 9 + i % 6)
                             : RandomGamePosition(rng, static_cast<int>(rng() % 40));
    b.Load();
    const SolverPosition p(b);
    const int beta = static_cast<int>(rng() % 129) - 64;
    const int w = StabilityWeight(beta);
    for (int pole : LegalPoles(b)) {
      const int f = TestFlips_bitboard_Pole[pole](p.mh, p.ml, p.oh, p.ol);
      const uint64_t mover = JoinWords(g_flips.high, g_flips.low);
      const uint64_t occ = p.My() | p.Opp();
      const int iso =
          Parita_Pole[pole](static_cast<uint32_t>(occ), static_cast<uint32_t>(occ >> 32)) == 0;
      ASSERT_EQ(OrderingScore(w, f, iso, mover, p.Opp() & ~mover), ModelScore(b, pole, w))
          << i << " pole " << pole;
    }
  }
}

TEST_P(DeepEndgameTest, ParityNodeSearchesAsTheModel) {
  std::mt19937 rng(25);
  for (int i = 0; i < 150; ++i) {
    const int empties = 6 + i % 3;
    const RefBoard b = i % 4 == 3 ? LopsidedPosition(rng, empties) : GameWithMoves(rng, empties);
    if (!b.HasMove()) continue;
    const SolverPosition p(b);
    p.Load();
    const std::vector<int> legal = LegalPoles(b);
    int first = 0;
    if (i % 3 == 1) first = legal[rng() % legal.size()];
    if (i % 6 == 2) first = 61 + static_cast<int>(rng() % 60);
    int alfa = -64, beta = 64;
    if (i % 2) {
      alfa = static_cast<int>(rng() % 80) - 40;
      beta = alfa + 1 + static_cast<int>(rng() % 30);
    }
    const std::string what = Text("#", i, " first ", first, " window ", alfa, ", ", beta);
    const NodeModel m = ModelParity(b, alfa, beta, first);
    unsigned char byte = static_cast<unsigned char>(first);
    const PositionState before = PositionState::Take();
    const int64_t n0 = e_.m_pocetpozic;
    const int r =
        e_.SolveParityEndgame(alfa, beta, 0, &byte, p.mh, p.ml, p.oh, p.ol, p.diff, p.empties);
    EXPECT_EQ(r, m.result) << what;
    EXPECT_EQ(e_.m_pocetpozic - n0, m.nodes) << what;
    EXPECT_EQ(byte, m.best) << what;
    ASSERT_TRUE(PositionState::Take() == before) << what;
  }
}

TEST_P(DeepEndgameTest, SelectionSortOrder) {
  auto order = [](std::vector<int> s) {
    const int n = static_cast<int>(s.size());
    unsigned char poles[kSolverMaxEmpties];
    int scores[kSolverMaxEmpties];
    HashProbe probes[kSolverMaxEmpties] = {};
    for (int i = 0; i < n; ++i) {
      poles[i] = static_cast<unsigned char>(i + 1);
      scores[i] = s[i];
      probes[i].index = i + 1;  // the probe travels with its pole
    }
    std::vector<int> picked;
    for (int i = 0; i < n; ++i) {
      SelectNextRecord(i, n, poles, scores, probes);
      EXPECT_EQ(probes[i].index, poles[i]);
      picked.push_back(poles[i]);
    }
    return picked;
  };
  EXPECT_EQ(order({5, 5, 7, 5}), (std::vector<int>{3, 2, 1, 4}));
  EXPECT_EQ(order({5, 7, 5, 5}), (std::vector<int>{2, 1, 3, 4}));
  EXPECT_EQ(order({7, 5, 9, 5}), (std::vector<int>{3, 1, 2, 4}));
  EXPECT_EQ(order({5, 5, 5, 7, 5}), (std::vector<int>{4, 2, 3, 1, 5}));
  EXPECT_EQ(order({1, 2, 3, 4, 5}), (std::vector<int>{5, 4, 3, 2, 1}));
  EXPECT_EQ(order({-300, -100, -200}), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(order({9}), (std::vector<int>{1}));
}

TEST_P(DeepEndgameTest, StabilityWeight) {
  EXPECT_EQ(StabilityWeight(-10), 5);
  EXPECT_EQ(StabilityWeight(-11), 5);
  EXPECT_EQ(StabilityWeight(-3), 1);
  EXPECT_EQ(StabilityWeight(-2), 2);
  EXPECT_EQ(StabilityWeight(0), 2);
  EXPECT_EQ(StabilityWeight(64), 2);
  EXPECT_EQ(StabilityWeight(-64), 32);
}

// A child whose stored lower bound reaches beta (its upper bound above alfa)
// ends the node during the scoring pass: one node for the node and one for
// each move scored up to it, nothing searched.
TEST_P(DeepEndgameTest, StoredChildBoundCutsOffInTheScoringPass) {
  std::mt19937 rng(26);
  int tested = 0;
  for (int i = 0; i < 40 && tested < 12; ++i) {
    const RefBoard b = GameWithMoves(rng, 10 + i % 3);
    const SolverPosition p(b);
    p.Load();
    const std::vector<int> legal = LegalPoles(b);
    if (legal.size() < 3) continue;
    ++tested;
    const int k = static_cast<int>(rng() % legal.size());
    const SolverPosition child(After(b, legal[k]));
    HashProbe probe;
    e_.ProbeEndgameHash(&probe, child.mh, child.ml, child.oh, child.ol);
    const int alfa = -10, beta = 10;
    for (const auto& [lower, upper, cuts] : std::vector<std::tuple<int, int, bool>>{
             {beta, 127, true}, {beta + 5, alfa + 1, true}, {beta - 1, 127, false}}) {
      e_.ClearHashTables();
      e_.m_endHash[probe.index].check = probe.check;
      e_.m_endHash[probe.index].data = PackEntryData(lower, upper, 0, 0, 0);
      const PositionState before = PositionState::Take();
      unsigned char byte = 0;
      const int64_t n0 = e_.m_pocetpozic;
      const int r =
          e_.SolveDeepEndgame(alfa, beta, 0, &byte, 0, p.mh, p.ml, p.oh, p.ol, p.diff, p.empties);
      ASSERT_TRUE(PositionState::Take() == before);
      if (cuts) {
        EXPECT_EQ(r, beta) << i;
        EXPECT_EQ(e_.m_pocetpozic - n0, 1 + k + 1) << i;
        EXPECT_EQ(byte, 0) << i;
      } else {
        EXPECT_GT(e_.m_pocetpozic - n0, 1 + static_cast<int64_t>(legal.size())) << i;
      }
    }
    // An entry with its upper bound at alfa or below does not cut here.
    e_.ClearHashTables();
    e_.m_endHash[probe.index].check = probe.check;
    e_.m_endHash[probe.index].data = PackEntryData(beta, alfa, 0, 0, 0);
    unsigned char byte = 0;
    const int64_t n0 = e_.m_pocetpozic;
    e_.SolveDeepEndgame(alfa, beta, 0, &byte, 0, p.mh, p.ml, p.oh, p.ol, p.diff, p.empties);
    EXPECT_GT(e_.m_pocetpozic - n0, 1 + static_cast<int64_t>(legal.size())) << i;
  }
  EXPECT_GE(tested, 10);
}

// A node whose side to move must pass at 9 empties lends the passed position's
// table entry its first move, searches it with apass 1 and stores nothing for
// it.
TEST_P(DeepEndgameTest, PassAtNineEmptiesStoresNothingForThePassedPosition) {
  std::mt19937 rng(27);
  const auto passes = PassPositions(rng, 1500);
  ASSERT_GE(passes[9].size(), 3u);
  e_.m_useHash = 1;
  for (size_t i = 0; i < 3; ++i) {
    const RefBoard b = passes[9][i];
    const SolverPosition p(b);
    p.Load();
    const int s = RefExact(b, false);
    e_.ClearHashTables();
    EXPECT_EQ(Solve(p, -64, 64), s) << i;
    HashProbe passed;
    e_.ProbeEndgameHash(&passed, p.oh, p.ol, p.mh, p.ml);
    EXPECT_EQ(passed.lower, kHashMissLower) << i;
    EXPECT_EQ(passed.upper, kHashMissUpper) << i;

    // The passed position's entry names a move of the other side: the pass
    // searches exactly what a direct call with that first move searches,
    // and the entry stays as it was.
    RefBoard other = b;
    other.Pass();
    const std::vector<int> replies = LegalPoles(other);
    const int pole = replies.back();
    for (int useHash : {0, 1}) {
      e_.m_useHash = useHash;
      e_.ClearHashTables();
      HashEntry& entry = e_.m_endHash[passed.index];
      entry.check = passed.check;
      entry.data = PackEntryData(kHashMissLower, kHashMissUpper, 0, pole, 0);
      const HashEntry saved = entry;
      int64_t n0 = e_.m_pocetpozic;
      EXPECT_EQ(Solve(p, -64, 64), s) << i;
      const int64_t viaPass = e_.m_pocetpozic - n0;
      EXPECT_EQ(entry.check, saved.check) << i;
      EXPECT_EQ(entry.data, saved.data) << i;
      e_.ClearHashTables();
      entry.check = passed.check;
      entry.data = saved.data;
      unsigned char byte = static_cast<unsigned char>(pole);
      n0 = e_.m_pocetpozic;
      EXPECT_EQ(-e_.SolveDeepEndgame(-64, 64, 1, &byte, 0, p.oh, p.ol, p.mh, p.ml, -p.diff, 9), s);
      EXPECT_EQ(viaPass, 1 + e_.m_pocetpozic - n0) << i << " useHash " << useHash;
    }
  }
}

// The best-move byte: the ordered search writes its best move; the first-tried
// move is never written back; the plain order never writes.
TEST_P(DeepEndgameTest, BestMoveByte) {
  std::mt19937 rng(28);
  for (int i = 0; i < 24; ++i) {
    const RefBoard b = GameWithMoves(rng, 9 + i % 3);
    const SolverPosition p(b);
    p.Load();
    const int s = RefExact(b, false);
    std::vector<int> best;
    for (int pole : LegalPoles(b))
      if (-RefExact(After(b, pole), false) == s) best.push_back(pole);
    ASSERT_FALSE(best.empty());
    auto isBest = [&](int pole) { return std::find(best.begin(), best.end(), pole) != best.end(); };

    e_.ClearHashTables();
    unsigned char byte = 0;
    EXPECT_EQ(Solve(p, -65, 65, &byte, 0), s) << i;
    EXPECT_TRUE(isBest(byte)) << i << " byte " << int(byte);

    e_.ClearHashTables();
    byte = static_cast<unsigned char>(best.front());
    EXPECT_EQ(Solve(p, -65, 65, &byte, 1), s) << i;
    EXPECT_EQ(byte, best.front()) << i;

    e_.ClearHashTables();
    byte = 0;
    EXPECT_EQ(Solve(p, -65, 65, &byte, 2), s) << i;
    EXPECT_EQ(byte, 0) << i;

    // A first move that is not an empty square is not tried: the search is
    // the one without a first move.
    const std::vector<int> list = EmptyListOrder();
    for (int stale : {61, 64, 99, 127, PoleOf(27), PoleOf(0), PoleOf(63)}) {
      if (std::find(list.begin(), list.end(), stale) != list.end()) continue;  // an empty corner
      e_.m_useHash = 0;
      e_.ClearHashTables();
      unsigned char none = 0;
      int64_t n0 = e_.m_pocetpozic;
      const int r0 = Solve(p, -65, 65, &none, 0);
      const int64_t nodes0 = e_.m_pocetpozic - n0;
      byte = static_cast<unsigned char>(stale);
      n0 = e_.m_pocetpozic;
      EXPECT_EQ(Solve(p, -65, 65, &byte, 0), r0) << i << " stale " << stale;
      EXPECT_EQ(e_.m_pocetpozic - n0, nodes0) << i << " stale " << stale;
      e_.m_useHash = 1;
    }
  }
}

// A first-tried pole taken from table entries that name squares which are not
// empty (stale or colliding entries) never breaks the search.
TEST_P(DeepEndgameTest, EntriesWithStrayPolesAreHarmless) {
  std::mt19937 rng(29);
  for (int i = 0; i < 20; ++i) {
    const RefBoard b = GameWithMoves(rng, 10 + i % 3);
    const SolverPosition p(b);
    p.Load();
    e_.ClearHashTables();
    // Open bounds with a random pole for every child and grandchild.
    for (int pole : LegalPoles(b)) {
      const RefBoard c = After(b, pole);
      std::vector<RefBoard> family = {c};
      for (const auto& [x, y] : c.Moves()) {
        RefBoard g = c;
        g.Play(x, y);
        family.push_back(g);
      }
      for (const RefBoard& f : family) {
        const SolverPosition fp(f);
        HashProbe probe;
        e_.ProbeEndgameHash(&probe, fp.mh, fp.ml, fp.oh, fp.ol);
        e_.m_endHash[probe.index].check = probe.check;
        e_.m_endHash[probe.index].data =
            PackEntryData(kHashMissLower, kHashMissUpper, 0, static_cast<int>(rng() % 128), 0);
      }
    }
    const PositionState before = PositionState::Take();
    EXPECT_EQ(Solve(p, -64, 64), RefExact(b, false)) << i;
    ASSERT_TRUE(PositionState::Take() == before) << i;
  }
}

TEST_P(DeepEndgameTest, MoveCountIsClearedAtNodesPastTheEntryRules) {
  std::mt19937 rng(30);
  const SolverPosition p(GameWithMoves(rng, 10));
  p.Load();
  unsigned char byte = 0;
  e_.m_moveCount = 7;
  e_.SolveDeepEndgame(-64, 64, 0, &byte, 0, p.mh, p.ml, p.oh, p.ol, p.diff, p.empties);
  EXPECT_EQ(e_.m_moveCount, 0);
  // A node settled by the entry rules leaves it.
  e_.m_moveCount = 7;
  e_.m_wipeoutScoring = 1;
  EXPECT_EQ(e_.SolveDeepEndgame(73, 80, 0, &byte, 0, p.mh, p.ml, p.oh, p.ol, p.diff, p.empties),
            73);
  EXPECT_EQ(e_.m_moveCount, 7);
}

// A stop raised by the window during a 14-empties solve: the solve returns
// soon after, stores nothing more, and leaves the position as it was.
TEST_P(DeepEndgameTest, StopFromThePollReturnsPromptly) {
  std::mt19937 rng(31);
  const SolverPosition p(GameWithMoves(rng, 14));
  p.Load();
  const PositionState before = PositionState::Take();
  int64_t n0 = e_.m_pocetpozic;
  const int s = Solve(p, -64, 64);
  const int64_t full = e_.m_pocetpozic - n0;
  ASSERT_GT(full, 50000);
  HostHooks hooks;
  hooks.pump = StoppingPump;
  SetHostHooks(hooks);
  for (int stopAt : {1, 4, 30}) {
    e_.ClearHashTables();
    e_.m_stop = 0;
    g_pumps = 0;
    g_stopAtPump = stopAt;
    e_.m_checkInterval = 1000;
    e_.m_nodesAtLastCheck = e_.m_pocetpozic;
    Solve(p, -64, 64);
    EXPECT_EQ(e_.m_stop, 1) << stopAt;
    EXPECT_LT(e_.m_pocetpozic - g_nodesAtStop, full / 10) << stopAt;
    EXPECT_TRUE(TableEquals(g_tableAtStop)) << stopAt;
    ASSERT_TRUE(PositionState::Take() == before) << stopAt;
  }
  // The same solve without a stop is still right on the table left behind.
  e_.m_stop = 0;
  e_.m_checkInterval = 1 << 30;
  n0 = e_.m_pocetpozic;
  EXPECT_EQ(Solve(p, -64, 64), s);
}

// The move's time budget running out in the middle of a solve stops it the
// same way.
TEST_P(DeepEndgameTest, TimeBudgetStopsTheSolve) {
  FakeClock clock;
  g_engineClock.Start();
  std::mt19937 rng(32);
  const SolverPosition p(GameWithMoves(rng, 13));
  p.Load();
  const PositionState before = PositionState::Take();
  HostHooks hooks;
  hooks.pump = StoppingPump;
  SetHostHooks(hooks);
  g_advancePerPump = 1.0;
  g_stopAtPump = 3;  // 3 s after the start, beyond the budget of 2.5 s
  e_.m_fixedDepth = 0;
  e_.m_searchStart = g_engineClock.Elapsed();
  e_.m_timeBudget = 2.5;
  e_.m_checkInterval = 2000;
  e_.m_nodesAtLastCheck = e_.m_pocetpozic;
  Solve(p, -64, 64);
  EXPECT_EQ(e_.m_stop, 1);
  EXPECT_GE(g_pumps, 3);
  EXPECT_TRUE(TableEquals(g_tableAtStop));
  EXPECT_TRUE(PositionState::Take() == before);
  g_engineClock.Stop();
}

INSTANTIATE_TEST_SUITE_P(FlipFamilies, DeepEndgameTest, EachFlipFamily());

}  // namespace
