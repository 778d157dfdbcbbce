// The test oracle itself: perft from the start and a round trip through the
// engine's position.
#include <gtest/gtest.h>

#include "tests/support/refboard.h"

namespace {

// Leaves at `depth` plies; a pass counts as one ply, a finished game as a leaf.
long long RefPerft(const RefBoard& b, int depth) {
  if (depth == 0) return 1;
  const auto moves = b.Moves();
  if (moves.empty()) {
    RefBoard other = b;
    other.Pass();
    if (!other.HasMove()) return 1;
    return RefPerft(other, depth - 1);
  }
  long long n = 0;
  for (const auto& [x, y] : moves) {
    RefBoard child = b;
    child.Play(x, y);
    n += RefPerft(child, depth - 1);
  }
  return n;
}

TEST(RefBoard, PerftFromTheStart) {
  const long long expected[] = {1, 4, 12, 56, 244, 1396, 8200};
  for (int d = 0; d <= 6; ++d) EXPECT_EQ(RefPerft(RefBoard::Start(), d), expected[d]) << d;
}

TEST(RefBoard, LoadAndReadBack) {
  std::mt19937 rng(7);
  for (int i = 0; i < 50; ++i) {
    const RefBoard b = RandomGamePosition(rng, static_cast<int>(rng() % 60));
    b.Load();
    EXPECT_EQ(RefBoard::FromEngine(), b);
  }
}

}  // namespace
