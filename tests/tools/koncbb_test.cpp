// The compiled bitboard families against the plain reference board, member by
// member, through their tables: HrajKonc59BBn on boards whose only empty
// square is the one played, HrajKoncBBn on any board with g_flips.
#include "tools/koncbb.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <random>

#include "engine/board.h"
#include "engine/flips.h"
#include "tests/support/familycheck.h"
#include "tests/support/refboard.h"
#include "tests/tools/linecases.h"

namespace {

// Inverts PoleToSquare, whose entry 0 belongs to pole 1, hence the p - 1. A square that is not
// found gives 0, the slot without a function in both tables, so callers must pass 0 to 63.
int PoleOf(int square) {
  for (int p = 1; p <= 64; ++p)
    if (PoleToSquare[p - 1] == square) return p;
  return 0;
}

// HrajKonc59BBn takes its halves as int, so a word with bit 31 set (square 31 or 63) goes in as a
// negative number with the same bits.
int32_t Signed(uint32_t word) { return static_cast<int32_t>(word); }

// Every square of a full board, in turn the only empty one.
std::vector<SquareCase> FullBoardCases(std::mt19937_64& rng, int boards) {
  std::vector<SquareCase> cases;
  std::uniform_real_distribution<double> u(0, 1);
  for (int n = 0; n < boards; ++n) {
    // One density for the whole board, so the boards range from nearly all opponent discs to
    // nearly all the mover's.
    const double mine = u(rng);
    uint64_t my = 0;
    for (int b = 0; b < 64; ++b)
      if (u(rng) < mine) my |= uint64_t{1} << b;
    // A few boards with whole rows of one colour.
    if (n % 8 == 0) my |= uint64_t{0xff} << (8 * (n / 8 % 8));
    // Hands row n / 8 % 8 to the opponent: n = 4 clears row 0, n = 12 row 1, and after 64 boards
    // the rows start over.
    if (n % 8 == 4) my &= ~(uint64_t{0xff} << (8 * (n / 8 % 8)));
    for (int square = 0; square < 64; ++square) {
      const uint64_t bit = uint64_t{1} << square;
      // The sets are complements except for the played square. HrajKonc59BBn needs that: it gets
      // the opponent's discs alone and takes the others as the mover's.
      cases.push_back({my & ~bit, ~my & ~bit, square});
    }
  }
  return cases;
}

// The reference count of a move of the mover (Black) on the case's square.
int RefCount(const SquareCase& k) {
  return BoardOfSets(k.my, k.opp).FlipCount(k.square >> 3, k.square & 7, 1);
}

TEST(KoncBB, TablesHoldEveryPoleAndNothingInSlotZero) {
  EXPECT_EQ(HrajKonc59BBn_Pole[0], nullptr);
  EXPECT_EQ(HrajKoncBBn_Pole[0], nullptr);
  for (int p = 1; p <= 64; ++p) {
    EXPECT_NE(HrajKonc59BBn_Pole[p], nullptr) << p;
    EXPECT_NE(HrajKoncBBn_Pole[p], nullptr) << p;
  }
}

TEST(KoncBB, LastMoveCountsMatchTheReference) {
  std::mt19937_64 rng(59);
  std::vector<SquareCase> cases = LineCases(rng, true);
  const std::vector<SquareCase> random = FullBoardCases(rng, 400);
  cases.insert(cases.end(), random.begin(), random.end());
  int legal = 0;
  for (const SquareCase& k : cases) {
    const int want = RefCount(k);
    const int got = HrajKonc59BBn_Pole[PoleOf(k.square)](
        Signed(static_cast<uint32_t>(k.opp)), Signed(static_cast<uint32_t>(k.opp >> 32)));
    ASSERT_EQ(got, want) << "square " << k.square << " opp 0x" << std::hex << k.opp;
    legal += want > 0;
  }
  // Keeps the comparison from passing on cases that are nearly all illegal, where both counts are
  // 0.
  EXPECT_GT(legal, static_cast<int>(cases.size()) / 4);
  // Without opponent discs nothing turns.
  for (int p = 1; p <= 64; ++p) EXPECT_EQ(HrajKonc59BBn_Pole[p](0, 0), 0) << p;
}

TEST(KoncBB, MovesMatchTheReferenceAndWriteGFlipsOnlyWhenLegal) {
  std::mt19937_64 rng(32);
  std::vector<SquareCase> cases = LineCases(rng, false);
  for (int n = 0; n < 600; ++n) {
    const SetPair s = RandomSetPair(rng);
    for (int square = 0; square < 64; ++square)
      if (!(((s.my | s.opp) >> square) & 1)) cases.push_back({s.my, s.opp, square});
  }
  int legal = 0, illegal = 0;
  for (const SquareCase& k : cases) {
    const uint64_t turned = RefTurned(k.my, k.opp, k.square);
    const int want = __builtin_popcountll(turned);
    // Set afresh before each call and varied by square, so neither an earlier result nor a fixed
    // value left in g_flips can look like a correct answer.
    const SquareSet sentinel{0x01234567u ^ static_cast<uint32_t>(k.square), 0x89abcdefu};
    g_flips = sentinel;
    const int got = HrajKoncBBn_Pole[PoleOf(k.square)](
        static_cast<uint32_t>(k.my), static_cast<uint32_t>(k.my >> 32),
        static_cast<uint32_t>(k.opp), static_cast<uint32_t>(k.opp >> 32));
    ASSERT_EQ(got, want) << "square " << k.square << " my 0x" << std::hex << k.my << " opp 0x"
                         << k.opp;
    const uint64_t after = (uint64_t{g_flips.high} << 32) | g_flips.low;
    if (want > 0) {
      ++legal;
      // A legal move leaves the mover's whole new set in g_flips: the old discs, the turned ones
      // and the disc played.
      ASSERT_EQ(after, k.my | turned | (uint64_t{1} << k.square))
          << "square " << k.square << " my 0x" << std::hex << k.my << " opp 0x" << k.opp;
    } else {
      ++illegal;
      ASSERT_EQ(after, (uint64_t{sentinel.high} << 32) | sentinel.low) << "square " << k.square;
    }
  }
  EXPECT_GT(legal, 1000);
  EXPECT_GT(illegal, 1000);
}

}  // namespace
