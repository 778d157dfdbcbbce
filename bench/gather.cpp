// kavbench gather GAMES DIR [SEED]: training records from "Get positions" as
// the window runs it, kept for the learning run. Plays GAMES games through
// the window's runner and move driver on Qt's offscreen platform, with DIR
// as the program's folder (created when missing), so the records files
// "autoplay6.dat" .. "autoplay55.dat" are left there. The evaluation uses
// random weights from SEED (1 by default), which also seeds the random move
// choice, so runs with different seeds gather different games and can go
// side by side in folders of their own. kavbench learn takes the files.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "bench/bench.h"
#include "bench/getpositions.h"
#include "engine/random.h"
#include "tests/support/searchsupport.h"

namespace {

int RunGather(int argc, char** argv) {
  if (argc < 3 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: kavbench gather GAMES DIR [SEED]\n");
    return 2;
  }
  const int games = std::atoi(argv[1]);
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
  mkdir(argv[2], 0755);
  if (chdir(argv[2]) != 0) return 1;
  FillRandomWeights(12344 + seed);
  SeedRandom(seed);
  GetPositionsRun run;
  if (!RunGetPositions(argv[0], games, &run)) return 1;

  FigureInt("games", run.games);
  Figure("seconds", run.seconds);
  return run.games == games ? 0 : 1;
}

BenchRegistrar registrar({"gather", "gather GAMES DIR [SEED]",
                          "\"Get positions\" games through the window's runner, leaving "
                          "their records files in DIR for kavbench learn",
                          RunGather});

}  // namespace
