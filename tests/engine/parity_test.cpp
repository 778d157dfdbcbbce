// The parity tests: every member against a plain neighbour walk, over every
// combination of its neighbours.
#include <gtest/gtest.h>

#include <random>

#include "engine/board.h"
#include "engine/endgame.h"
#include "engine/parity.h"
#include "tests/support/familycheck.h"

namespace {

constexpr uint64_t Bit(int square) { return uint64_t{1} << square; }

int Parity(int pole, uint64_t bits) {
  return Parita_Pole[pole](static_cast<uint32_t>(bits), static_cast<uint32_t>(bits >> 32));
}

std::vector<int> Neighbours(int square) {
  std::vector<int> n;
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc) {
      const int r = (square >> 3) + dr, c = (square & 7) + dc;
      if ((dr || dc) && r >= 0 && r < 8 && c >= 0 && c < 8) n.push_back(8 * r + c);
    }
  return n;
}

TEST(Parity, TableHoldsAMemberForEveryPole) {
  EXPECT_EQ(Parita_Pole[0], nullptr);
  for (int p = 1; p <= 64; ++p) EXPECT_NE(Parita_Pole[p], nullptr) << p;
}

// Only the neighbours matter: every subset of them, the rest of the set random.
TEST(Parity, EveryNeighbourCombination) {
  std::mt19937_64 rng(17);
  for (int p = 1; p <= 64; ++p) {
    const int square = PoleToSquare[p - 1];
    const std::vector<int> n = Neighbours(square);
    uint64_t around = 0;
    for (int s : n) around |= Bit(s);
    for (unsigned subset = 0; subset < (1u << n.size()); ++subset) {
      uint64_t present = 0;
      for (size_t i = 0; i < n.size(); ++i)
        if ((subset >> i) & 1) present |= Bit(n[i]);
      const int want = present != around;
      for (int trial = 0; trial < 4; ++trial) {
        const uint64_t bits = (rng() & ~around) | present;
        ASSERT_EQ(Parity(p, bits), want) << "pole " << p << " bits " << std::hex << bits;
        // The solvers' one-mask form of the same test.
        ASSERT_EQ(HasEmptyNeighbour(p, bits), want) << "pole " << p << " bits " << std::hex << bits;
      }
    }
  }
}

TEST(Parity, RandomSetsAgreeWithTheNeighbourWalk) {
  std::mt19937_64 rng(19);
  for (int i = 0; i < 20000; ++i) {
    // Dense sets, so that all neighbours are often present.
    const uint64_t bits = rng() | rng() | (i & 1 ? rng() : 0);
    ASSERT_EQ(CheckParityMembers(bits), "");
    for (int p = 1; p <= 64; ++p) ASSERT_EQ(HasEmptyNeighbour(p, bits), Parity(p, bits) != 0) << p;
  }
}

TEST(Parity, EdgeCases) {
  // Pole 1 (square 0) reads only squares 1, 8 and 9.
  EXPECT_EQ(Parity(1, Bit(1) | Bit(8) | Bit(9)), 0);
  EXPECT_EQ(Parity(1, Bit(1) | Bit(8)), 1);
  // An edge square with its five neighbours set, the rest of the board empty:
  // square 3 (pole 9).
  EXPECT_EQ(Parity(9, Bit(2) | Bit(4) | Bit(10) | Bit(11) | Bit(12)), 0);
  // Square 26 (pole 27): 33, 34 and 35 lie in the high word.
  const uint64_t all =
      Bit(17) | Bit(18) | Bit(19) | Bit(25) | Bit(27) | Bit(33) | Bit(34) | Bit(35);
  EXPECT_EQ(Parity(27, all), 0);
  for (int missing : {17, 18, 19, 25, 27, 33, 34, 35})
    EXPECT_EQ(Parity(27, all & ~Bit(missing)), 1) << missing;
  for (int p = 1; p <= 64; ++p) {
    EXPECT_EQ(Parity(p, ~uint64_t{0}), 0) << p;
    EXPECT_EQ(Parity(p, 0), 1) << p;
  }
}

}  // namespace
