// The pattern evaluations against a reference that reads every instance's
// index straight off a reference board, plus colour-swapped twins and the
// values fixed for particular weights and empties counts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/board.h"
#include "engine/logika.h"
#include "engine/patterns.h"
#include "engine/weights.h"
#include "tests/support/patternref.h"
#include "tests/support/refboard.h"
#include "tests/support/searchsupport.h"

namespace {

void ClearAllWeights() {
  std::memset(&EvalN, 0, sizeof EvalN);
  std::memset(&EvalN2, 0, sizeof EvalN2);
  std::memset(&EvalN3, 0, sizeof EvalN3);
  EvalN3Bias = 0;
}

int PlainSwap(int i) {
  int result = 0, weight = 1;
  for (int k = 0; k < 10; ++k, i /= 3, weight *= 3) result += weight * (i % 3 ? 3 - i % 3 : 0);
  return result;
}

// EvalN weights as the loader makes them (file value times 0.01); with
// antisymmetric, w[swap(j)] = -w[j] in every table.
void FillEvalN(std::mt19937& rng, bool antisymmetric, bool cornersOnly = false) {
  std::uniform_int_distribution<int> v(-300, 300);
  const auto tables = EvalNFileTables();
  for (int t = 0; t < kEvalNTables; ++t) {
    const bool corner = tables[t].data == EvalN.rc1[0] || tables[t].data == EvalN.b2x5[0] ||
                        tables[t].data == EvalN.b3x3[0];
    if (cornersOnly && !corner) continue;
    for (int r = 0; r < kEvalNPhases; ++r) {
      float* row = tables[t].Row(r);
      for (int k = 0; k < Power3(tables[t].squares); ++k) {
        const int s = PlainSwap(k);
        if (!antisymmetric) {
          row[k] = static_cast<float>(v(rng) * 0.01);
        } else if (s == k) {
          row[k] = 0;
        } else if (k < s) {
          row[k] = static_cast<float>(v(rng) * 0.01);
          row[s] = -row[k];
        }
      }
    }
  }
}

template <int Rows>
void FillInt16(Int16Tables<Rows>& set, std::mt19937& rng) {
  std::uniform_int_distribution<int> v(-2000, 2000);
  for (const auto& table : FileTables(set))
    for (int r = 0; r < Rows; ++r)
      for (int k = 0; k < Power3(table.squares); ++k)
        table.Row(r)[k] = static_cast<int16_t>(v(rng));
}

// The table an instance reads in EvalN: the mirrors read their base pattern's.
const float* NRow(int pattern, int r) {
  if (pattern == kRC1Mirror) pattern = kRC1;
  if (pattern == k3x3Mirror) pattern = k3x3;
  return EvalNRow(pattern, r);
}

// One phase of EvaluateN from Black's side, read off the board.
double RefPhase(const RefBoard& b, int r) {
  const RefBoard swapped = SwapColours(b);
  double rc1 = 0, b3x3 = 0, b2x5 = 0, plain = 0;
  for (int i = 0; i < kAllInstances; ++i) {
    const int p = kPatternInstances[i].pattern;
    const double w = NRow(p, r)[DirectIndex(b, i)];
    const double ws = NRow(p, r)[DirectIndex(swapped, i)];
    if (p == kRC1 || p == kRC1Mirror) {
      rc1 += w - ws;
    } else if (p == k3x3 || p == k3x3Mirror) {
      b3x3 += w - ws;
    } else if (p == k2x5) {
      b2x5 += w - ws;
    } else {
      plain += w;
    }
  }
  return 0.25 * rc1 + 0.5 * b2x5 + 0.25 * b3x3 + plain;
}

// EvaluateN at 43..58 empties by the table of phases and shares.
double RefEvalN(const RefBoard& b, int e) {
  const int g = (58 - e) / 4;
  const double l = 1 - ((58 - e) % 4) * 0.25;
  const double v = l * RefPhase(b, g) + (1 - l) * RefPhase(b, g + 1);
  return b.side == 1 ? -v : v;
}

// Weight sum of the base instances read from the side to move's view.
int RefSum(const RefBoard& b, int16_t* (*rowOf)(int pattern, int row), int row) {
  const RefBoard mover = MoverView(b);
  int sum = 0;
  for (int i = 0; i < kBaseInstances; ++i)
    sum += rowOf(kPatternInstances[i].pattern, row)[DirectIndex(mover, i)];
  return sum;
}

double RefEvalN2(const RefBoard& b, int e) {
  const double v = RefSum(b, EvalN2Row, e) * 0.01;
  return b.side == 1 ? -v : v;
}

double RefEvalN3(const RefBoard& b, int e) {
  auto phase = [&](int p) {
    const double v = RefSum(b, EvalN3Row, p) * 0.01;
    return b.side == 1 ? -v : v;
  };
  const int p = theEngine.m_phase[e];
  const float f = theEngine.m_phaseBlend[e];
  float acc = (e % 2 == 1) == (b.side == 1) ? -EvalN3Bias : EvalN3Bias;
  if (f != 0) acc = static_cast<float>(f * phase(p) + acc);
  const float rest = 1 - f;
  if (rest != 0) acc = static_cast<float>(rest * phase(p + 1) + acc);
  return b.side == 1 ? -acc : acc;
}

// Loads a board; `empties` overrides the counted empties when given.
void Load(const RefBoard& b, int empties = -1) {
  b.Load();
  if (empties >= 0) m_cislotahu = empties;
}

RefBoard WithSide(RefBoard b, int side) {
  b.side = side;
  return b;
}

class Evaluation : public ::testing::Test {
 protected:
  void SetUp() override { ClearAllWeights(); }
  void TearDown() override { ClearAllWeights(); }
  std::mt19937 rng_{2024};
};

TEST_F(Evaluation, ZeroWeightsGiveZero) {
  for (int n = 0; n < 200; ++n) {
    const RefBoard b = WithSide(RandomGamePosition(rng_, static_cast<int>(rng_() % 61)), n & 1);
    Load(b);
    EXPECT_EQ(theEngine.EvaluateN(), 0);
    EXPECT_EQ(theEngine.EvaluateN3(), 0);
    if (m_cislotahu <= 45) {
      ComputePatternIndices();
      EXPECT_EQ(theEngine.EvaluateN2(m_cislotahu), 0);
    }
  }
}

TEST_F(Evaluation, EvaluateN2EmptyBoardExample) {
  EvalN2.u4[20][0] = 100;
  for (int side : {0, 1}) {
    Load(WithSide(RefBoard(), side), 20);
    ComputePatternIndices();
    const double v = theEngine.EvaluateN2(20);
    EXPECT_EQ(v, side ? -4.0 : 4.0);
    // The search negates it for White and truncates toward zero.
    EXPECT_EQ(static_cast<int>(side ? -v : v), 4);
    EXPECT_EQ(theEngine.EvaluateN2(19), 0);
  }
}

TEST_F(Evaluation, EvaluateN2MatchesTheReference) {
  FillInt16(EvalN2, rng_);
  for (int n = 0; n < 600; ++n) {
    const RefBoard b =
        WithSide(RandomGamePosition(rng_, static_cast<int>(rng_() % 46)), rng_() & 1);
    if (b.Empties() > 45) continue;  // the game ended early
    Load(b);
    ComputePatternIndices();
    ASSERT_EQ(theEngine.EvaluateN2(m_cislotahu), RefEvalN2(b, m_cislotahu)) << n;
  }
}

// The search's value read straight off the lines against the index record's
// path (the builder, then EvaluateN2 turned to the side to move) and the
// reference, on random boards and game positions of either side to move, at
// every row; PatternIndices is left as it was.
TEST_F(Evaluation, EvaluateN2ForMoverMatchesTheRecordPath) {
  FillInt16(EvalN2, rng_);
  std::uniform_real_distribution<double> share(0, 1);
  for (int n = 0; n < 3000; ++n) {
    const RefBoard b =
        WithSide(n % 3 == 0 ? RandomDiscs(rng_, share(rng_))
                            : RandomGamePosition(rng_, static_cast<int>(rng_() % 61)),
                 n & 1);
    const int row = static_cast<int>(rng_() % kEvalN2Rows);
    Load(b, row);
    for (int& v : PatternIndices) v = -7;
    const double fast = theEngine.EvaluateN2ForMover(row);
    for (int v : PatternIndices) ASSERT_EQ(v, -7);
    ComputePatternIndices();
    const double record = theEngine.EvaluateN2(row);
    ASSERT_EQ(fast, b.side == 1 ? -record : record) << n;
    ASSERT_EQ(fast, b.side == 1 ? -RefEvalN2(b, row) : RefEvalN2(b, row)) << n;
  }
}

// Positions on a line of play carry their indices from move to move: the
// search's value stays that of the record path through moves, take-backs,
// passes, other positions loaded with the same empties count and squares
// edited in place, for either side to move.
TEST_F(Evaluation, EvaluateN2ForMoverFollowsMovesTakeBacksAndEdits) {
  FillInt16(EvalN2, rng_);
  auto record = [] {
    ComputePatternIndices();
    const double v = theEngine.EvaluateN2(m_cislotahu);
    return m_naradeB == 1 ? -v : v;
  };
  for (int game = 0; game < 40; ++game) {
    RandomGamePosition(rng_, 30 + static_cast<int>(rng_() % 16)).Load();
    std::vector<UndoRecord> records;
    for (int step = 0; step < 150; ++step) {
      if (m_cislotahu <= 45) {
        ASSERT_EQ(theEngine.EvaluateN2ForMover(m_cislotahu), record())
            << "game " << game << " step " << step;
      }
      RandomLineStep(rng_, records);
    }
  }
}

// Each phase r contributes S(r) = 4 * 2^r on the empty board through the four
// U4 instances, so the result shows which phases were read with which share.
TEST_F(Evaluation, EvaluateNPhaseShares) {
  for (int r = 0; r < kEvalNPhases; ++r) EvalN.u4[r][0] = static_cast<float>(1 << r);
  auto S = [](int r) { return 4.0 * (1 << r); };
  for (int e = 0; e <= 64; ++e) {
    double expected;
    if (e > 58) {
      expected = S(0);  // as at 58
    } else if (e < 43) {
      expected = S(4);  // as at 42
    } else {
      const int g = (58 - e) / 4;
      const double l = 1 - ((58 - e) % 4) * 0.25;
      expected = l * S(g) + (1 - l) * S(g + 1);
    }
    for (int side : {0, 1}) {
      Load(WithSide(RefBoard(), side), e);
      EXPECT_EQ(theEngine.EvaluateN(), side ? -expected : expected) << e;
    }
  }
  Load(RefBoard(), 57);
  EXPECT_EQ(theEngine.EvaluateN(), 0.75 * S(0) + 0.25 * S(1));
  Load(RefBoard(), 46);
  EXPECT_EQ(theEngine.EvaluateN(), S(3));
  Load(RefBoard(), 43);
  EXPECT_EQ(theEngine.EvaluateN(), 0.25 * S(3) + 0.75 * S(4));
}

TEST_F(Evaluation, EvaluateNMatchesTheReference) {
  FillEvalN(rng_, false);
  int checked = 0;
  for (int n = 0; n < 300; ++n) {
    const int e = 43 + static_cast<int>(rng_() % 16);
    const RefBoard b = WithSide(RandomGamePosition(rng_, e), rng_() & 1);
    if (b.Empties() != e) continue;
    Load(b);
    const double expected = RefEvalN(b, e);
    ASSERT_NEAR(theEngine.EvaluateN(), expected, 1e-9 * (1 + std::fabs(expected))) << e;
    ++checked;
  }
  EXPECT_GT(checked, 250);
  // Outside 43..58 the nearest end's single phase is read.
  const RefBoard start = RefBoard::Start();
  Load(start);
  EXPECT_NEAR(theEngine.EvaluateN(), RefPhase(start, 0), 1e-9);
  RefBoard late = RandomGamePosition(rng_, 30);
  while (late.Empties() > 42) late = RandomGamePosition(rng_, 30);
  Load(late);
  EXPECT_NEAR(theEngine.EvaluateN(), (late.side ? -1 : 1) * RefPhase(late, 4), 1e-9);
}

TEST_F(Evaluation, ColourSwappedTwinsOfEvaluateN2AreOpposite) {
  FillInt16(EvalN2, rng_);
  for (int n = 0; n < 300; ++n) {
    const RefBoard b = RandomGamePosition(rng_, static_cast<int>(rng_() % 46));
    if (b.Empties() > 45) continue;
    const RefBoard twin = WithSide(SwapColours(b), 1 - b.side);
    Load(b);
    ComputePatternIndices();
    const double v = theEngine.EvaluateN2(m_cislotahu);
    Load(twin);
    ComputePatternIndices();
    ASSERT_EQ(theEngine.EvaluateN2(m_cislotahu), -v) << n;
  }
}

TEST_F(Evaluation, ColourSwappedTwinsOfEvaluateNAreOppositeUnderAntisymmetricWeights) {
  FillEvalN(rng_, true);
  for (int n = 0; n < 200; ++n) {
    const RefBoard b = RandomGamePosition(rng_, 43 + static_cast<int>(rng_() % 16));
    Load(b);
    const double v = theEngine.EvaluateN();
    Load(SwapColours(b));
    ASSERT_NEAR(theEngine.EvaluateN(), -v, 1e-9 * (1 + std::fabs(v))) << n;
    Load(WithSide(SwapColours(b), 1 - b.side));
    ASSERT_NEAR(theEngine.EvaluateN(), v, 1e-9 * (1 + std::fabs(v))) << n;
  }
}

TEST_F(Evaluation, CornerTermsOfEvaluateNAreAntisymmetricForAnyWeights) {
  FillEvalN(rng_, false, true);
  for (int n = 0; n < 200; ++n) {
    const RefBoard b = RandomGamePosition(rng_, 43 + static_cast<int>(rng_() % 16));
    Load(b);
    const double v = theEngine.EvaluateN();
    Load(SwapColours(b));
    ASSERT_NEAR(theEngine.EvaluateN(), -v, 1e-9 * (1 + std::fabs(v))) << n;
  }
}

TEST_F(Evaluation, EvaluateN3MatchesTheReferenceAndItsTwin) {
  FillInt16(EvalN3, rng_);
  EvalN3Bias = 0.75f;
  for (int n = 0; n < 400; ++n) {
    const RefBoard b =
        WithSide(RandomGamePosition(rng_, static_cast<int>(rng_() % 61)), rng_() & 1);
    Load(b);
    const double v = theEngine.EvaluateN3();
    ASSERT_EQ(v, RefEvalN3(b, m_cislotahu)) << n;
    // The twin with colours and side exchanged is the same position for the
    // side to move.
    Load(WithSide(SwapColours(b), 1 - b.side));
    ASSERT_EQ(theEngine.EvaluateN3(), v) << n;
  }
}

TEST_F(Evaluation, EvaluateN3BlendsTwoPhases) {
  EvalN3.u4[7][0] = 100;
  EvalN3.u4[8][0] = 1000;
  EvalN3.u4[14][0] = 3000;
  EvalN3.u4[15][0] = 100;
  for (int side : {0, 1}) {
    Load(WithSide(RefBoard(), side), 23);
    EXPECT_FLOAT_EQ(theEngine.EvaluateN3(), 0.75 * 4 + 0.25 * 40);
    for (int e = 54; e <= 63; ++e) {
      Load(WithSide(RefBoard(), side), e);
      EXPECT_FLOAT_EQ(theEngine.EvaluateN3(), 4.0) << e;
    }
  }
}

TEST_F(Evaluation, EvaluateN3BiasIsPlusAtOddAndMinusAtEvenEmpties) {
  EvalN3Bias = 1.25f;
  for (int e = 0; e <= 60; ++e)
    for (int side : {0, 1}) {
      Load(WithSide(RefBoard(), side), e);
      EXPECT_EQ(theEngine.EvaluateN3(), e % 2 ? 1.25 : -1.25) << e << " side " << side;
    }
}

TEST_F(Evaluation, EvaluateOIsItsCorrectionByEmpties) {
  double c[61] = {};
  c[13] = -0.1, c[14] = -3.2, c[16] = -2.9, c[17] = 2.1, c[18] = -2.8;
  c[19] = 2.0, c[20] = -2.0, c[22] = -1.0, c[24] = -1.0;
  for (int e = 0; e <= 60; ++e)
    for (int side : {0, 1}) {
      Load(WithSide(RandomGamePosition(rng_, e), side), e);
      EXPECT_EQ(theEngine.EvaluateO(), side ? -c[e] : c[e]) << e;
    }
  Load(RefBoard(), 14);
  EXPECT_EQ(static_cast<int>(theEngine.EvaluateO()), -3);
  Load(WithSide(RefBoard(), 1), 14);
  EXPECT_EQ(static_cast<int>(theEngine.EvaluateO()), 3);
}

}  // namespace
