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

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/kavlindapp.h"
#include "app/kavlindview.h"
#include "app/windowstate.h"
#include "bench/bench.h"
#include "engine/autoplay.h"
#include "engine/board.h"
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

// The window's pump; in the last game the run is asked to stop after it.
void CountingPump() {
  if (GameNumber() >= g_gamesWanted && g_pView) g_pView->m_stopBatch = 1;
  PumpWindowMessagesAndUpdateStatus();
}

std::string g_scratch;
void RemoveScratch() {
  std::error_code ignored;
  if (!g_scratch.empty()) std::filesystem::remove_all(g_scratch, ignored);
}

int RunSelfPlay(int argc, char** argv) {
  g_gamesWanted = argc > 1 ? std::atoi(argv[1]) : 5;
  const std::string weights = argc > 2 ? argv[2] : "random";
  if (g_gamesWanted < 1 || (weights != "random" && weights != "files")) {
    std::fprintf(stderr, "usage: kavbench selfplay [games] [random|files]\n");
    return 2;
  }
  if (weights == "random") FillRandomWeights(12345);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  // The program folder is a scratch folder with the default settings; it
  // goes before the engine's destructor would write its settings there.
  char dir[] = "/tmp/kavbench-selfplay-XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) return 1;
  g_scratch = dir;
  std::atexit(RemoveScratch);
  RecordBasePath();
  theEngine.LoadSettings();
  SeedRandom(1);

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

  long long records = 0;
  for (int e = 0; e <= 60; ++e) {
    char name[32];
    std::snprintf(name, sizeof name, "autoplay%d.dat", e);
    std::error_code ignored;
    const auto size = std::filesystem::file_size(std::string(dir) + "/" + name, ignored);
    if (!ignored) records += static_cast<long long>(size) / kAutoplayRecordSize;
  }
  const int games = GameNumber();
  theApp.ExitInstance();

  std::printf("weights: %s\n", weights.c_str());
  FigureInt("games", games);
  FigureInt("records", records);
  Figure("seconds", seconds);
  Figure("seconds_per_game", games > 0 ? seconds / games : 0);
  Figure("games_per_minute", seconds > 0 ? games * 60.0 / seconds : 0, "%.2f");
  Figure("records_per_second", seconds > 0 ? records / seconds : 0, "%.1f");
  return games == g_gamesWanted ? 0 : 1;
}

BenchRegistrar registrar({"selfplay", "selfplay [games] [weights]",
                          "\"Get positions\" games through the window's runner (random or "
                          "files weights): games per minute, records per second",
                          RunSelfPlay});

}  // namespace
