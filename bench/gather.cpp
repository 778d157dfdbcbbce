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

#include <QApplication>
#include <cstdlib>
#include <string>

#include "app/kavlindapp.h"
#include "app/kavlindview.h"
#include "app/windowstate.h"
#include "bench/bench.h"
#include "engine/autoplay.h"
#include "engine/datafile.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/random.h"
#include "tests/support/searchsupport.h"

namespace {

int g_gamesWanted;

// The number of the game in progress, as the run writes it into "ph.txt".
int GameNumber() {
  int n = 0;
  if (FILE* f = OpenDataFile("ph.txt", "rb")) {
    if (std::fscanf(f, "%d", &n) != 1) n = 0;
    std::fclose(f);
  }
  return n;
}

// In the last game the run is asked to stop after it, as Break thinking does.
void CountingPump() {
  if (GameNumber() >= g_gamesWanted && g_pView) g_pView->m_stopBatch = 1;
  PumpWindowMessagesAndUpdateStatus();
}

int RunGather(int argc, char** argv) {
  if (argc < 3 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: kavbench gather GAMES DIR [SEED]\n");
    return 2;
  }
  g_gamesWanted = std::atoi(argv[1]);
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
  mkdir(argv[2], 0755);
  if (chdir(argv[2]) != 0) return 1;
  RecordBasePath();
  theEngine.LoadSettings();
  FillRandomWeights(12344 + seed);
  SeedRandom(seed);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  int qargc = 1;
  char* qargv[] = {argv[0], nullptr};
  QApplication app(qargc, qargv);
  SetUpToolkit(app);
  if (!theApp.InitInstance({})) return 1;
  HostHooks hooks;
  hooks.pump = CountingPump;
  hooks.invalidate = InvalidateMainFrame;
  SetHostHooks(hooks);
  const double t0 = BenchSeconds();
  g_pView->OnAutoplayGetPositions();
  const double seconds = BenchSeconds() - t0;
  RegisterHostHooks();
  const int games = GameNumber();
  theApp.ExitInstance();

  FigureInt("games", games);
  Figure("seconds", seconds);
  return games == g_gamesWanted ? 0 : 1;
}

BenchRegistrar registrar({"gather", "gather GAMES DIR [SEED]",
                          "\"Get positions\" games through the window's runner, leaving "
                          "their records files in DIR for kavbench learn",
                          RunGather});

}  // namespace
