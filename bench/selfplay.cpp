// kavbench selfplay [games] [random|files]: the "Get positions" command as
// the window runs it (its own settings over the form's defaults: fixed
// depth, midgame depth 9 before the window and 6 inside it, exact and WLD
// limits 18 and 17 in turn), through the window's runner and move driver on
// Qt's offscreen platform. The run stops after the given number of games the
// way Break thinking stops it; the figures say how fast training positions
// can be gathered. The evaluation uses seeded random weights, as kavbench
// midgame does (an all-zero evaluation cuts the searches short), or with
// "files" the weight files the engine found in the folder it started in.
// The records go to a scratch folder that is removed afterwards.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench.h"
#include "bench/getpositions.h"
#include "engine/autoplay.h"
#include "engine/board.h"
#include "engine/random.h"
#include "tests/support/searchsupport.h"

namespace {

int RunSelfPlay(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 5;
  const std::string weights = argc > 2 ? argv[2] : "random";
  if (games < 1 || (weights != "random" && weights != "files")) {
    std::fprintf(stderr, "usage: kavbench selfplay [games] [random|files]\n");
    return 2;
  }
  if (weights == "random") FillRandomWeights(12345);

  // The program folder is a scratch folder with the default settings.
  const std::string dir = MakeScratchFolder("kavbench-selfplay");
  if (dir.empty() || chdir(dir.c_str()) != 0) return 1;
  SeedRandom(1);
  GetPositionsRun run;
  if (!RunGetPositions(argv[0], games, &run)) return 1;
  const double seconds = run.seconds;

  long long records = 0;
  for (int e = 0; e <= 60; ++e) {
    char name[32];
    std::snprintf(name, sizeof name, "autoplay%d.dat", e);
    std::error_code ignored;
    const auto size = std::filesystem::file_size(dir + "/" + name, ignored);
    if (!ignored) records += static_cast<long long>(size) / kAutoplayRecordSize;
  }
  std::printf("weights: %s\n", weights.c_str());
  FigureInt("games", run.games);
  FigureInt("records", records);
  Figure("seconds", seconds);
  Figure("seconds_per_game", run.games > 0 ? seconds / run.games : 0);
  Figure("games_per_minute", seconds > 0 ? run.games * 60.0 / seconds : 0, "%.2f");
  Figure("records_per_second", seconds > 0 ? records / seconds : 0, "%.1f");
  return run.games == games ? 0 : 1;
}

BenchRegistrar registrar({"selfplay", "selfplay [games] [weights]",
                          "\"Get positions\" games through the window's runner (random or "
                          "files weights): games per minute, records per second",
                          RunSelfPlay});

}  // namespace
