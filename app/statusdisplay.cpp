// What the window shows of the engine's work: the nine status panes, the
// window icon by expected result, the side-to-move mark, the analysis list or
// a script's result lines, the two game clocks, and the call-backs the engine
// makes into the window while it searches.
#include <QListWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/kavlindview.h"
#include "app/mainframe.h"
#include "app/platform/eventpump.h"
#include "app/platform/waitcursor.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/stopwatch.h"

namespace {

// Right edges of the status panes; the last one runs to the bar's end.
const std::vector<int> kPaneEdges = {80, 140, 200, 260, 320, 460, 520, 570, -1};

void SetPane(int pane, const char* text) {
  if (g_pStatusBar) g_pStatusBar->SetPaneText(pane, QString::fromLatin1(text));
}

// The square of a move code: letter from the column, digit '9' - row.
std::string MoveText(int code) {
  if (code == 0) return "";
  return {static_cast<char>(code / 10 + 64), static_cast<char>('9' - code % 10)};
}

}  // namespace

void CKavlindView::UpdateStatus(QWidget*) {
  if (g_noRedraw == 1) return;
  CLogika& e = theEngine;
  char text[160];

  if (e.m_showProgress != 0)
    Controls().SetText(
        kCtlProgressText,
        std::string(e.m_progressText, strnlen(e.m_progressText, sizeof e.m_progressText)));

  // The layout is set on every refresh, so it survives whatever the frame
  // does to its bar.
  if (g_pStatusBar) g_pStatusBar->SetPanes(kPaneEdges);

  const long long n = e.m_nodesAtLastCheck;
  if (n < 100000000)
    std::snprintf(text, sizeof text, "%lld n", n);
  else if (n < 1000000000)
    std::snprintf(text, sizeof text, "%lld kn", n / 1000);
  else
    std::snprintf(text, sizeof text, "%lld Mn", n / 1000000);
  SetPane(2, text);

  if (e.m_bookMove == 1)
    std::snprintf(text, sizeof text, "Book");
  else if (e.m_endgameSearch == 1)
    std::snprintf(text, sizeof text, e.m_wldSearch == 1 ? "WLD %d" : "Exact %d", e.m_searchDepth);
  else
    std::snprintf(text, sizeof text, "Depth %d", e.m_searchDepth);
  SetPane(1, text);

  if (e.m_expectedResult != g_shownIcon) {
    const QImage* icon = e.m_expectedResult == 0    ? &g_iconNeutral
                         : e.m_expectedResult == 1  ? &g_iconWin
                         : e.m_expectedResult == -1 ? &g_iconLoss
                                                    : nullptr;
    if (icon && g_pMainFrame) g_pMainFrame->SetSmallIcon(*icon);
    g_shownIcon = e.m_expectedResult;
  }

  e.FormatResultText(text);
  SetPane(0, text);

  g_moveClock.Format(text, "s");
  SetPane(3, text);

  // A search that took no measurable time leaves the last speed standing.
  const double t = g_moveClock.Elapsed();
  if (t > 0) {
    std::snprintf(text, sizeof text, "%d kn/s",
                  static_cast<int>(static_cast<double>(n) * 0.001 / t));
    SetPane(4, text);
  }

  const std::string line(e.m_searchLine, strnlen(e.m_searchLine, sizeof e.m_searchLine));
  std::snprintf(text, sizeof text, "%s (%d/%d,%d/%d)", line.c_str(), e.m_progressCounts[0],
                e.m_progressCounts[1], e.m_progressCounts[2], e.m_progressCounts[3]);
  SetPane(5, text);

  std::snprintf(text, sizeof text, "Best:%s ", MoveText(e.m_bestRootMove).c_str());
  SetPane(6, text);

  ShowSideToMove();

  if (e.m_scriptRun == 0) {
    if (g_trainingMode == 1 && e.m_analysisReady == 1) FillAnalysisList();
  } else if (e.m_scriptRun == 1 && e.m_scriptLinesChanged == 1) {
    m_analysisList->clear();
    const int rows = std::clamp(e.m_scriptLineCount, 0, kScriptLineRoom);
    for (int i = 0; i < rows; ++i)
      m_analysisList->addItem(QString::fromLatin1(
          e.m_scriptLines[i], static_cast<int>(strnlen(e.m_scriptLines[i], kScriptLineLength))));
  }
}

void CKavlindView::ShowSideToMove() {
  // The two marks share one place.
  const bool white = theEngine.m_viewSideToMove != 0;
  Controls().Show(kCtlWhiteToMoveMark, white);
  Controls().Show(kCtlBlackToMoveMark, !white);
}

void CKavlindView::FillAnalysisList() {
  if (g_batchMode != 0) return;
  CLogika& e = theEngine;
  e.SortAnalysisList();
  m_analysisList->clear();
  const int count = std::clamp(e.m_shownAnalysis.count, 0, kMaxMoves);
  char text[64];
  for (int i = 0; i < count; ++i) {
    const std::string square = MoveText(e.m_shownAnalysis.move[i]);
    std::snprintf(text, sizeof text, e.m_shownAnalysisBook[i] ? "%s:  %d (book)" : "%s:  %d",
                  square.c_str(), e.m_shownAnalysisValues[i]);
    m_analysisList->addItem(QString::fromLatin1(text));
  }
}

void CKavlindView::OnTimer(int) {
  char text[32];
  g_engineClock.Format(text, "m:s");
  SetPane(7, text);
  g_playerClock.Format(text, "m:s");
  SetPane(8, text);
  if (g_kurnikMode == 1 && !WindowBusy()) KurnikPoll();
}

void PumpWindowMessagesAndUpdateStatus() {
  // Keyboard shortcuts and the idle pass do not run from here.
  platform::DispatchPendingEvents();
  if (g_busyCursor == 1) platform::ReassertWaitCursor();
  // A close request waits for the search; Think clears the stop when it
  // starts another one, so the request is raised again.
  if (g_thinking == 1 && g_pMainFrame && g_pMainFrame->ClosePending()) theEngine.RequestStop();
  if (g_pView) g_pView->UpdateStatus(g_hViewWnd);
}

void InvalidateMainFrame() {
  if (g_hMainWnd) g_hMainWnd->update();
}
