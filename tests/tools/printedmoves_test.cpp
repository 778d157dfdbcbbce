// "HRAJKONCBB58.CPP" exactly as GenerateHrajKoncBB58 prints it (written into
// the build folder when the tests are built), compiled here in a namespace of
// its own: every member has the effect of the compiled older form.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>

#include "engine/board.h"
#include "engine/rowtables.h"
#include "tests/tools/lineboards.h"
#include "tests/tools/squaresetstate.h"
#include "tools/squaresetmoves.h"

namespace printed {
#include "HRAJKONCBB58.CPP"
}  // namespace printed

namespace {

TEST(PrintedSquareSetMoves, TablesHoldTheirMembersByPole) {
  EXPECT_EQ(printed::HrajKoncBBC_Pole[0], nullptr);
  EXPECT_EQ(printed::HrajKoncBBB_Pole[0], nullptr);
  EXPECT_EQ(printed::HrajKoncBBC_Pole[1], &printed::HrajKoncBBC_1);
  EXPECT_EQ(printed::HrajKoncBBB_Pole[64], &printed::HrajKoncBBB_64);
}

TEST(PrintedSquareSetMoves, HaveTheEffectOfTheOlderFormOnHandMadeBoards) {
  for (const RefBoard& b : HandBoards())
    for (int naradeB = 0; naradeB < 2; ++naradeB)
      ASSERT_EQ(CompareMoveMembers(StateOfBoard(b, naradeB), printed::HrajKoncBBC_Pole,
                                   printed::HrajKoncBBB_Pole, HrajKoncBBC_Pole, HrajKoncBBB_Pole),
                "");
}

TEST(PrintedSquareSetMoves, HaveTheEffectOfTheOlderFormOnRandomBoards) {
  std::mt19937 rng(85);
  for (const RefBoard& b : FamilyBoards(3000, 85))
    ASSERT_EQ(
        CompareMoveMembers(StateOfBoard(b, static_cast<int>(rng() & 1)), printed::HrajKoncBBC_Pole,
                           printed::HrajKoncBBB_Pole, HrajKoncBBC_Pole, HrajKoncBBB_Pole),
        "");
}

TEST(PrintedSquareSetMoves, HaveTheEffectOfTheOlderFormOnEveryRun) {
  std::mt19937 rng(86);
  for (const RunCase& run : RunBoards(86))
    ASSERT_EQ(CompareMoveMembers(StateOfBoard(run.board, static_cast<int>(rng() & 1)),
                                 printed::HrajKoncBBC_Pole, printed::HrajKoncBBB_Pole,
                                 HrajKoncBBC_Pole, HrajKoncBBB_Pole, run.square),
              "");
}

}  // namespace
