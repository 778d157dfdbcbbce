// The per-square flip functions against the reference board, their tables by
// pole, and the committed text of the families against their generator.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <tuple>

#include "engine/bitboard.h"
#include "engine/board.h"
#include "engine/flips.h"
#include "engine/generated/gen/flipgen.h"
#include "tests/support/familycheck.h"
#include "tests/support/flipfamily.h"
#include "tests/support/refboard.h"
#include "tests/support/testsupport.h"

namespace {

constexpr uint64_t Bit(int square) { return uint64_t{1} << square; }

int PoleOf(int square) {
  for (int p = 1; p <= 64; ++p)
    if (PoleToSquare[p - 1] == square) return p;
  return 0;
}

// The member of `square`; g_flips holds the mover's discs afterwards.
int Flips(int square, uint64_t my, uint64_t opp) {
  return TestFlips_bitboard_Pole[PoleOf(square)](RefBoard::High(my), RefBoard::Low(my),
                                                 RefBoard::High(opp), RefBoard::Low(opp));
}
int LastFlips(int square, uint64_t my) {
  return LastEmptyFlipCount_Pole[PoleOf(square)](RefBoard::High(my), RefBoard::Low(my));
}
uint64_t Flipped() { return JoinWords(g_flips.high, g_flips.low); }

class FlipShard : public testing::TestWithParam<int> {};

// Every member on each position, with its square emptied.
TEST_P(FlipShard, EveryMemberAgreesWithTheReferenceBoard) {
  std::mt19937_64 rng(2000 + GetParam());
  for (int i = 0; i < 40000; ++i) {
    const SetPair s = RandomSetPair(rng);
    ASSERT_EQ(CheckFlipMembers(s.my, s.opp), "") << "position " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Flips, FlipShard, testing::Range(0, 8));

TEST(Flips, PositionsFromRandomGamesAgreeWithTheReferenceBoard) {
  std::mt19937 rng(5);
  for (int i = 0; i < 2000; ++i) {
    const RefBoard b = RandomGamePosition(rng, static_cast<int>(rng() % 61));
    ASSERT_EQ(CheckFlipMembers(b.Bits(b.Own()), b.Bits(b.Opp())), "") << "position " << i;
  }
}

TEST(Flips, TablesHoldTheMembersByPole) {
  EXPECT_EQ(TestFlips_bitboard_Pole[0], nullptr);
  EXPECT_EQ(LastEmptyFlipCount_Pole[0], nullptr);
  // With no discs at all, g_flips is the member's square alone. The centre
  // squares (poles 61..64) have members for set-up boards that leave them
  // empty.
  for (int p = 1; p <= 64; ++p) {
    ASSERT_NE(TestFlips_bitboard_Pole[p], nullptr);
    ASSERT_NE(LastEmptyFlipCount_Pole[p], nullptr);
    EXPECT_EQ(TestFlips_bitboard_Pole[p](0, 0, 0, 0), 0);
    EXPECT_EQ(Flipped(), Bit(PoleToSquare[p - 1])) << "pole " << p;
    EXPECT_EQ(LastEmptyFlipCount_Pole[p](0, 0), 0);
    ASSERT_NE(MoveFlipsBmi2_Pole[p], nullptr);
    ASSERT_NE(LastEmptyFlipCountBmi2_Pole[p], nullptr);
  }
  EXPECT_EQ(MoveFlipsBmi2_Pole[0], nullptr);
  EXPECT_EQ(LastEmptyFlipCountBmi2_Pole[0], nullptr);
}

// The solvers call the bit-deposit family only where the processor has its
// instructions, and the plain one everywhere else.
TEST(Flips, SolversCallTheFamilyTheProcessorRuns) {
  EXPECT_EQ(g_moveFlips, MoveFlipsBmi2Runs() ? MoveFlipsBmi2_Pole : MoveFlips_Pole);
  EXPECT_EQ(g_lastEmptyFlipCounts,
            MoveFlipsBmi2Runs() ? LastEmptyFlipCountBmi2_Pole : LastEmptyFlipCount_Pole);
  if (MoveFlipsBmi2Runs()) {
    EXPECT_TRUE(BitDepositInstructions());
  }
}

// The tests' switch: the plain family anywhere, the bit-deposit one only
// where the processor has its instructions; refused, it changes nothing.
TEST(Flips, TheTestSwitchPicksTheFamilyTheSolversCall) {
  const MoveFlipsFunction* const startMoves = g_moveFlips;
  const LastEmptyFlipCountFunction* const startCounts = g_lastEmptyFlipCounts;
  EXPECT_TRUE(UseFlipFamilyForTesting(FlipFamily::kPlain));
  EXPECT_EQ(g_moveFlips, MoveFlips_Pole);
  EXPECT_EQ(g_lastEmptyFlipCounts, LastEmptyFlipCount_Pole);
  EXPECT_EQ(UseFlipFamilyForTesting(FlipFamily::kBmi2), BitDepositInstructions());
  EXPECT_EQ(g_moveFlips, BitDepositInstructions() ? MoveFlipsBmi2_Pole : MoveFlips_Pole);
  EXPECT_EQ(g_lastEmptyFlipCounts,
            BitDepositInstructions() ? LastEmptyFlipCountBmi2_Pole : LastEmptyFlipCount_Pole);
  UseStartUpFlipFamily();
  EXPECT_EQ(g_moveFlips, startMoves);
  EXPECT_EQ(g_lastEmptyFlipCounts, startCounts);
}

TEST(Flips, NoAdjacentOpponentTurnsNothing) {
  std::mt19937_64 rng(9);
  for (int square = 0; square < 64; ++square) {
    if (!PoleOf(square) || PoleOf(square) > 60) continue;
    uint64_t around = 0;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        const int r = (square >> 3) + dr, c = (square & 7) + dc;
        if (r >= 0 && r < 8 && c >= 0 && c < 8) around |= Bit(8 * r + c);
      }
    const uint64_t my = rng() & ~around, opp = rng() & ~around & ~my;
    EXPECT_EQ(Flips(square, my, opp), 0) << square;
    EXPECT_EQ(Flipped(), my | Bit(square)) << square;
  }
}

TEST(Flips, SixDiscsClosedOnTheFarEdgeTurn) {
  // a1 (square 0) along its byte: the opponent on b1..g1, the mover on h1.
  EXPECT_EQ(Flips(0, Bit(7), 0x7e), 6);
  EXPECT_EQ(Flipped(), 0xffu);
  // a1 along the squares 8..48 into the high word, the mover on a8 (56).
  const uint64_t file = 0x0001010101010100ULL;
  EXPECT_EQ(Flips(0, Bit(56), file), 6);
  EXPECT_EQ(Flipped(), file | Bit(0) | Bit(56));
  // The long diagonal from h8 (63) down to a1.
  const uint64_t diag = 0x0040201008040200ULL;
  EXPECT_EQ(Flips(63, Bit(0), diag), 6);
  EXPECT_EQ(Flipped(), diag | Bit(0) | Bit(63));
  // The same runs reaching the edge without the mover's disc turn nothing.
  EXPECT_EQ(Flips(0, 0, 0xfe), 0);
  EXPECT_EQ(Flipped(), Bit(0));
  EXPECT_EQ(Flips(0, Bit(33), file | Bit(56)), 0);
  EXPECT_EQ(Flipped(), Bit(0) | Bit(33));
  EXPECT_EQ(Flips(63, Bit(33), diag | Bit(0)), 0);
}

TEST(Flips, RunsAcrossTheWordsInBothDirections) {
  // Square 34 (high word) along its rank: down through 26 and 18 (low word)
  // to the mover on 10, up through 42 to the mover on 50.
  const uint64_t opp = Bit(26) | Bit(18) | Bit(42);
  const uint64_t my = Bit(10) | Bit(50);
  EXPECT_EQ(Flips(34, my, opp), 3);
  EXPECT_EQ(Flipped(), my | opp | Bit(34));
  // Square 29 (low word) up its diagonal: the opponent on 38 (high word), the
  // mover on 47.
  EXPECT_EQ(Flips(29, Bit(47), Bit(38)), 1);
  EXPECT_EQ(Flipped(), Bit(29) | Bit(38) | Bit(47));
}

TEST(Flips, SeveralDirectionsAddUp) {
  // c3 (square 18) with a disc to turn in every one of its eight directions.
  const int around[8] = {17, 19, 10, 26, 9, 27, 11, 25};
  const int beyond[8] = {16, 20, 2, 34, 0, 36, 4, 32};
  uint64_t my = 0, opp = 0;
  for (int i = 0; i < 8; ++i) opp |= Bit(around[i]), my |= Bit(beyond[i]);
  EXPECT_EQ(Flips(18, my, opp), 8);
  EXPECT_EQ(Flipped(), my | opp | Bit(18));
}

TEST(Flips, LastEmptyEdgeCases) {
  // The mover on the eight neighbours: nothing turns; no mover disc: nothing.
  EXPECT_EQ(
      LastFlips(18, Bit(17) | Bit(19) | Bit(10) | Bit(26) | Bit(9) | Bit(27) | Bit(11) | Bit(25)),
      0);
  EXPECT_EQ(LastFlips(18, 0), 0);
  // a1 with the mover on h1 and a8: b1..g1 and a2..a7 turn; the diagonal,
  // without a mover's disc, turns nothing.
  EXPECT_EQ(LastFlips(0, Bit(7) | Bit(56)), 12);
  // A side of two squares: square 2 toward square 0, square 5 toward 7.
  EXPECT_EQ(LastFlips(2, Bit(0)), 1);
  EXPECT_EQ(LastFlips(2, Bit(1)), 0);  // the neighbour is the mover's
  EXPECT_EQ(LastFlips(5, Bit(7)), 1);
  // Along a longer side the squares up to the mover's nearest disc turn.
  EXPECT_EQ(LastFlips(1, Bit(3) | Bit(6)), 1);
}

// The committed families are exactly what the generator writes.
TEST(Flips, CommittedFamiliesAreTheGeneratorOutput) {
  const std::string dir = std::string(KAVLIND_SOURCE_DIR) + "/engine/generated/";
  EXPECT_EQ(ReadWholeFile(dir + kTestFlipsFile), EmitTestFlips());
  EXPECT_EQ(ReadWholeFile(dir + kLastEmptyFlipsFile), EmitLastEmptyFlipCounts());
  EXPECT_EQ(ReadWholeFile(dir + kMoveFlipsBmi2File), EmitMoveFlipsBmi2());
  EXPECT_EQ(EmitMoveFlipsBmi2().rfind("// generated by genflips — do not edit\n", 0), 0u);
  EXPECT_EQ(EmitTestFlips().rfind("// generated by genflips — do not edit\n", 0), 0u);
  EXPECT_EQ(EmitLastEmptyFlipCounts().rfind("// generated by genflips — do not edit\n", 0), 0u);
}

// The table's initialiser names the squares in pole order.
TEST(Flips, TableInitialiserFollowsThePoleOrder) {
  const char* const kOrder =
      "a1 h1 a8 h8 c3 f3 c6 f6 d1 e1 a4 h4 a5 h5 d8 e8 c1 f1 a3 h3 a6 h6 c8 f8 d3 e3 c4 f4 c5 "
      "f5 d6 e6 d2 e2 b4 g4 b5 g5 d7 e7 c2 f2 b3 g3 b6 g6 c7 f7 b1 g1 a2 h2 a7 h7 b8 g8 b2 g2 "
      "b7 g7";
  for (const auto& [text, prefix, table] :
       {std::tuple{EmitTestFlips(), "TestFlips_bitboard_", "TestFlips_bitboard_Pole[65] = {\n"},
        std::tuple{EmitLastEmptyFlipCounts(), "LastEmptyFlipCount_",
                   "LastEmptyFlipCount_Pole[65] = {\n"},
        std::tuple{EmitMoveFlipsBmi2(), "MoveFlipsBmi2_", "MoveFlipsBmi2_Pole[65] = {\n"},
        std::tuple{EmitMoveFlipsBmi2(), "LastEmptyFlipCountBmi2_",
                   "LastEmptyFlipCountBmi2_Pole[65] = {\n"}}) {
    const size_t start = text.find(table);
    ASSERT_NE(start, std::string::npos);
    std::istringstream in(text.substr(start + strlen(table)));
    std::string line, names;
    std::getline(in, line);
    EXPECT_EQ(line, "nullptr,");
    for (int p = 1; p <= 64; ++p) {
      std::getline(in, line);
      ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
      ASSERT_EQ(line.back(), ',');
      if (p > 1) names += ' ';
      names += line.substr(strlen(prefix), 2);
    }
    EXPECT_EQ(names, std::string(kOrder) + " d4 e4 d5 e5");
    std::getline(in, line);
    EXPECT_EQ(line, "};");
  }
}

}  // namespace
