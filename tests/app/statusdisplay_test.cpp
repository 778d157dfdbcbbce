// The status display from the engine's members: the nine panes and their
// texts at the boundaries, the window icon, the side-to-move mark, the list
// with the analysis or a script's lines; and the engine's call-backs: the
// pump (no shortcut keys, no command-state refresh) and the whole-window
// repaint.
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QToolBar>
#include <cstring>

#include "app/kavlindview.h"
#include "app/mainframe.h"
#include "app/platform/eventpump.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/stopwatch.h"
#include "tests/app/appfixture.h"
#include "tests/support/testsupport.h"

namespace {

// Writes values straight into the global engine's members, triggers the view's refresh, its timer
// or the engine's call-backs, and checks the panes, icon, marks and list that come out; no search
// is run. The fixture starts the window and resets engine fields and flags around each test,
// because theEngine and the g_ flags outlive it. Tests that measure time set up a FakeClock before
// they start a stopwatch, so the expected seconds are exact.
class StatusTest : public AppTest {
 protected:
  void SetUp() override {
    // A fatal failure here makes Google Test skip the test body, so none runs without a window.
    ASSERT_TRUE(Start());
    CLogika& e = theEngine;
    e.m_nodesAtLastCheck = 0;
    e.m_endgameSearch = e.m_wldSearch = e.m_bookMove = 0;
    e.m_searchDepth = 0;
    e.m_expectedResult = 0;
    e.m_bestRootMove = 0;
    e.m_scriptRun = 0;
    e.m_showProgress = 0;
    std::memset(e.m_searchLine, 0, sizeof e.m_searchLine);
    std::memset(e.m_progressCounts, 0, sizeof e.m_progressCounts);
  }
  void TearDown() override {
    g_noRedraw = 0;
    g_trainingMode = 0;
    g_batchMode = 0;
    theEngine.m_scriptRun = 0;
    theEngine.m_scriptLinesChanged = 0;
    AppTest::TearDown();
  }
  std::string Pane(int i) { return Frame()->StatusBar()->PaneText(i).toStdString(); }
  void Refresh() { View()->UpdateStatus(View()); }
  QListWidget* List() { return View()->m_analysisList; }
};

// The count is shown in full below 100,000,000, then in thousands, and from 1,000,000,000 in
// millions. Remainders are dropped: 2500999999 / 1000000 gives 2500. That count is also too large
// for a signed 32-bit integer.
TEST_F(StatusTest, NodePaneSwitchesUnitsAtItsBoundaries) {
  struct Case {
    long long nodes;
    const char* text;
  } cases[] = {
      {0, "0 n"},
      {99999999, "99999999 n"},
      {100000000, "100000 kn"},
      {100000999, "100000 kn"},
      {999999999, "999999 kn"},
      {1000000000, "1000 Mn"},
      {2500000000LL, "2500 Mn"},
      {2500999999LL, "2500 Mn"},
  };
  for (const Case& c : cases) {
    theEngine.m_nodesAtLastCheck = c.nodes;
    Refresh();
    EXPECT_EQ(Pane(2), c.text) << c.nodes;
  }
}

// The book flag wins over everything, so {1, 1, 1, 24} reads "Book". m_wldSearch counts only
// together with m_endgameSearch: {0, 1, 0, 9} stays "Depth 9".
TEST_F(StatusTest, DepthPaneNamesTheSearch) {
  struct Case {
    int endgame, wld, book, depth;
    const char* text;
  } cases[] = {
      {0, 0, 0, 7, "Depth 7"},   {0, 1, 0, 9, "Depth 9"}, {1, 1, 0, 24, "WLD 24"},
      {1, 0, 0, 20, "Exact 20"}, {0, 0, 1, 7, "Book"},    {1, 1, 1, 24, "Book"},
  };
  for (const Case& c : cases) {
    theEngine.m_endgameSearch = c.endgame;
    theEngine.m_wldSearch = c.wld;
    theEngine.m_bookMove = c.book;
    theEngine.m_searchDepth = c.depth;
    Refresh();
    EXPECT_EQ(Pane(1), c.text);
  }
}

TEST_F(StatusTest, TimeAndSpeedFromTheMoveClock) {
  FakeClock clock;
  FakeClock::Set(500);
  theEngine.m_nodesAtLastCheck = 5000000;
  g_moveClock.Start();
  FakeClock::Advance(2);
  g_moveClock.Stop();
  Refresh();
  EXPECT_EQ(Pane(3), " 2.000s");
  EXPECT_EQ(Pane(4), "2500 kn/s");
  // Truncated, not rounded.
  theEngine.m_nodesAtLastCheck = 5001999;
  Refresh();
  EXPECT_EQ(Pane(4), "2500 kn/s");
  // A search that took no measurable time keeps the speed shown.
  theEngine.m_nodesAtLastCheck = 123;
  // Starting again drops the earlier 2 seconds. With zero time there is nothing to divide by, yet
  // the time and node panes still update.
  g_moveClock.Start();
  g_moveClock.Stop();
  Refresh();
  EXPECT_EQ(Pane(3), " 0.000s");
  EXPECT_EQ(Pane(4), "2500 kn/s");
  EXPECT_EQ(Pane(2), "123 n");
}

// A move is file * 10 + row, with rows counted down from rank 8: 64 is file 6, row 4, hence F5,
// and 18 is A1. Zero means no move and leaves just the label.
TEST_F(StatusTest, LineBestAndResultPanes) {
  std::strcpy(theEngine.m_searchLine, "F5D6C3");
  const int counts[4] = {3, 4, 1, 5};
  std::memcpy(theEngine.m_progressCounts, counts, sizeof counts);
  theEngine.m_bestRootMove = 64;  // F5
  Refresh();
  EXPECT_EQ(Pane(5), "F5D6C3 (3/4,1/5)");
  EXPECT_EQ(Pane(6), "Best:F5 ");
  theEngine.m_bestRootMove = 18;  // A1
  Refresh();
  EXPECT_EQ(Pane(6), "Best:A1 ");
  theEngine.m_bestRootMove = 0;
  Refresh();
  EXPECT_EQ(Pane(6), "Best: ");
  // Pane 0 is the engine's own result text.
  theEngine.m_bestValue = 5012;
  theEngine.m_wldSearch = 0;
  Refresh();
  char text[64];
  // The expected text comes from the engine, so this checks that the pane passes it on, not its
  // wording.
  theEngine.FormatResultText(text);
  EXPECT_EQ(Pane(0), text);
  EXPECT_FALSE(Pane(0).empty());
}

TEST_F(StatusTest, PanesAreLaidOutOnEveryRefresh) {
  Frame()->StatusBar()->SetPanes({100});
  Refresh();
  platform::PaneStatusBar* bar = Frame()->StatusBar();
  ASSERT_EQ(bar->PaneCount(), 9);
  // edges[i] is the left side of pane i + 1; the last pane takes the rest of the bar.
  const int edges[] = {80, 140, 200, 260, 320, 460, 520, 570};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(bar->PaneRect(i + 1).left(), edges[i]) << i;
  EXPECT_EQ(bar->PaneRect(8).right(), bar->width() - 1);
}

// A refresh acts only when m_expectedResult differs from g_shownIcon. 7 is stored without choosing
// an icon, so the loss icon stays until 0 arrives.
TEST_F(StatusTest, WindowIconFollowsTheExpectedResult) {
  auto icon = [&] { return Frame()->SmallIcon(); };
  theEngine.m_expectedResult = 1;
  Refresh();
  EXPECT_EQ(icon(), g_iconWin);
  EXPECT_EQ(g_shownIcon, 1);
  theEngine.m_expectedResult = -1;
  Refresh();
  EXPECT_EQ(icon(), g_iconLoss);
  // Other values change no icon but are remembered.
  theEngine.m_expectedResult = 7;
  Refresh();
  EXPECT_EQ(icon(), g_iconLoss);
  EXPECT_EQ(g_shownIcon, 7);
  theEngine.m_expectedResult = 0;
  Refresh();
  EXPECT_EQ(icon(), g_iconNeutral);
  EXPECT_EQ(g_shownIcon, 0);
  // The same value again changes nothing.
  Frame()->SetSmallIcon(g_iconWin);
  Refresh();
  EXPECT_EQ(icon(), g_iconWin);
}

TEST_F(StatusTest, SideToMoveMarkAndProgressText) {
  QWidget* black = View()->Controls().Control(kCtlBlackToMoveMark);
  QWidget* white = View()->Controls().Control(kCtlWhiteToMoveMark);
  for (int side : {1, 0}) {
    theEngine.m_viewSideToMove = side;
    Refresh();
    EXPECT_EQ(white->isVisible(), side == 1);
    EXPECT_EQ(black->isVisible(), side == 0);
  }
  std::strcpy(theEngine.m_progressText, "learning 12");
  Refresh();
  EXPECT_EQ(View()->Controls().Text(kCtlProgressText), "");
  theEngine.m_showProgress = 1;
  Refresh();
  EXPECT_EQ(View()->Controls().Text(kCtlProgressText), "learning 12");
  EXPECT_FALSE(View()->Controls().Control(kCtlProgressText)->isVisible());
  theEngine.m_showProgress = 0;
}

TEST_F(StatusTest, NoRedrawLeavesEverythingAsItWas) {
  theEngine.m_nodesAtLastCheck = 42;
  Refresh();
  // g_shownIcon must keep its old 0 as well, so that a later refresh with drawing allowed can
  // still notice the new result.
  g_noRedraw = 1;
  theEngine.m_nodesAtLastCheck = 43;
  theEngine.m_expectedResult = 1;
  Refresh();
  EXPECT_EQ(Pane(2), "42 n");
  EXPECT_EQ(g_shownIcon, 0);
}

TEST_F(StatusTest, ScriptLinesTakeThePlaceOfTheAnalysis) {
  CLogika& e = theEngine;
  List()->addItem("before");
  e.m_scriptRun = 1;
  e.m_scriptLinesChanged = 0;
  Refresh();
  ASSERT_EQ(List()->count(), 1);
  std::strcpy(e.m_scriptLines[0], "#1  F5 win 4");
  std::strcpy(e.m_scriptLines[1], "#2  C4 loss");
  std::strcpy(e.m_scriptLines[2], "never shown");
  e.m_scriptLineCount = 2;
  e.m_scriptLinesChanged = 1;
  Refresh();
  ASSERT_EQ(List()->count(), 2);
  EXPECT_EQ(List()->item(0)->text(), "#1  F5 win 4");
  EXPECT_EQ(List()->item(1)->text(), "#2  C4 loss");
  EXPECT_EQ(e.m_scriptLinesChanged, 1);  // the runner clears it, not the display
  // The flag is still set, so the list is filled again; the rows must be replaced, not appended.
  Refresh();
  EXPECT_EQ(List()->count(), 2);
  // A row that fills its room is shown up to its end.
  std::memset(e.m_scriptLines[0], 'x', kScriptLineLength);
  Refresh();
  EXPECT_EQ(List()->item(0)->text().size(), kScriptLineLength);
  // No analysis while a script runs, even in training mode.
  g_trainingMode = 1;
  e.m_analysisReady = 1;
  e.m_scriptLinesChanged = 0;
  Refresh();
  // Showing the analysis clears this flag, so a 1 here proves that it was not shown.
  EXPECT_EQ(e.m_analysisReady, 1);
}

// The arrays are parallel and unsorted, so value and book flag must travel with their move. Values
// go in descending order: index 1 (35, C4, 12) comes first, index 0 (64, F5, -3) last.
TEST_F(StatusTest, AnalysisListShowsTheSortedRootAnalysis) {
  CLogika& e = theEngine;
  e.m_analysis.count = 3;
  const int moves[] = {64, 35, 53}, values[] = {-3, 12, 5}, book[] = {0, 1, 0};
  for (int i = 0; i < 3; ++i) {
    e.m_analysis.move[i] = moves[i];
    e.m_analysisValues[i] = values[i];
    e.m_analysisBook[i] = book[i];
  }
  e.m_analysisReady = 1;
  // Only in training mode.
  Refresh();
  EXPECT_EQ(List()->count(), 0);
  EXPECT_EQ(e.m_analysisReady, 1);
  g_trainingMode = 1;
  Refresh();
  EXPECT_EQ(e.m_analysisReady, 0);
  ASSERT_EQ(List()->count(), 3);
  EXPECT_EQ(List()->item(0)->text(), "C4:  12 (book)");
  EXPECT_EQ(List()->item(1)->text(), "E6:  5");
  EXPECT_EQ(List()->item(2)->text(), "F5:  -3");
  // Not during runs.
  List()->clear();
  g_batchMode = 1;
  e.m_analysisReady = 1;
  // Called directly, past the refresh, so FillAnalysisList itself has to respect batch mode.
  View()->FillAnalysisList();
  EXPECT_EQ(List()->count(), 0);
}

// Clock text is minutes:seconds without padding, hours or fractions: 61 s is "1:1", 3659.9 s is
// "60:59" and one second more is "61:0". Pane 2 must not pick up the new node count.
TEST_F(StatusTest, TimerShowsOnlyTheTwoClocks) {
  FakeClock clock;
  FakeClock::Set(10);
  g_engineClock.Start();
  FakeClock::Advance(61);
  g_engineClock.Pause();
  g_playerClock.Start();
  FakeClock::Advance(3600 + 59.9);
  theEngine.m_nodesAtLastCheck = 77;
  View()->OnTimer(1);
  EXPECT_EQ(Pane(7), "1:1");
  EXPECT_EQ(Pane(8), "60:59");
  EXPECT_NE(Pane(2), "77 n");
  // Every timer id is treated alike.
  FakeClock::Advance(1);
  View()->OnTimer(9);
  EXPECT_EQ(Pane(8), "61:0");
}

// The engine's pump during a search: what the user does is delivered, but
// shortcut keys do not act and the buttons keep their state.
TEST_F(StatusTest, PumpDeliversEventsWithoutShortcutsOrCommandRefresh) {
  int opens = 0;
  Frame()->Commands().SetHandler(kCmdOpenGame, [&] { ++opens; });
  QWidget* edit = View()->Controls().Control(kCtlMidDepth);
  QCoreApplication::postEvent(edit,
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier));
  QCoreApplication::postEvent(edit,
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7"));
  // Updating the toolbar while g_thinking is 1 disables the New button, and the flag is then
  // dropped without another update. A pump that refreshed command states would enable the button
  // again.
  g_thinking = 1;
  UpdateToolBar();
  g_thinking = 0;
  theEngine.m_nodesAtLastCheck = 31;
  PumpMessagesAndUpdateStatus();
  EXPECT_EQ(opens, 0);
  // The key went on to the edit, which took the digit.
  EXPECT_NE(View()->Controls().Text(kCtlMidDepth).find('7'), std::string::npos);
  QAction* newButton = Frame()->Commands().Item(kCmdNewGame, platform::CommandPlace::kToolBar);
  EXPECT_FALSE(newButton->isEnabled());
  EXPECT_EQ(Pane(2), "31 n");
  // Outside the pump the same key acts.
  QCoreApplication::postEvent(edit,
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier));
  QCoreApplication::processEvents();
  EXPECT_EQ(opens, 1);
}

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(StatusTest, InvalidateMainWindowRepaintsTheFrame) {
  // Paints still pending from earlier are drained before the count is taken, so the later rise
  // comes from InvalidateMainWindow().
  QCoreApplication::processEvents();
  PaintCounter counter;
  Frame()->installEventFilter(&counter);
  QCoreApplication::processEvents();
  const int before = counter.paints;
  InvalidateMainWindow();
  QCoreApplication::processEvents();
  EXPECT_GT(counter.paints, before);
  Frame()->removeEventFilter(&counter);
}

}  // namespace
