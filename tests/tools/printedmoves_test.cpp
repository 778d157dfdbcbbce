// "HRAJKONCBB58.CPP" exactly as GenerateHrajKoncBB58 prints it (written into
// the build folder when the tests are built, compiled in
// printed/hrajkoncbb58unit.cpp): every member has the effect of the compiled
// older form.
#include <gtest/gtest.h>

#include <random>

#include "tests/tools/lineboards.h"
#include "tests/tools/printed/printed.h"
#include "tests/tools/squaresetstate.h"
#include "tools/squaresetmoves.h"

namespace {

// Poles run from 1 to 64, so entry 0 of each 65-entry table has no member; a table filled one
// place too early would fail here.
TEST(PrintedSquareSetMoves, SlotZeroIsEmpty) {
  EXPECT_EQ(printed58::HrajKoncBBC_Pole[0], nullptr);
  EXPECT_EQ(printed58::HrajKoncBBB_Pole[0], nullptr);
}

TEST(PrintedSquareSetMoves, HaveTheEffectOfTheOlderFormOnHandMadeBoards) {
  // Both values of naradeB are tried on each board; the larger sets below draw one value per
  // board.
  for (const RefBoard& b : HandBoards())
    for (int naradeB = 0; naradeB < 2; ++naradeB)
      ASSERT_EQ(CompareMoveMembers(StateOfBoard(b, naradeB), printed58::HrajKoncBBC_Pole,
                                   printed58::HrajKoncBBB_Pole, HrajKoncBBC_Pole, HrajKoncBBB_Pole),
                "");
}

TEST(PrintedSquareSetMoves, HaveTheEffectOfTheOlderFormOnRandomBoards) {
  // A generator separate from the one inside FamilyBoards, so drawing naradeB does not change
  // which boards come out.
  std::mt19937 rng(85);
  // The hand-made boards come first and count towards the 3000, which leaves 2990 random ones.
  for (const RefBoard& b : FamilyBoards(3000, 85))
    ASSERT_EQ(CompareMoveMembers(StateOfBoard(b, static_cast<int>(rng() & 1)),
                                 printed58::HrajKoncBBC_Pole, printed58::HrajKoncBBB_Pole,
                                 HrajKoncBBC_Pole, HrajKoncBBB_Pole),
              "");
}

TEST(PrintedSquareSetMoves, HaveTheEffectOfTheOlderFormOnEveryRun) {
  std::mt19937 rng(86);
  // The 1456 square, direction and length combinations, times two colours and four endings, give
  // 11648 boards; each passes on the square its run starts from.
  for (const RunCase& run : RunBoards(86))
    ASSERT_EQ(CompareMoveMembers(StateOfBoard(run.board, static_cast<int>(rng() & 1)),
                                 printed58::HrajKoncBBC_Pole, printed58::HrajKoncBBB_Pole,
                                 HrajKoncBBC_Pole, HrajKoncBBB_Pole, run.square),
              "");
}

}  // namespace
