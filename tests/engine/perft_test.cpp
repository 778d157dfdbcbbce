// Move paths from the standard start on the line words, against the
// published counts: a pass counts as one ply, a finished game as one leaf.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/logika.h"

namespace {

long long Perft(CLogika& e, int depth) {
  if (depth == 0) return 1;
  e.GenerateLegalMoves();
  if (e.m_moveCount == 0) {
    m_naradeB = 1 - m_naradeB;
    e.GenerateLegalMoves();
    long long n = 1;  // neither side can move: the game is over
    if (e.m_moveCount != 0) n = Perft(e, depth - 1);
    m_naradeB = 1 - m_naradeB;
    return n;
  }
  MoveCode moves[kMaxMoves];
  const int count = e.m_moveCount;
  for (int i = 0; i < count; ++i) moves[i] = e.m_moveList[i];
  long long n = 0;
  for (int i = 0; i < count; ++i) {
    UndoRecord rec;
    e.PlayMoveOnLines(e.PoleOfSquare(moves[i] / 10, moves[i] % 10), rec);
    n += Perft(e, depth - 1);
    e.TakeBackMove(rec);
  }
  return n;
}

TEST(Perft, PublishedCountsFromTheStart) {
  const long long expected[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216};
  for (int depth = 0; depth <= 8; ++depth) {
    theEngine.m_setupMoves = 0;
    theEngine.NewGame();
    EXPECT_EQ(Perft(theEngine, depth), expected[depth]) << "depth " << depth;
  }
}

}  // namespace
