// Move paths from the standard start on the line words: the list builder,
// the move and its take-back, which are the midgame search's inner loop.
#include <cstdlib>

#include "bench/bench.h"
#include "engine/board.h"
#include "engine/logika.h"
#include "tests/support/perft.h"

namespace {

int RunPerft(int argc, char** argv) {
  const int depth = argc > 1 ? std::atoi(argv[1]) : 9;
  if (depth < 0 || depth > 14) return 2;
  theEngine.m_setupMoves = 0;
  theEngine.NewGame();
  const double t0 = BenchSeconds();
  const long long leaves = EnginePerft(theEngine, depth);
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
