// Bitboard primitives: legal-move sets and mobility against the reference
// board, the line words turned into bitboards, and the final score.
#include <gtest/gtest.h>

#include "engine/bitboard.h"
#include "engine/board.h"
#include "engine/logika.h"
#include "tests/support/familycheck.h"
#include "tests/support/refboard.h"

namespace {

constexpr uint64_t Bit(int square) { return uint64_t{1} << square; }

uint64_t Legal(uint64_t my, uint64_t opp) {
  const SquareSet s = GetLegalMovesMask(RefBoard::High(my), RefBoard::Low(my), RefBoard::High(opp),
                                        RefBoard::Low(opp));
  return JoinWords(s.high, s.low);
}
int Mobility(uint64_t my, uint64_t opp) {
  return CountMobility(RefBoard::High(my), RefBoard::Low(my), RefBoard::High(opp),
                       RefBoard::Low(opp));
}
int MobilityScaled(uint64_t my, uint64_t opp) {
  return CountMobilityScaled(RefBoard::High(my), RefBoard::Low(my), RefBoard::High(opp),
                             RefBoard::Low(opp));
}

// Many random disjoint positions, in shards so that they run in parallel.
class MoveMaskShard : public testing::TestWithParam<int> {};

TEST_P(MoveMaskShard, AgreesWithTheReferenceBoard) {
  std::mt19937_64 rng(1000 + GetParam());
  for (int i = 0; i < 50000; ++i) {
    const SetPair s = RandomSetPair(rng);
    const std::string mismatch = CheckMoveMasks(s.my, s.opp);
    ASSERT_EQ(mismatch, "") << "position " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Bitboard, MoveMaskShard, testing::Range(0, 4));

TEST(Bitboard, PositionsFromRandomGamesAgreeWithTheReferenceBoard) {
  std::mt19937 rng(7);
  for (int i = 0; i < 3000; ++i) {
    const RefBoard b = RandomGamePosition(rng, static_cast<int>(rng() % 61));
    const uint64_t my = b.Bits(b.Own()), opp = b.Bits(b.Opp());
    ASSERT_EQ(CheckMoveMasks(my, opp), "") << "position " << i;
    ASSERT_EQ(Legal(my, opp) == 0, !b.HasMove());
  }
}

TEST(Bitboard, NoDiscNextToTheOpponentGivesNoMoves) {
  // The mover's discs on file A, the opponent's on file H.
  const uint64_t my = 0x00000000000000ffULL, opp = 0xff00000000000000ULL;
  EXPECT_EQ(Legal(my, opp), 0u);
  EXPECT_EQ(Mobility(my, opp), 0);
  EXPECT_EQ(MobilityScaled(my, opp), 0);
  EXPECT_EQ(Legal(0, 0), 0u);
  EXPECT_EQ(Mobility(0, 0), 0);
}

struct RunCase {
  const char* name;
  int near;  // the square that becomes legal
  int step;  // from square to square along the run
  int far;   // the mover's closing square
};

// Runs of six closed on the far edge, and the same runs of seven reaching the
// edge, along every kind of line; some cross from the low into the high word.
const RunCase kRuns[] = {
    {"file 0 to 7", 0, 1, 7},
    {"file 7 to 0", 7, -1, 0},
    {"rank 0 to 56", 0, 8, 56},
    {"rank 63 to 7", 63, -8, 7},
    {"diagonal 0 to 63", 0, 9, 63},
    {"diagonal 63 to 0", 63, -9, 0},
    {"anti-diagonal 7 to 56", 7, 7, 56},
    {"anti-diagonal 56 to 7", 56, -7, 7},
};

TEST(Bitboard, SixOpponentDiscsClosedOnTheFarEdge) {
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.name);
    uint64_t run = 0;
    for (int k = 1; k <= 6; ++k) run |= Bit(c.near + k * c.step);
    EXPECT_EQ(Legal(Bit(c.far), run), Bit(c.near));
    EXPECT_EQ(Mobility(Bit(c.far), run), 2);  // the near end is a corner
    EXPECT_EQ(MobilityScaled(Bit(c.far), run), 256);
  }
}

TEST(Bitboard, SevenOpponentDiscsToTheEdgeMakeNothingLegal) {
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.name);
    uint64_t run = 0;
    for (int k = 1; k <= 7; ++k) run |= Bit(c.near + k * c.step);
    // Square 33 lies on none of the lines and next to none of their ends.
    EXPECT_EQ(Legal(Bit(33), run) & Bit(c.near), 0u);
    EXPECT_EQ(Legal(0, run), 0u);
    EXPECT_EQ(CheckMoveMasks(Bit(33), run), "");
  }
}

TEST(Bitboard, RunsAcrossTheWordBoundary) {
  // Along a rank: the mover on 8 (low word), the opponent on 16, 24, 32, 40.
  const uint64_t opp = Bit(16) | Bit(24) | Bit(32) | Bit(40);
  EXPECT_EQ(Legal(Bit(8), opp), Bit(48));
  EXPECT_EQ(Legal(Bit(48), opp), Bit(8));
  // Diagonally: 2 (low), 11, 20, 29 (low), 38 (high), then 47.
  const uint64_t diag = Bit(11) | Bit(20) | Bit(29) | Bit(38);
  EXPECT_EQ(Legal(Bit(2), diag), Bit(47));
  EXPECT_EQ(Legal(Bit(47), diag), Bit(2));
}

TEST(Bitboard, RunsDoNotWrapFromOneFileIntoTheNext) {
  // Square 7 (the end of file A) and 8 (the start of file B) are no neighbours.
  EXPECT_EQ(Legal(Bit(6), Bit(7)), 0u);
  EXPECT_EQ(Legal(Bit(9), Bit(8)), 0u);
  // Diagonal steps: 6, 15 then 24 would wrap (+9); 9, 16 then 23 (+7).
  EXPECT_EQ(Legal(Bit(6), Bit(15)), 0u);
  EXPECT_EQ(Legal(Bit(9), Bit(16)), 0u);
  EXPECT_EQ(Legal(Bit(24), Bit(15)), 0u);
  EXPECT_EQ(Legal(Bit(23), Bit(16)), 0u);
}

TEST(Bitboard, AllFourCornersLegalCountTwice) {
  // Each corner has an opponent neighbour along its file closed by the mover.
  const uint64_t opp = Bit(1) | Bit(6) | Bit(57) | Bit(62);
  const uint64_t my = Bit(2) | Bit(5) | Bit(58) | Bit(61);
  const uint64_t legal = Legal(my, opp);
  EXPECT_EQ(legal & 0x8100000000000081ULL, 0x8100000000000081ULL);
  const int squares = __builtin_popcountll(legal);
  EXPECT_EQ(Mobility(my, opp), squares + 4);
  EXPECT_EQ(MobilityScaled(my, opp), 128 * (squares + 4));
}

TEST(Bitboard, BoardToBitboardsReadsTheFileWords) {
  std::mt19937 rng(11);
  for (int i = 0; i < 2000; ++i) {
    const RefBoard b = RandomDiscs(rng, (rng() % 100) / 100.0);
    b.Load();
    SquareSet black{1, 2}, white{3, 4};
    theEngine.BoardToBitboards(&black, &white);
    ASSERT_EQ(JoinWords(black.high, black.low), b.Bits(1));
    ASSERT_EQ(JoinWords(white.high, white.low), b.Bits(2));
    SquareSet mover, other;
    theEngine.BoardToMoverBitboards(&mover, &other);
    ASSERT_EQ(JoinWords(mover.high, mover.low), b.Bits(b.Own()));
    ASSERT_EQ(JoinWords(other.high, other.low), b.Bits(b.Opp()));
  }
}

TEST(Bitboard, CodeThreeCountsForNeitherSide) {
  ClearLineWords();
  m_r[1] = 3 << 4;         // square 2
  m_r[8] = 1 | (2 << 14);  // squares 56 (Black) and 63 (White)
  SquareSet black, white;
  theEngine.BoardToBitboards(&black, &white);
  EXPECT_EQ(JoinWords(black.high, black.low), Bit(56));
  EXPECT_EQ(JoinWords(white.high, white.low), Bit(63));
}

TEST(Bitboard, MoverFirstFollowsTheSideToMove) {
  RefBoard b = RefBoard::Start();
  for (int side = 0; side <= 1; ++side) {
    b.side = side;
    b.Load();
    SquareSet mover, other;
    theEngine.BoardToMoverBitboards(&mover, &other);
    EXPECT_EQ(JoinWords(mover.high, mover.low), b.Bits(side + 1));
    EXPECT_EQ(JoinWords(other.high, other.low), b.Bits(2 - side));
  }
}

TEST(Bitboard, TestBoardToBitboardsChangesNothing) {
  const RefBoard b = RefBoard::Start();
  b.Load();
  m_bb0 = SquareSet{5, 6};
  m_bb1 = SquareSet{7, 8};
  EXPECT_EQ(theEngine.TestBoardToBitboards(0, 0), 0);
  EXPECT_EQ(m_bb0.high, 5u);
  EXPECT_EQ(m_bb0.low, 6u);
  EXPECT_EQ(m_bb1.high, 7u);
  EXPECT_EQ(m_bb1.low, 8u);
  EXPECT_EQ(RefBoard::FromEngine(), b);
}

struct ScoreCase {
  int side, white, black, want;
};

TEST(Bitboard, FinalScoreExamples) {
  const ScoreCase cases[] = {
      {1, 33, 27, 10},                     // White to move, 4 empties to the winner
      {0, 33, 27, -10},                    // the same discs, Black to move
      {1, 30, 30, 0},                      // a draw scores 0 whatever the empties
      {0, 30, 30, 0},   {0, 40, 24, -16},  // a full board: the plain difference
      {1, 40, 24, 16},  {0, 0, 5, 64},     // a wipe-out
  };
  for (const ScoreCase& c : cases) {
    m_naradeB = c.side;
    m_pocetB = c.white;
    m_cislotahu = 64 - c.white - c.black;
    EXPECT_EQ(theEngine.OcenPoziciKonc(), c.want) << c.side << " " << c.white << " " << c.black;
  }
}

TEST(Bitboard, FinalScoreAgreesWithTheReferenceBoard) {
  std::mt19937 rng(3);
  for (int i = 0; i < 5000; ++i) {
    const RefBoard b = RandomDiscs(rng, (rng() % 100) / 100.0);
    b.Load();
    ASSERT_EQ(theEngine.OcenPoziciKonc(), b.FinalScore());
  }
}

}  // namespace
