// The compiled legality tests LzeHratC_ / LzeHratB_ against a plain
// direction-by-direction walk: for both colours on every square, occupied
// squares included (the tests do not look at the square itself).
#include <gtest/gtest.h>

#include <cinttypes>

#include "engine/board.h"
#include "tests/support/familycheck.h"
#include "tests/support/refboard.h"
#include "tests/tools/lineboards.h"
#include "tools/legalitytests.h"

namespace {

// "" when every member (or those of one square) answers on board b as the
// reference.
std::string CheckLegalityTests(const RefBoard& b, int onlySquare = -1) {
  b.Load();
  for (int colour = 0; colour < 2; ++colour) {
    const uint64_t own = b.Bits(colour + 1), opp = b.Bits(2 - colour);
    for (int p = 1; p <= 64; ++p) {
      const int square = PoleToSquare[p - 1];
      if (onlySquare >= 0 && square != onlySquare) continue;
      const uint64_t bit = uint64_t{1} << square;
      const int want = RefTurned(own & ~bit, opp & ~bit, square) != 0;
      const int got = (colour == 0 ? LzeHratC_Pole : LzeHratB_Pole)[p]();
      if (got != want) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "LzeHrat%c_%d (square %d, %s): got %d, want %d; black 0x%016" PRIx64
                      " white 0x%016" PRIx64,
                      colour == 0 ? 'C' : 'B', p, square,
                      b.cell[square >> 3][square & 7] ? "occupied" : "empty", got, want, b.Bits(1),
                      b.Bits(2));
        return text;
      }
    }
  }
  return "";
}

TEST(LegalityTests, TablesHoldTheirMembersByPole) {
  EXPECT_EQ(LzeHratC_Pole[0], nullptr);
  EXPECT_EQ(LzeHratB_Pole[0], nullptr);
  for (int p = 1; p <= 64; ++p) {
    EXPECT_NE(LzeHratC_Pole[p], nullptr) << p;
    EXPECT_NE(LzeHratB_Pole[p], nullptr) << p;
    EXPECT_NE(LzeHratC_Pole[p], LzeHratB_Pole[p]) << p;
  }
}

TEST(LegalityTests, AgreeWithTheReferenceOnHandMadeBoards) {
  for (const RefBoard& b : HandBoards()) ASSERT_EQ(CheckLegalityTests(b), "");
}

TEST(LegalityTests, AgreeWithTheReferenceOnRandomBoards) {
  for (const RefBoard& b : FamilyBoards(3000, 20)) ASSERT_EQ(CheckLegalityTests(b), "");
}

TEST(LegalityTests, AgreeWithTheReferenceOnEveryRun) {
  for (const RunCase& run : RunBoards(21)) ASSERT_EQ(CheckLegalityTests(run.board, run.square), "");
}

TEST(LegalityTests, AnswerForOccupiedSquaresAsIfEmpty) {
  // Row 0: White on squares 1..6, Black on the corners 0 and 7. Both corners
  // are taken, yet Black "captures" on either and White on neither.
  RefBoard b;
  for (int s = 1; s <= 6; ++s) b.cell[0][s] = 2;
  b.cell[0][0] = b.cell[0][7] = 1;
  b.Load();
  EXPECT_EQ(LzeHratC_Pole[1](), 1);  // square 0
  EXPECT_EQ(LzeHratC_Pole[2](), 1);  // square 7
  EXPECT_EQ(LzeHratB_Pole[1](), 0);
  EXPECT_EQ(LzeHratB_Pole[2](), 0);
}

}  // namespace
