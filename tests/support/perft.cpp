/*
 * Counts leaves by recursing on the engine's own board, each move played and taken back in place.
 */
#include "tests/support/perft.h"

long long EnginePerft(CLogika& e, int depth) {
  if (depth == 0) return 1;
  e.GenerateLegalMoves();
  if (e.m_moveCount == 0) {
    m_naradeB = 1 - m_naradeB;
    e.GenerateLegalMoves();
    long long n = 1;  // neither side can move: the game is over
    if (e.m_moveCount != 0) n = EnginePerft(e, depth - 1);
    m_naradeB = 1 - m_naradeB;
    return n;
  }
  MoveCode moves[kMaxMoves];
  const int count = e.m_moveCount;
  // The recursion regenerates m_moveList, so this ply walks its own copy.
  for (int i = 0; i < count; ++i) moves[i] = e.m_moveList[i];
  long long n = 0;
  for (int i = 0; i < count; ++i) {
    UndoRecord rec;
    e.PlayMoveOnLines(e.PoleOfSquare(moves[i] / 10, moves[i] % 10), rec);
    n += EnginePerft(e, depth - 1);
    e.TakeBackMove(rec);
  }
  return n;
}
