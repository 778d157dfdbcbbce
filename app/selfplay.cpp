// Self-play: the three "Autoplay" commands and their runner, the endgame
// test-set run, and the two commands that save and load a single position
// record. The runners play whole games through the move driver, exactly as
// when the user lets the engine move, with g_batchMode telling the driver
// and the engine that these are batch games. The searches pump messages, so
// Break thinking reaches the run while it plays: it ends the search in
// progress at once and the run after the game in progress; every game also
// ends with a pump of its own, so that a game in which nothing was searched
// cannot keep a close request (or SIGTERM) from the run. For the whole run,
// between its games too, the window is busy as during a search: the game
// commands and the other runs do nothing, Break thinking and Pause are live.
// A run started with the set-up panel open leaves set-up first, and plays
// from the standard start as New does. A run ends as New ends: the standard
// start shown, and the form's search settings in force again instead of the
// run's.
#include <algorithm>
#include <cstdio>

#include "app/kavlindview.h"
#include "app/mainframe.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/filewrite.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/stopwatch.h"

namespace {

// Calls of the move driver per game; each makes one move (more when a side
// must pass), so a game never needs them all.
constexpr int kDriverCalls = 100;
constexpr int kEndgameSetGames = 101;

}  // namespace

void CKavlindView::OnAutoplayGetPositions() {
  if (WindowBusy()) return;
  CLogika& e = theEngine;
  e.m_autoplayAlternate = 1;
  e.m_autoplay = AutoplaySettings{2, 6, 17, 2, 100, 1, 1, 0, 0, 6, 55};
  RunAutoplay();
}

void CKavlindView::OnAutoplayCompareVersions() {
  if (WindowBusy()) return;
  CLogika& e = theEngine;
  e.m_autoplayAlternate = 0;
  e.m_autoplay =
      AutoplaySettings{e.m_midDepth, e.m_midDepth, e.m_exactEmpties, 1, 1, 1, 0, 1, 0, 6, 50};
  RunAutoplay();
}

void CKavlindView::OnAutoplayEndgameEvalThunk() { OnAutoplayEndgameEval(); }

void CKavlindView::OnAutoplayEndgameEval() {
  if (WindowBusy()) return;
  CLogika& e = theEngine;
  // The solved result and the three predictions start again; the
  // differences go on from their old counts and means.
  for (EndgameStatsRow& row : e.m_endgameStats)
    for (int g = 0; g < 4; ++g) row.group[g] = EndgameStatsGroup{};
  e.m_autoplayAlternate = 0;
  e.m_autoplay = AutoplaySettings{e.m_midDepth, 6, e.m_exactEmpties, 2, 1, 1, 0, 0, 1, 6, 50};
  RunAutoplay();
}

void CKavlindView::RunAutoplay() {
  CommandScope running;
  UpdateToolBar();  // busy from the start, not only from the first search
  CloseSetupPanel();
  CLogika& e = theEngine;
  const AutoplaySettings& s = e.m_autoplay;
  e.m_autoplayParity = 0;
  m_stopBatch = 0;
  const int endDepth = s.endDepth;
  int sum = 0, points = 0;
  g_noRedraw = 1;
  g_autoplayWindowEnd = s.windowEnd;
  g_autoplayWindowStart = s.windowStart;

  char text[96];
  for (int n = 1;; ++n) {
    if (FileRewrite ph = FileRewrite::InDataFolder("ph.txt", FileRewrite::kUnsynced)) {
      std::fprintf(ph.File(), "%d", n);
      ph.Commit();
    }
    FileAppend results(
        OpenFile(s.compareVersions == 1 ? "soubojStaryVsNovy.txt" : "vysledky.txt", "ab"));

    OnNewGame();  // every game starts as New starts one
    g_batchMode = 1;
    // Odd games one deeper.
    if (e.m_autoplayAlternate == 1) e.m_exactEmpties = e.m_wldEmpties = endDepth + (n & 1);
    for (int call = 0; call < kDriverCalls; ++call)
      if (m_cislotahu >= std::min(g_autoplayWindowEnd, e.m_exactEmpties)) HandleMove(0, 0, 1);

    if (s.compareVersions != 0) {
      // The counted side changes colour every game.
      const int r = e.m_autoplayParity == 0 ? -e.m_gameResult : e.m_gameResult;
      sum += r;
      points += r > 0 ? 2 : r == 0 ? 1 : 0;
      std::snprintf(text, sizeof text, "%d,%1.2f,%3.2f", n, static_cast<double>(sum) / n,
                    static_cast<double>(points) / n * 50);
      Controls().SetText(kCtlProgressText, text);
      if (results) TextPrintf(results.File(), "%d;%1.1f\n", r, r > 0 ? 1.0 : r == 0 ? 0.5 : 0.0);
    }
    if (s.endgameEval != 0 && e.m_exactEmpties >= 0 && e.m_exactEmpties < 60) {
      const EndgameStatsGroup* g = e.m_endgameStats[e.m_exactEmpties].group;
      std::snprintf(text, sizeof text, "%d,%2.2f,%2.2f,%2.2f,%2.2f", g[0].count, g[0].mean2,
                    g[4].mean2, g[5].mean2, g[6].mean2);
      Controls().SetText(kCtlProgressText, text);
    }
    if (results) TextPrintf(results.File(), "%d\n", e.m_gameResult);
    if (s.getPositions != 0 && m_cislotahu <= e.m_exactEmpties) e.SaveGameToAutoplay();
    results.Commit();

    PumpMessagesAndUpdateStatus();
    if (m_stopBatch) break;
    e.m_autoplayParity = 1 - e.m_autoplayParity;
    if (s.getPositions != 0) {
      // With 55: 55, 50, 45, 40, 35, 55, ...
      g_autoplayWindowStart -= 5;
      if (g_autoplayWindowStart < s.windowStart - 21) g_autoplayWindowStart = s.windowStart;
    }
  }

  // The last game's records put the rows, side and empties of an earlier
  // position on the board and nothing else of it; drawn again, the run ends
  // as New ends. Its random margins and depths are the run's alone: the
  // user's games search as before it.
  e.m_autoplay = AutoplaySettings{};
  g_noRedraw = 0;
  OnNewGame();
}

void CKavlindView::RunEndgameSet() {
  if (WindowBusy()) return;
  CommandScope running;
  UpdateToolBar();
  CloseSetupPanel();
  CLogika& e = theEngine;
  char name[32];
  std::snprintf(name, sizeof name, "FFO100_K%d.txt", e.m_wldEmpties);
  FileRewrite out(name);
  FILE* f = out.File();
  m_stopBatch = 0;
  char line[72];
  for (int k = 0; k < kEndgameSetGames; ++k) {
    OnNewGame();  // every game starts as New starts one
    g_batchMode = 2;
    for (int call = 0; call < kDriverCalls; ++call)
      if (m_cislotahu > e.m_wldEmpties) HandleMove(0, 0, 1);
    e.BoardToText(line);
    if (f) TextPrintf(f, "%s\n", line);
    PumpMessagesAndUpdateStatus();
    if (m_stopBatch) break;
  }
  out.CommitOrReport();
  OnNewGame();
}

void CKavlindView::OnSaveBin() {
  if (WindowBusy()) return;
  theEngine.AppendAutoplayRecord("pozicebin.dat", "ab", 30);
}

void CKavlindView::OnLoadBin() {
  if (WindowBusy()) return;
  // Where Save bin writes it, whatever the file dialogs made current.
  FILE* f = OpenDataFile("pozicebin.dat", "rb");
  if (!f) return;
  const int loaded = theEngine.LoadAutoplayPosition(f);
  std::fclose(f);
  if (!loaded) return;
  // Shown as an opened position is.
  Controls().SetCheck(kCtlBlackToMove, 1 - theEngine.m_viewSideToMove);
  InvalidateAll();
  UpdateStatus(g_hViewWnd);
}
