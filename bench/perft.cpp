// Move paths from the standard start on the line words: the list builder,
// the move and its take-back, which are the midgame search's inner loop.
#include <cstdlib>

#include "bench/bench.h"
#include "engine/board.h"
#include "engine/logika.h"

namespace {

// A pass counts as one ply; a finished game counts as one leaf.
long long Perft(CLogika& e, int depth) {
  if (depth == 0) return 1;
  e.GenerateLegalMoves();
  if (e.m_moveCount == 0) {
    m_naradeB = 1 - m_naradeB;
    e.GenerateLegalMoves();
    long long n = 1;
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

int RunPerft(int argc, char** argv) {
  const int depth = argc > 1 ? std::atoi(argv[1]) : 9;
  if (depth < 0 || depth > 14) return 2;
  theEngine.m_setupMoves = 0;
  theEngine.NewGame();
  const double t0 = BenchSeconds();
  const long long leaves = Perft(theEngine, depth);
  const double seconds = BenchSeconds() - t0;
  FigureInt("perft_depth", depth);
  FigureInt("perft_leaves", leaves);
  Figure("perft_seconds", seconds);
  Figure("perft_leaves_per_second", seconds > 0 ? leaves / seconds : 0, "%.0f");
  return 0;
}

BenchRegistrar registrar({"perft", "perft [depth]",
                          "move paths from the start on the line words, leaves per second",
                          RunPerft});

}  // namespace
