#include "bench/getpositions.h"

#include <QApplication>
#include <cstdio>

#include "app/kavlindapp.h"
#include "app/kavlindview.h"
#include "app/windowstate.h"
#include "bench/bench.h"
#include "engine/datafile.h"
#include "engine/hostlink.h"
#include "engine/logika.h"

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

}  // namespace

bool RunGetPositions(const char* program, int games, GetPositionsRun* out) {
  g_gamesWanted = games;
  RecordBasePath();
  theEngine.LoadSettings();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  int qargc = 1;
  char* qargv[] = {const_cast<char*>(program), nullptr};
  QApplication app(qargc, qargv);
  SetUpToolkit(app);
  if (!theApp.InitInstance({})) return false;
  HostHooks hooks;
  hooks.pump = CountingPump;
  hooks.invalidate = InvalidateMainFrame;
  SetHostHooks(hooks);

  const double t0 = BenchSeconds();
  g_pView->OnAutoplayGetPositions();
  out->seconds = BenchSeconds() - t0;
  RegisterHostHooks();
  out->games = GameNumber();
  theApp.ExitInstance();
  return true;
}
