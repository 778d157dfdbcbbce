// Move paths from the standard start on the line words, against the
// published counts: a pass counts as one ply, a finished game as one leaf.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/logika.h"
#include "tests/support/perft.h"

namespace {

TEST(Perft, PublishedCountsFromTheStart) {
  const long long expected[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216};
  for (int depth = 0; depth <= 8; ++depth) {
    theEngine.m_setupMoves = 0;
    theEngine.NewGame();
    EXPECT_EQ(EnginePerft(theEngine, depth), expected[depth]) << "depth " << depth;
  }
}

}  // namespace
