// Self-play in the window: the three "Autoplay" commands and their runner,
// the endgame test set and the single-record commands, driven through the
// developer menus with small depths. The engine's pump is watched to see
// each game as it is played: the game number from "ph.txt", the limits and
// window in force, and the runner's flags.
#include <unistd.h>
#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolBar>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/kavlindview.h"
#include "app/mainframe.h"
#include "app/platform/commands.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/autoplay.h"
#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/hostlink.h"
#include "engine/keptposition.h"
#include "engine/logika.h"
#include "engine/random.h"
#include "engine/weights.h"
#include "tests/app/gamefixture.h"
#include "tests/support/filefaults.h"
#include "tests/support/gamefolder.h"
#include "tests/support/searchsupport.h"
#include "tests/support/testsupport.h"
#include "tools/learn.h"

namespace {

CLogika& E() { return theEngine; }

// What the pump saw first in each game.
struct GameSeen {
  int exact = -1, wld = -1, windowStart = -1, windowEnd = -1;
  int batch = -1, noRedraw = -1, thinking = -1;
  AutoplaySettings autoplay{};  // the run's settings
};

class SelfPlayTest : public GameTest {
 protected:
  void SetUp() override {
    cwd_ = std::filesystem::current_path().string();
    E().m_useBook = 1;
    E().m_quickestWipeout = 0;
    ASSERT_TRUE(Start(nullptr, {"--developer-menus"}));
    // The test's folder is both the program folder and the current one.
    std::filesystem::current_path(dir_.path());
    RecordBasePath();
    Menu(kCmdNewGame);
    SeedRandom(11);
  }
  void TearDown() override {
    GameTest::TearDown();
    RecordBasePath();
  }

  // The number of the game in progress, as the run writes it.
  int GameNumber() const {
    int n = 0;
    if (FILE* f = std::fopen(dir_.File("ph.txt").c_str(), "rb")) {
      if (std::fscanf(f, "%d", &n) != 1) n = 0;
      std::fclose(f);
    }
    return n;
  }

  // Runs the command; in game `stopIn` Break thinking is chosen from the
  // menu. `each` runs at every pump of the run with the game number.
  std::map<int, GameSeen> Run(int command, int stopIn, std::function<void(int)> each = nullptr) {
    std::map<int, GameSeen> seen;
    PumpSpy spy([&](int) {
      const int n = GameNumber();
      if (!seen.count(n)) {
        GameSeen& s = seen[n];
        s = {E().m_exactEmpties,  E().m_wldEmpties, g_autoplayWindowStart,
             g_autoplayWindowEnd, g_batchMode,      g_noRedraw,
             g_thinking,          E().m_autoplay};
        if (n == stopIn) Menu(kCmdBreakThinking);
      }
      if (each) each(n);
    });
    Menu(command);
    return seen;
  }

  // The lines of a text file written with CR LF ends.
  std::vector<std::string> Lines(const std::string& name) const {
    std::vector<std::string> lines;
    const std::string text = dir_.Read(name);
    size_t at = 0;
    while (at < text.size()) {
      const size_t end = text.find("\r\n", at);
      EXPECT_NE(end, std::string::npos) << name;
      if (end == std::string::npos) break;
      lines.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }

  // The view shows the engine's whole position: the snapshot's discs and
  // side are those of the line words, the bitboards and the empty list agree
  // with them, the hint dots are the side to move's moves and the side mark
  // is the snapshot's side.
  ::testing::AssertionResult ShowsTheEnginesPosition() const {
    RefBoard shown;
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) shown.cell[x][y] = E().m_boardGrid[x][y];
    shown.side = E().m_viewSideToMove;
    // At the game's end the driver leaves Black to move for the score, and
    // no side mark is meant.
    const bool over = shown.GameOver();
    if (over) shown.side = m_naradeB;
    ::testing::AssertionResult held = EngineHoldsPosition(shown);
    if (!held) return held;
    uint64_t black, white;
    PositionBitboards(&black, &white);
    if (black != shown.Bits(1) || white != shown.Bits(2))
      return ::testing::AssertionFailure() << "bitboards";
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y)
        if ((E().m_legalGrid[x][y] != 0) != shown.IsLegal(x, y))
          return ::testing::AssertionFailure() << "hint dot at " << x << "," << y;
    const bool whiteMark = !View()->Controls().Control(kCtlWhiteToMoveMark)->isHidden();
    const bool blackMark = !View()->Controls().Control(kCtlBlackToMoveMark)->isHidden();
    if (!over && (whiteMark != (E().m_viewSideToMove == 1) || blackMark == whiteMark))
      return ::testing::AssertionFailure() << "side mark";
    return ::testing::AssertionSuccess();
  }

  // Plays the game on to its end: the first hint clicked and the engine's
  // answer, then the engine's moves one by one (Activate thinking); after
  // each the view shows the engine's position.
  void PlayOnToTheEnd(const std::string& what) {
    bool reported = false;  // the first step that shows another position
    for (int step = 0; step < 70; ++step) {
      const RefBoard now = RefBoard::FromEngine();
      if (now.GameOver()) return;
      const auto moves = now.Moves();
      if (step == 0 && !moves.empty())
        Click(moves[0].first + 1, moves[0].second + 1);
      else
        Menu(kCmdActivateThinking);
      if (!reported) {
        const ::testing::AssertionResult shown = ShowsTheEnginesPosition();
        EXPECT_TRUE(shown) << what << ", step " << step;
        reported = !shown;
      }
    }
    ADD_FAILURE() << what << ": the game does not end";
  }

  // The search limits in force and those "kavlind.ini" gets are the form's.
  void ExpectTheFormsLimits(int mid, int wld, int exact, const std::string& what) {
    EXPECT_EQ(E().m_midDepth, mid) << what;
    EXPECT_EQ(E().m_wldEmpties, wld) << what;
    EXPECT_EQ(E().m_exactEmpties, exact) << what;
    E().SaveSettings();
    int v[7] = {};
    ASSERT_EQ(std::sscanf(dir_.Read("kavlind.ini").c_str(), "%d %d %d %d %d %d %d", &v[0], &v[1],
                          &v[2], &v[3], &v[4], &v[5], &v[6]),
              7)
        << what;
    EXPECT_EQ(v[4], mid) << what;
    EXPECT_EQ(v[5], wld) << what;
    EXPECT_EQ(v[6], exact) << what;
  }

  // Every game of a run ends with a pump of its own, outside any search, so
  // a game that searched nothing cannot keep a close request from the run: a
  // close that comes at that pump ends the run after its game, and the
  // window then closes.
  void ExpectACloseBetweenGamesEndsTheRun(int command) {
    Watchdog watchdog(300);
    FixedDepth(1, 8, 8);
    bool closed = false, betweenSearches = false;
    {
      PumpSpy spy([&](int calls) {
        // The fallback keeps a run without that pump from going on for ever.
        if (closed || (g_thinking == 1 && calls < 200)) return;
        closed = true;
        betweenSearches = g_thinking == 0;
        Frame()->close();
      });
      Menu(command);
    }
    EXPECT_TRUE(betweenSearches);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Frame()->isVisible());
  }

  std::vector<AutoplayRecord> Records(const std::string& name) const {
    std::vector<AutoplayRecord> out;
    FILE* f = std::fopen(dir_.File(name).c_str(), "rb");
    if (!f) return out;
    AutoplayRecord rec;
    while (ReadAutoplayRecordFrom(f, &rec)) out.push_back(rec);
    std::fclose(f);
    return out;
  }
};

// The record of a board with `result`, as the writer makes it, and its bytes.
AutoplayRecord RecordOf(const RefBoard& b, int result) {
  AutoplayRecord rec;
  rec.sideAndEmpties = static_cast<uint8_t>((b.side << 6) + b.Empties());
  rec.result = static_cast<int8_t>(result);
  for (int x = 0; x < 8; ++x) {
    int w = 0;
    for (int y = 0; y < 8; ++y) w |= b.cell[x][y] << (2 * y);
    rec.rows[x] = static_cast<uint16_t>(w);
  }
  return rec;
}

std::string Bytes(const AutoplayRecord& rec) {
  unsigned char out[kAutoplayRecordSize];
  PackAutoplayRecord(rec, out);
  return std::string(reinterpret_cast<const char*>(out), sizeof out);
}

// `to` follows from `from` by one move of the side to move (after a pass
// when it has none), with the right side to move after it.
bool FollowsByOneMove(const RefBoard& from, const RefBoard& to) {
  RefBoard b = from;
  if (!b.HasMove()) b.Pass();
  for (const auto& [xm, ym] : b.Moves()) {
    RefBoard next = b;
    next.Play(xm, ym);
    bool same = true;
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) same = same && next.cell[x][y] == to.cell[x][y];
    if (!same) continue;
    if (!next.HasMove()) next.Pass();
    return next.side == to.side;
  }
  return false;
}

TEST_F(SelfPlayTest, GetPositionsAlternatesTheLimitsCyclesTheWindowAndRecordsEveryGame) {
  FixedDepth(1, 26, 22);
  const std::map<int, GameSeen> seen = Run(kCmdAutoplayGetPositions, 6);

  ASSERT_EQ(seen.size(), 6u);
  const int exact[] = {18, 17, 18, 17, 18, 17};
  const int start[] = {55, 50, 45, 40, 35, 55};
  for (int n = 1; n <= 6; ++n) {
    const GameSeen& s = seen.at(n);
    EXPECT_EQ(s.exact, exact[n - 1]) << n;
    EXPECT_EQ(s.wld, exact[n - 1]) << n;
    EXPECT_EQ(s.windowStart, start[n - 1]) << n;
    EXPECT_EQ(s.windowEnd, 6) << n;
    EXPECT_EQ(s.batch, 1) << n;
    EXPECT_EQ(s.noRedraw, 1) << n;
    EXPECT_EQ(s.thinking, 1) << n;  // every search through the move driver
  }
  const AutoplaySettings& a = seen.at(1).autoplay;
  EXPECT_EQ(E().m_autoplayAlternate, 1);
  EXPECT_EQ(a.unusedDepth, 2);
  EXPECT_EQ(a.windowMidDepth, 6);
  EXPECT_EQ(a.endDepth, 17);
  EXPECT_EQ(a.marginBefore, 2);
  EXPECT_EQ(a.marginEntry, 100);
  EXPECT_EQ(a.marginInside, 1);
  EXPECT_EQ(a.getPositions, 1);
  EXPECT_EQ(a.compareVersions, 0);
  EXPECT_EQ(a.endgameEval, 0);
  EXPECT_EQ(a.windowEnd, 6);
  EXPECT_EQ(a.windowStart, 55);

  // After the run: the form's limits again, the flags back.
  EXPECT_EQ(E().m_exactEmpties, 22);
  EXPECT_EQ(E().m_wldEmpties, 26);
  EXPECT_EQ(g_batchMode, 0);
  EXPECT_EQ(g_noRedraw, 0);
  EXPECT_EQ(dir_.Read("ph.txt"), "6");
  EXPECT_FALSE(dir_.Exists("soubojStaryVsNovy.txt"));

  // One result line per game.
  const std::vector<std::string> lines = Lines("vysledky.txt");
  ASSERT_EQ(lines.size(), 6u);
  std::vector<int> results;
  for (const std::string& l : lines) results.push_back(std::stoi(l));

  // One record per game whose window reached the count, in game order, each
  // with its game's result; the copies of a game follow one another move by
  // move.
  std::map<int, std::vector<AutoplayRecord>> files;
  for (int e = 0; e <= 60; ++e) {
    files[e] = Records("autoplay" + std::to_string(e) + ".dat");
    std::vector<int> want;
    for (int n = 0; n < 6; ++n)
      if (e >= 6 && e <= start[n]) want.push_back(results[n]);
    ASSERT_EQ(files[e].size(), want.size()) << e;
    for (size_t k = 0; k < want.size(); ++k) {
      EXPECT_EQ(files[e][k].Empties(), e);
      EXPECT_EQ(BoardOfRecord(files[e][k]).Empties(), e);
      EXPECT_EQ(files[e][k].result, want[k]) << e << " " << k;
    }
  }
  for (int e = 55; e > 6; --e)
    EXPECT_TRUE(FollowsByOneMove(BoardOfRecord(files[e][0]), BoardOfRecord(files[e - 1][0]))) << e;
}

TEST_F(SelfPlayTest, CompareVersionsCountsOneSideThatChangesColourEveryGame) {
  // No endgame search (WLD 0) and play down to 6 empties: the result of each
  // game is the one the engine last reported, here a Black win by 4.
  FixedDepth(1, 0, 6);
  std::vector<std::string> edits;
  int lastGame = 0;
  const std::map<int, GameSeen> seen = Run(kCmdAutoplayCompareVersions, 2, [&](int n) {
    E().m_gameResult = 4;
    if (n != lastGame) {
      edits.push_back(View()->Controls().Text(kCtlProgressText));
      lastGame = n;
    }
  });
  EXPECT_EQ(dir_.Read("soubojStaryVsNovy.txt"), "-4;0.0\r\n4\r\n4;1.0\r\n4\r\n");
  EXPECT_FALSE(dir_.Exists("vysledky.txt"));
  // The edit during game 2 shows game 1; after the run, both.
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_EQ(edits[1], "1,-4.00,0.00");
  EXPECT_EQ(View()->Controls().Text(kCtlProgressText), "2,0.00,50.00");
  EXPECT_FALSE(View()->Controls().Control(kCtlProgressText)->isVisible());
  const AutoplaySettings& a = seen.at(1).autoplay;
  EXPECT_EQ(E().m_autoplayAlternate, 0);
  EXPECT_EQ(a.unusedDepth, 1);
  EXPECT_EQ(a.windowMidDepth, 1);
  EXPECT_EQ(a.endDepth, 6);
  EXPECT_EQ(a.marginBefore, 1);
  EXPECT_EQ(a.marginEntry, 1);
  EXPECT_EQ(a.marginInside, 1);
  EXPECT_EQ(a.getPositions + a.endgameEval, 0);
  EXPECT_EQ(a.compareVersions, 1);
  EXPECT_EQ(a.windowEnd, 6);
  EXPECT_EQ(a.windowStart, 50);
  // No positions are gathered.
  EXPECT_FALSE(dir_.Exists("autoplay6.dat"));
}

// A results file that cannot take a game's lines keeps none of them.
TEST_F(SelfPlayTest, AResultsLineThatCannotBeWrittenLeavesTheFileAsItWas) {
  FixedDepth(1, 0, 6);
  const std::string old(200, 'x');
  dir_.Write("soubojStaryVsNovy.txt", old);
  {
    FileSizeLimit full(old.size() + 5);  // room for the other files, not the lines
    Run(kCmdAutoplayCompareVersions, 1, [&](int) { E().m_gameResult = 4; });
  }
  EXPECT_EQ(dir_.Read("soubojStaryVsNovy.txt"), old);
  Run(kCmdAutoplayCompareVersions, 1, [&](int) { E().m_gameResult = 4; });
  EXPECT_EQ(dir_.Read("soubojStaryVsNovy.txt"), old + "-4;0.0\r\n4\r\n");
}

TEST_F(SelfPlayTest, CompareVersionsScoresRealGamesFromTheirResults) {
  // Whole games (exact 0: play to the end), as the results file records them.
  FixedDepth(1, 0, 0);
  std::vector<std::string> edits;
  int lastGame = 0;
  Run(kCmdAutoplayCompareVersions, 4, [&](int n) {
    if (n != lastGame) edits.push_back(View()->Controls().Text(kCtlProgressText));
    lastGame = n;
  });
  edits.push_back(View()->Controls().Text(kCtlProgressText));
  const std::vector<std::string> lines = Lines("soubojStaryVsNovy.txt");
  ASSERT_EQ(lines.size(), 8u);
  int sum = 0, points = 0;
  for (int n = 1; n <= 4; ++n) {
    const int result = std::stoi(lines[2 * n - 1]);
    EXPECT_EQ(result % 2, 0) << "a finished game's score is even";
    const int r = n % 2 == 1 ? -result : result;  // White's side in odd games
    const char* score = r > 0 ? "1.0" : r == 0 ? "0.5" : "0.0";
    EXPECT_EQ(lines[2 * n - 2], std::to_string(r) + ";" + score) << n;
    sum += r;
    points += r > 0 ? 2 : r == 0 ? 1 : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%d,%1.2f,%3.2f", n, static_cast<double>(sum) / n,
                  points * 50.0 / n);
    EXPECT_EQ(edits[n], text) << n;
  }
}

TEST_F(SelfPlayTest, EndgameEvalClearsTheResultAndPredictionsOnly) {
  FixedDepth(1, 8, 8);
  // Old statistics in every group of every row.
  for (int e = 0; e < 60; ++e)
    for (int g = 0; g < 7; ++g) E().m_endgameStats[e].group[g] = {3 + g, 1.5f + g, 2.5f + g};
  const EndgameStatsRow old = E().m_endgameStats[0];
  const AutoplaySettings a = Run(kCmdAutoplayEndgameEval, 1).at(1).autoplay;
  EXPECT_EQ(a.windowMidDepth, 6);
  EXPECT_EQ(a.endDepth, 8);
  EXPECT_EQ(a.marginBefore, 2);
  EXPECT_EQ(a.endgameEval, 1);
  EXPECT_EQ(a.getPositions + a.compareVersions, 0);
  EXPECT_EQ(a.windowStart, 50);

  // The rows solved in the game gained one sample; the others only lost
  // groups 1 to 4.
  int solvedRows = 0;
  for (int e = 0; e < 60; ++e) {
    const EndgameStatsGroup* g = E().m_endgameStats[e].group;
    const bool solved = g[0].count == 1;
    solvedRows += solved;
    EXPECT_LE(e, solved ? 8 : 59);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(g[k].count, solved ? 1 : 0) << e << k;
    for (int k = 4; k < 7; ++k) {
      const EndgameStatsGroup& before = old.group[k];
      if (!solved) {
        EXPECT_EQ(g[k].count, before.count);
        EXPECT_EQ(g[k].mean, before.mean);
        EXPECT_EQ(g[k].mean2, before.mean2);
        continue;
      }
      // The difference r - prediction, from the fresh groups' first samples.
      const double x = g[0].mean - g[k - 3].mean;
      EXPECT_EQ(g[k].count, before.count + 1);
      EXPECT_FLOAT_EQ(g[k].mean, (before.count * before.mean + x) / (before.count + 1)) << e;
    }
  }
  EXPECT_GE(solvedRows, 3);  // 8, 7 and 6 empties at least
  // The edit shows the row of the exact limit.
  const EndgameStatsGroup* row = E().m_endgameStats[8].group;
  char text[96];
  std::snprintf(text, sizeof text, "%d,%2.2f,%2.2f,%2.2f,%2.2f", row[0].count, row[0].mean2,
                row[4].mean2, row[5].mean2, row[6].mean2);
  EXPECT_EQ(View()->Controls().Text(kCtlProgressText), text);
  EXPECT_TRUE(dir_.Exists("stateval8.txt"));
  EXPECT_EQ(Lines("vysledky.txt").size(), 1u);

  // A second run starts groups 1 to 4 again and goes on with the others.
  const int differencesBefore = E().m_endgameStats[8].group[4].count;
  Run(kCmdAutoplayEndgameEval, 1);
  EXPECT_EQ(E().m_endgameStats[8].group[0].count, 1);
  EXPECT_EQ(E().m_endgameStats[8].group[4].count, differencesBefore + 1);
}

TEST_F(SelfPlayTest, BreakThinkingFromTheToolbarEndsTheSearchThenTheRunAfterItsGame) {
  FixedDepth(3, 0, 6);
  QAction* action = Frame()->Commands().Item(kCmdBreakThinking, platform::CommandPlace::kToolBar);
  QWidget* button = Frame()->ToolBar()->widgetForAction(action);
  ASSERT_NE(button, nullptr);
  bool posted = false, stoppedInSearch = false;
  int pumpsAfter = 0, gameAtStop = 0;
  {
    PumpSpy spy([&](int) {
      const int n = GameNumber();
      if (posted) {
        // Delivered by the previous pump, in the middle of a search.
        if (pumpsAfter++ == 0) {
          stoppedInSearch = E().m_stop == 1 && View()->m_stopBatch == 1;
          gameAtStop = n;
        }
        return;
      }
      if (n != 2) return;
      E().m_checkInterval = 50;           // the searches of this game pump as they go
      if (E().m_pocetpozic == 0) return;  // Think's own pump before the search
      // A click on the button, queued as the user's would be.
      const QPointF p(button->width() / 2.0, button->height() / 2.0);
      const QPointF global = button->mapToGlobal(p);
      QCoreApplication::postEvent(
          button, new QMouseEvent(QEvent::MouseButtonPress, p, global, Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier));
      QCoreApplication::postEvent(
          button, new QMouseEvent(QEvent::MouseButtonRelease, p, global, Qt::LeftButton,
                                  Qt::NoButton, Qt::NoModifier));
      posted = true;
    });
    Menu(kCmdAutoplayCompareVersions);
  }
  ASSERT_TRUE(posted);
  EXPECT_TRUE(stoppedInSearch);
  EXPECT_EQ(gameAtStop, 2);
  // The game in progress was played on to the end of the loop (below 6
  // empties: 55 moves at least), then the run ended: two games, two lines
  // each.
  EXPECT_GT(pumpsAfter, 10);
  EXPECT_GE(dir_.Read("lastgame.txt").size(), 2u * 55);
  EXPECT_EQ(dir_.Read("ph.txt"), "2");
  EXPECT_EQ(Lines("soubojStaryVsNovy.txt").size(), 4u);
  EXPECT_EQ(g_batchMode, 0);
  EXPECT_EQ(g_noRedraw, 0);
  EXPECT_EQ(E().m_exactEmpties, 6);
}

TEST_F(SelfPlayTest, ClosingTheWindowDuringARunEndsItAfterTheGameThenCloses) {
  FixedDepth(1, 0, 6);
  bool visible = false;
  {
    PumpSpy spy([&](int) {
      if (GameNumber() == 1 && !visible) {
        Frame()->close();
        visible = Frame()->isVisible();
      }
    });
    Menu(kCmdAutoplayCompareVersions);
  }
  EXPECT_TRUE(visible);
  EXPECT_EQ(dir_.Read("ph.txt"), "1");
  EXPECT_TRUE(Frame()->isVisible());
  QCoreApplication::processEvents();
  EXPECT_FALSE(Frame()->isVisible());
}

TEST_F(SelfPlayTest, AResultsFileThatDoesNotOpenIsSkippedAndTheGamesGoOn) {
  FixedDepth(1, 0, 6);
  // A folder where the results file would be.
  std::filesystem::create_directory(dir_.File("soubojStaryVsNovy.txt"));
  const std::map<int, GameSeen> seen = Run(kCmdAutoplayCompareVersions, 3);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(View()->Controls().Text(kCtlProgressText).substr(0, 2), "3,");
}

// The side to move of a script line has a move, or neither side has one.
bool SideToMoveCanPlay(const RefBoard& b) {
  if (b.HasMove()) return true;
  RefBoard other = b;
  other.Pass();
  return !other.HasMove();
}

RefBoard FromLine(const std::string& line) {
  RefBoard b;
  for (int i = 0; i < 64; ++i) {
    const int x = (i & 7) + 1, y = 8 - (i >> 3);
    b.cell[x - 1][y - 1] = line[i] == 'X' ? 1 : line[i] == 'O' ? 2 : 0;
  }
  b.side = line[65] == 'O' ? 1 : 0;
  return b;
}

TEST_F(SelfPlayTest, EndgameSetWritesAScriptThatTheScriptRunnerSolves) {
  FixedDepth(1, 6, 6);
  // 101 games drawn move by move take their time on the offscreen screen;
  // the window's repaints are requested all the same while it is hidden.
  Frame()->hide();
  int batchSeen = -1, redrawSeen = -1;
  {
    PumpSpy spy([&](int) {
      batchSeen = g_batchMode;
      redrawSeen = g_noRedraw;
    });
    Menu(kCmdEndgameSet);
  }
  EXPECT_EQ(batchSeen, 2);
  EXPECT_EQ(redrawSeen, 0);  // the test set is drawn as it plays
  // Finished, the run ends as New ends.
  EXPECT_EQ(g_batchMode, 0);
  EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
  EXPECT_TRUE(ShowsTheEnginesPosition());
  const std::vector<std::string> lines = Lines("FFO100_K6.txt");
  ASSERT_EQ(lines.size(), 101u);
  std::vector<int> exact;
  for (const std::string& line : lines) {
    ASSERT_EQ(line.size(), 66u) << line;
    ASSERT_EQ(line[64], ' ');
    ASSERT_TRUE(line[65] == 'X' || line[65] == 'O') << line;
    const RefBoard b = FromLine(line);
    // A game that ended before the limit stops there.
    EXPECT_TRUE(b.Empties() <= 6 || b.GameOver()) << line;
    EXPECT_TRUE(SideToMoveCanPlay(b)) << line;
    exact.push_back(b.Negamax());
  }

  // "Run endgame script" solves every position of it exactly.
  files_.answers.push_back(dir_.File("FFO100_K6.txt"));
  Menu(kCmdRunEndgameScript);
  const std::vector<std::string> report = Lines("fforesult.txt");
  ASSERT_EQ(report.size(), 101u);
  for (size_t i = 0; i < report.size(); ++i) {
    int number = 0, empties = 0, result = 0;
    ASSERT_EQ(std::sscanf(report[i].c_str(), "P%d: D%d; %d;", &number, &empties, &result), 3);
    EXPECT_EQ(number, static_cast<int>(i) + 1);
    EXPECT_EQ(empties, FromLine(lines[i]).Empties());
    EXPECT_EQ(result, exact[i]) << lines[i];
  }
}

TEST_F(SelfPlayTest, EndgameSetStopsAfterTheGameInWhichBreakThinkingCame) {
  FixedDepth(1, 8, 8);
  int pumps = 0;
  {
    PumpSpy spy([&](int) {
      if (++pumps == 30) Menu(kCmdBreakThinking);
    });
    Menu(kCmdEndgameSet);
  }
  const std::vector<std::string> lines = Lines("FFO100_K8.txt");
  ASSERT_GE(lines.size(), 1u);
  EXPECT_LT(lines.size(), 5u);
  EXPECT_LE(FromLine(lines.back()).Empties(), 8);
}

// Started while the set-up panel is open, each run leaves set-up first and
// plays real games from the standard start, so its searches pump and Break
// thinking ends it; afterwards the panel is closed and the board shows the
// standard start.
TEST_F(SelfPlayTest, ARunStartedInSetUpLeavesSetUpAndPlays) {
  Watchdog watchdog(300);  // a run that never pumps would hang the test
  // Far more pumps than a run that plays needs before its Break: a run that
  // searches nothing is ended by the test itself.
  constexpr int kMostPumps = 300;
  struct Case {
    const char* name;
    int command;
  };
  for (const Case& c :
       {Case{"Get positions", kCmdAutoplayGetPositions},
        Case{"Compare versions", kCmdAutoplayCompareVersions},
        Case{"Endgame eval", kCmdAutoplayEndgameEval}, Case{"Endgame set", kCmdEndgameSet}}) {
    Menu(kCmdNewGame);
    FixedDepth(1, 8, 8);
    Menu(kCmdSetupPosition);
    Click(1, 8);  // a Black disc on A1
    ASSERT_EQ(g_setupMode, 1) << c.name;
    int pumps = 0, searching = 0;
    {
      PumpSpy spy([&](int) {
        if (g_thinking == 1) ++searching;
        if (++pumps == 30) Menu(kCmdBreakThinking);
        if (pumps > kMostPumps) View()->m_stopBatch = 1;
      });
      Menu(c.command);
    }
    EXPECT_LE(pumps, kMostPumps) << c.name;
    EXPECT_GT(searching, 0) << c.name;
    EXPECT_EQ(g_setupMode, 0) << c.name;
    EXPECT_TRUE(View()->Controls().Control(kCtlFinishSetup)->isHidden()) << c.name;
    EXPECT_FALSE(View()->m_analysisList->isHidden()) << c.name;
    EXPECT_TRUE(RefBoard::FromEngine() == RefBoard::Start()) << c.name;
    EXPECT_TRUE(ShowsTheEnginesPosition()) << c.name;
  }
  for (const std::string& line : Lines("FFO100_K8.txt"))
    EXPECT_LE(FromLine(line).Empties(), 8) << line;
}

// What a command can change: the game, the set-up mode, the dialogs and
// notices asked for and the files of the test's folder.
struct WindowSnapshot {
  RefBoard board;
  int empties = 0, setupMode = 0;
  bool panelShown = false;
  size_t dialogs = 0, notices = 0;
  std::map<std::string, std::string> files;
  bool operator==(const WindowSnapshot& o) const {
    return board == o.board && empties == o.empties && setupMode == o.setupMode &&
           panelShown == o.panelShown && dialogs == o.dialogs && notices == o.notices &&
           files == o.files;
  }
};

// A short endgame script of positions with 8 empty squares.
std::string ShortScript(int count) {
  std::mt19937 rng(5);
  std::string text = "% positions for the test\n";
  for (int n = 0; n < count;) {
    const RefBoard b = RandomGamePosition(rng, 8);
    if (b.Empties() != 8 || !b.HasMove()) continue;
    text += PositionLine(b) + "\n";
    ++n;
  }
  return text + "% End of the endgame script\n";
}

// For the whole of a run, between its steps too, the window is as it is
// during a search: at a pump where nothing is searching (a self-play run
// between two games, a script between two positions, the learning run
// between two files) the game commands show disabled and do nothing, the
// other runs, set-up, Load bin, the board and the screen link do nothing,
// Pause is live, and Break thinking ends the run after that step (the
// learning run cannot be stopped and goes on).
TEST_F(SelfPlayTest, BetweenTheStepsOfARunTheWindowIsAsDuringASearch) {
  Watchdog watchdog(300);
  // Far more pumps than any of these runs needs after its Break: a run that
  // Break cannot end is ended by the test itself.
  constexpr int kMostPumps = 500;
  dir_.Write("game.txt", "F5D6");
  dir_.Write("script.ffo", ShortScript(3));
  std::filesystem::create_directory(dir_.File("autoplay"));
  E().AppendAutoplayRecord("autoplay/autoplay50_1.dat", "wb", 20);
  E().AppendAutoplayRecord("pozicebin.dat", "wb", 30);
  dir_.Write("ZebraBooks.txt", "* f5 d6 c3\n");

  struct Case {
    const char* name;
    int command;
    bool stops;  // Break ends it
    std::function<bool()> betweenSteps;
  };
  const auto notSearching = [] { return g_thinking == 0; };
  const auto betweenPositions = [] { return E().m_scriptLinesChanged == 1; };
  const Case cases[] = {
      {"Get positions", kCmdAutoplayGetPositions, true, notSearching},
      {"Compare versions", kCmdAutoplayCompareVersions, true, notSearching},
      {"Endgame eval", kCmdAutoplayEndgameEval, true, notSearching},
      {"Endgame set", kCmdEndgameSet, true, notSearching},
      {"Run endgame script", kCmdRunEndgameScript, true, betweenPositions},
      {"Endgame tuning", kCmdEndgameTuning, true, betweenPositions},
      {"Import autoplay", kCmdImportAutoplay, false, [] { return true; }},
  };
  const int disabled[] = {kCmdNewGame,   kCmdOpenGame,         kCmdSaveGame,    kCmdGoBack,
                          kCmdGoForward, kCmdActivateThinking, kCmdAnalyzeMoves};
  // Last the commands that would start a run inside the run.
  const int ignored[] = {kCmdSetupPosition,
                         kCmdSaveScript,
                         kCmdLoadBin,
                         kCmdSaveBin,
                         kCmdDebugAction1,
                         kCmdTestIndex,
                         kCmdRePrint,
                         kCmdSavePatterns,
                         kCmdImportBooks,
                         kCmdGenParita,
                         kCmdGenLzeHrat59,
                         kCmdRunEndgameScript,
                         kCmdEndgameTuning,
                         kCmdImportAutoplay,
                         kCmdEndgameSet,
                         kCmdAutoplayEndgameEval,
                         kCmdAutoplayCompareVersions,
                         kCmdAutoplayGetPositions};

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Menu(kCmdNewGame);
    FixedDepth(1, 8, 8);
    E().m_checkInterval = 50;
    files_.answers.assign({dir_.File("script.ffo")});
    const auto snapshot = [&] {
      WindowSnapshot w;
      w.board = RefBoard::FromEngine();
      w.empties = m_cislotahu;
      w.setupMode = g_setupMode;
      w.panelShown = !View()->Controls().Control(kCtlFinishSetup)->isHidden();
      w.dialogs = files_.requests.size();
      w.notices = messages_.boxes.size();
      for (const auto& f : std::filesystem::recursive_directory_iterator(dir_.path()))
        if (f.is_regular_file()) w.files[f.path().string()] = ReadWholeFile(f.path().string());
      return w;
    };
    bool probed = false, pausedAndResumed = false;
    int pumpsAfterBreak = 0;
    std::vector<std::string> acted;
    {
      PumpSpy spy([&](int) {
        if (probed) {
          if (++pumpsAfterBreak > kMostPumps) {
            View()->m_stopBatch = 1;
            E().RequestStop();
          }
          return;
        }
        if (!c.betweenSteps()) return;
        probed = true;
        platform::CommandRouter& r = Frame()->Commands();
        for (int id : disabled) {
          EXPECT_FALSE(r.IsEnabled(id)) << id;
          if (QAction* button = r.Item(id, platform::CommandPlace::kToolBar)) {
            EXPECT_FALSE(button->isEnabled()) << id;
          }
        }
        for (int id : {kCmdBreakThinking, kCmdPause}) {
          EXPECT_TRUE(r.IsEnabled(id)) << id;
          EXPECT_TRUE(r.Item(id, platform::CommandPlace::kToolBar)->isEnabled()) << id;
        }
        // A square where a move would be played (A1 when there is none).
        const auto square = [] {
          const auto moves = RefBoard::FromEngine().Moves();
          return moves.empty() ? std::pair{1, 1}
                               : std::pair{moves[0].first + 1, moves[0].second + 1};
        };
        std::vector<std::pair<std::string, std::function<void()>>> inputs;
        for (int id : disabled)
          inputs.push_back({"disabled " + std::to_string(id), [this, id] {
                              // F6 is Analyze moves' only way in.
                              if (id == kCmdAnalyzeMoves)
                                Key(Qt::Key_F6);
                              else
                                Menu(id);
                            }});
        inputs.push_back({"left click", [&] { Click(square().first, square().second); }});
        inputs.push_back(
            {"right click", [&] { Click(square().first, square().second, Qt::RightButton); }});
        inputs.push_back({"Enter", [&] {
                            std::tie(E().m_cursor[0], E().m_cursor[1]) = square();
                            View()->OnKeyDown(Qt::Key_Return);
                          }});
        inputs.push_back({"screen link", [&] {
                            g_kurnikMode = 1;
                            View()->OnTimer(1);
                            g_kurnikMode = 0;
                          }});
        for (int id : ignored)
          inputs.push_back({"command " + std::to_string(id), [this, id] { Menu(id); }});
        for (const auto& [what, input] : inputs) {
          files_.answers.assign({dir_.File("game.txt")});
          const WindowSnapshot before = snapshot();
          input();
          if (!(snapshot() == before)) acted.push_back(what);
        }
        files_.answers.clear();
        Menu(kCmdPause);
        const bool paused = g_paused == 1;
        Button(kCmdPause);
        pausedAndResumed = paused && g_paused == 0;
        Menu(kCmdBreakThinking);
      });
      Menu(c.command);
    }
    EXPECT_TRUE(probed);
    EXPECT_EQ(acted, std::vector<std::string>{});
    EXPECT_TRUE(pausedAndResumed);
    if (c.stops)
      EXPECT_EQ(pumpsAfterBreak, 0);
    else
      EXPECT_GT(pumpsAfterBreak, 0);
    EXPECT_EQ(g_thinking, 0);
    EXPECT_EQ(g_setupMode, 0);
    EXPECT_TRUE(View()->Controls().Control(kCtlFinishSetup)->isHidden());
    messages_.boxes.clear();
    files_.requests.clear();
  }
  // The learning run's weights go with the test.
  std::memset(&EvalN3, 0, sizeof EvalN3);
  ForgetLearnedFractions();
  E().m_showProgress = 0;
}

TEST_F(SelfPlayTest, EveryGameOfGetPositionsEndsWithAPump) {
  ExpectACloseBetweenGamesEndsTheRun(kCmdAutoplayGetPositions);
  EXPECT_EQ(GameNumber(), 1);
}

TEST_F(SelfPlayTest, EveryGameOfTheEndgameSetEndsWithAPump) {
  ExpectACloseBetweenGamesEndsTheRun(kCmdEndgameSet);
  EXPECT_EQ(Lines("FFO100_K8.txt").size(), 1u);
}

// An endgame set that cannot be written says so on standard error, naming
// the file; one written in place (the file has a second name) whose old text
// could not be put back says that the file is left damaged.
TEST_F(SelfPlayTest, AnEndgameSetThatCannotBeWrittenSaysSo) {
  FixedDepth(1, 8, 8);
  const std::string path = dir_.File("FFO100_K8.txt");
  for (const bool damaged : {false, true}) {
    std::filesystem::remove_all(path);
    std::vector<FileFault> faults;
    if (damaged) {
      dir_.Write("FFO100_K8.txt", "old");
      ASSERT_EQ(link(path.c_str(), dir_.File("second.txt").c_str()), 0);
      faults = {{path, "pwrite", 1, 0, 1}, {path, "pwrite", 2, EIO, 0, true}};
    } else {
      ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    }
    std::string said;
    {
      StderrCapture capture;
      FileFaults fail(FileFaults::Plan(faults));
      PumpSpy spy([&](int calls) {
        if (calls == 30) Menu(kCmdBreakThinking);
      });
      Menu(kCmdEndgameSet);
      said = capture.Text();
    }
    const std::string line = damaged ? path +
                                           " is left damaged: writing it failed and its old text "
                                           "could not be put back: Input/output error\n"
                                     : "cannot write " + path + ": Is a directory\n";
    EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

TEST_F(SelfPlayTest, SaveBinAndLoadBin) {
  FixedDepth(2, 4, 2);
  // Save bin: one record with result 30, appended in the program folder.
  ScratchDir program;
  {
    ChdirGuard cd(program.path());
    RecordBasePath();
  }
  const RefBoard start = RefBoard::Start();
  Menu(kCmdSaveBin);
  Click(4, 6);  // D3 and the engine's answer
  const RefBoard later = RefBoard::FromEngine();
  const int laterEmpties = m_cislotahu;
  Menu(kCmdSaveBin);
  const std::string bytes = program.Read("pozicebin.dat");
  ASSERT_EQ(bytes.size(), 36u);
  EXPECT_EQ(bytes[1], 30);
  EXPECT_EQ(bytes[19], 30);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 60);
  EXPECT_EQ(static_cast<unsigned char>(bytes[18]), (later.side << 6) + laterEmpties);

  // Load bin reads the first record from the program folder, though a file
  // dialog made another folder current: the whole position, as the game's
  // start, with the record's result.
  ScratchDir elsewhere;
  elsewhere.Write("game.txt", "D3");
  OpenFile(elsewhere.File("game.txt"));
  ASSERT_EQ(std::filesystem::current_path(), std::filesystem::path(elsewhere.path()));
  E().m_gameResult = -3;
  Menu(kCmdLoadBin);
  EXPECT_TRUE(EngineHoldsPosition(start));
  EXPECT_EQ(E().m_gameResult, 30);
  EXPECT_TRUE(ShowsTheEnginesPosition());

  // Without the file, nothing happens.
  Click(4, 6);
  const RefBoard played = RefBoard::FromEngine();
  std::remove(program.File("pozicebin.dat").c_str());
  elsewhere.Write("pozicebin.dat", bytes);  // not where Load bin reads
  Menu(kCmdLoadBin);
  EXPECT_TRUE(EngineHoldsPosition(played));
  // When the program folder is gone, Save bin writes nothing.
  std::snprintf(g_basePath, sizeof g_basePath, "%s", dir_.File("gone").c_str());
  Menu(kCmdSaveBin);
  EXPECT_FALSE(dir_.Exists("gone"));
  RecordBasePath();
}

TEST_F(SelfPlayTest, DeveloperRunsAreIgnoredDuringASearch) {
  FixedDepth(2, 4, 2);
  int runsStarted = 0;
  {
    PumpSpy spy([&](int) {
      if (g_thinking != 1) return;
      for (int id : {kCmdAutoplayGetPositions, kCmdAutoplayCompareVersions, kCmdAutoplayEndgameEval,
                     kCmdEndgameSet, kCmdSaveBin, kCmdLoadBin})
        Menu(id);
      runsStarted += dir_.Exists("ph.txt");
    });
    dir_.Write("pozicebin.dat", std::string(18, '\0'));
    Click(6, 4);
  }
  EXPECT_EQ(runsStarted, 0);
  EXPECT_FALSE(dir_.Exists("vysledky.txt"));
  EXPECT_FALSE(dir_.Exists("FFO100_K26.txt"));
  EXPECT_EQ(dir_.Read("pozicebin.dat"), std::string(18, '\0'));  // not appended
  EXPECT_EQ(m_cislotahu, 58);  // the user's move and the answer, nothing loaded
  EXPECT_EQ(g_batchMode, 0);
}

TEST_F(SelfPlayTest, EveryRunEndsAsNewEndsWithTheFormsLimitsAndTheGamePlaysOn) {
  FixedDepth(1, 6, 6);
  const struct {
    const char* what;
    int command;
    int stopIn;
  } runs[] = {
      {"Get positions", kCmdAutoplayGetPositions, 1},
      {"Compare versions", kCmdAutoplayCompareVersions, 2},
      {"Endgame eval", kCmdAutoplayEndgameEval, 1},
      {"Endgame set", kCmdEndgameSet, 0},  // numbers no games: broken off in the first
  };
  for (const auto& r : runs) {
    Menu(kCmdNewGame);
    Click(4, 6);  // D3 and the answer: the user's own game before the run
    std::remove(dir_.File("ph.txt").c_str());
    InvalidateRecorder repaints;
    Run(r.command, r.stopIn);
    EXPECT_EQ(g_batchMode, 0) << r.what;
    EXPECT_EQ(g_noRedraw, 0) << r.what;
    EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start())) << r.what;
    EXPECT_TRUE(ShowsTheEnginesPosition()) << r.what;
    // The whole form is repainted last, with drawing on.
    EXPECT_TRUE(!repaints.rects.empty() && repaints.rects.back() == View()->rect()) << r.what;
    EXPECT_EQ(E().m_gameRecord.board[0], 0) << r.what;
    EXPECT_EQ(E().m_gameRecord.moves[0], 0) << r.what;
    ExpectTheFormsLimits(1, 6, 6, r.what);
    PlayOnToTheEnd(r.what);
  }
}

// The runs' random margins and window depths are theirs alone: after a run
// the engine answers the user's moves as it did before it. The answers at 57
// empties are those inside the first window's entry margin, where the run
// takes any legal move.
TEST_F(SelfPlayTest, AfterARunTheEngineAnswersTheUsersMovesAsBefore) {
  FixedDepth(2, 6, 6);
  E().m_useBook = 0;     // the moves played go into the book
  FillRandomWeights(5);  // with no weights every move is within any margin
  auto answers = [&] {
    std::vector<std::string> games;
    for (int seed = 1; seed <= 8; ++seed) {
      Menu(kCmdNewGame);
      SeedRandom(seed);
      for (int move = 0; move < 2; ++move) {
        const auto moves = RefBoard::FromEngine().Moves();
        Click(moves[0].first + 1, moves[0].second + 1);
      }
      games.push_back(E().m_gameRecord.moves);
    }
    return games;
  };
  const std::vector<std::string> before = answers();
  EXPECT_EQ(answers(), before) << "again";
  for (const int command :
       {kCmdAutoplayGetPositions, kCmdAutoplayCompareVersions, kCmdAutoplayEndgameEval}) {
    Run(command, 1);
    EXPECT_EQ(answers(), before) << command;
  }
  ClearAllWeights();
}

// The learning run reads records into the board; it ends as New ends, and
// the game plays on from the start.
TEST_F(SelfPlayTest, ImportAutoplayEndsAsNewEndsAndTheGamePlaysOn) {
  FixedDepth(1, 6, 6);
  std::mt19937 rng(67);
  std::string bytes;
  for (int i = 0; i < 20; ++i) bytes += Bytes(RecordOf(RandomGamePosition(rng, 50), 10));
  std::filesystem::create_directory(dir_.File("autoplay"));
  dir_.Write("autoplay/autoplay50_1.dat", bytes);
  Click(4, 6);  // the user's own game before the run
  InvalidateRecorder repaints;
  Menu(kCmdImportAutoplay);
  EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
  EXPECT_TRUE(ShowsTheEnginesPosition());
  EXPECT_TRUE(!repaints.rects.empty() && repaints.rects.back() == View()->rect());
  ExpectTheFormsLimits(1, 6, 6, "Import autoplay");
  PlayOnToTheEnd("Import autoplay");
  ClearAllWeights();
  ForgetLearnedFractions();
  E().m_showProgress = 0;
}

TEST_F(SelfPlayTest, LoadBinChangesNothingForARecordThatIsNoPlayablePosition) {
  FixedDepth(1, 6, 6);
  std::mt19937 rng(61);
  RefBoard twenty;
  do twenty = RandomGamePosition(rng, 20);
  while (twenty.Empties() != 20);
  const AutoplayRecord start = RecordOf(RefBoard::Start(), 30), later = RecordOf(twenty, -8);
  auto with = [](AutoplayRecord rec, int sideAndEmpties) {
    rec.sideAndEmpties = static_cast<uint8_t>(sideAndEmpties);
    return Bytes(rec);
  };
  AutoplayRecord three = start;
  three.rows[0] |= 3;  // A8 holds 3
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"the start's rows with 0 empties", with(start, 0)},
      {"the start's rows with 63 empties", with(start, 63)},
      {"White to move with 1 empty claimed", with(later, 64 + 1)},
      {"one empty more than the rows have", with(later, (twenty.side << 6) + 21)},
      {"one empty fewer than the rows have", with(later, (twenty.side << 6) + 19)},
      {"no disc at all", std::string(kAutoplayRecordSize, '\0')},
      {"side bits 2", with(start, 128 + 60)},
      {"a field of 3", Bytes(three)},
      {"cut short", Bytes(start).substr(0, kAutoplayRecordSize - 1)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    Menu(kCmdNewGame);
    Click(4, 6);
    const RefBoard before = RefBoard::FromEngine();
    int grid[8][8], legal[8][8];
    std::memcpy(grid, E().m_boardGrid, sizeof grid);
    std::memcpy(legal, E().m_legalGrid, sizeof legal);
    const GameRecord record = E().m_gameRecord;
    const std::string lastGame = dir_.Read("lastgame.txt");
    E().m_gameResult = 55;
    dir_.Write("pozicebin.dat", c.bytes);
    InvalidateRecorder repaints;
    Menu(kCmdLoadBin);
    EXPECT_TRUE(EngineHoldsPosition(before)) << c.what;
    EXPECT_EQ(E().m_gameResult, 55) << c.what;
    EXPECT_EQ(std::memcmp(grid, E().m_boardGrid, sizeof grid), 0) << c.what;
    EXPECT_EQ(std::memcmp(legal, E().m_legalGrid, sizeof legal), 0) << c.what;
    EXPECT_EQ(E().m_viewSideToMove, before.side) << c.what;
    EXPECT_STREQ(E().m_gameRecord.board, record.board) << c.what;
    EXPECT_STREQ(E().m_gameRecord.moves, record.moves) << c.what;
    EXPECT_EQ(E().m_gameRecord.startEmpties, record.startEmpties) << c.what;
    EXPECT_EQ(dir_.Read("lastgame.txt"), lastGame) << c.what;
    EXPECT_TRUE(repaints.rects.empty()) << c.what;
    PlayOnToTheEnd(c.what);
  }
}

TEST_F(SelfPlayTest, LoadBinGivesTheRecordsWholePositionAsTheGamesStart) {
  FixedDepth(1, 6, 6);
  std::mt19937 rng(62);
  std::vector<RefBoard> boards;
  for (int e : {55, 40, 27, 14, 7, 2, 0}) boards.push_back(RandomGamePosition(rng, e));
  std::uniform_real_distribution<double> share(0, 1);
  while (boards.size() < 20) {
    const RefBoard b = RandomDiscs(rng, share(rng));
    if (b.Empties() <= 63) boards.push_back(b);
  }
  // Full, and nearly empty: one disc, and three with a move for Black.
  boards.push_back(RandomDiscs(rng, 0));
  RefBoard one;
  one.cell[3][3] = 2;
  one.side = 1;
  boards.push_back(one);
  RefBoard three;
  three.cell[2][3] = three.cell[0][0] = 1;
  three.cell[3][3] = 2;
  boards.push_back(three);
  for (size_t k = 0; k < boards.size(); ++k) {
    const RefBoard& b = boards[k];
    const std::string what = PositionLine(b);
    const int result = static_cast<int>(k * 9 % 64) - 32;
    Menu(kCmdNewGame);
    Click(4, 6);
    dir_.Write("pozicebin.dat", Bytes(RecordOf(b, result)));
    InvalidateRecorder repaints;
    Menu(kCmdLoadBin);
    EXPECT_TRUE(EngineHoldsPosition(b)) << what;
    EXPECT_EQ(E().m_gameResult, result) << what;
    EXPECT_TRUE(ShowsTheEnginesPosition()) << what;
    EXPECT_EQ(View()->Controls().Check(kCtlBlackToMove), 1 - b.side) << what;
    EXPECT_TRUE(!repaints.rects.empty() && repaints.rects.back() == View()->rect()) << what;
    // The running record starts at the loaded board: nothing to take back.
    EXPECT_EQ(std::string(E().m_gameRecord.board), what.substr(0, 64)) << what;
    EXPECT_STREQ(E().m_gameRecord.side, b.side == 1 ? "O" : "X") << what;
    EXPECT_EQ(E().m_gameRecord.moves[0], 0) << what;
    Menu(kCmdGoBack);
    EXPECT_TRUE(EngineHoldsPosition(b)) << what;
    PlayOnToTheEnd(what);
  }
}

TEST_F(SelfPlayTest, LoadBinAfterGoBackLeavesNothingToGoForwardTo) {
  FixedDepth(1, 6, 6);
  auto playFirstHint = [&] {
    const auto moves = RefBoard::FromEngine().Moves();
    Click(moves[0].first + 1, moves[0].second + 1);
  };
  Click(4, 6);  // D3
  playFirstHint();
  const RefBoard saved = RefBoard::FromEngine();
  Menu(kCmdSaveBin);
  // Another game to as many empties, then a move onto a square that holds
  // a disc in the saved position, taken back with the engine's answer.
  int square = -1;
  for (int opening : {64, 35, 53}) {  // F5, C4, E6
    for (int hint = 0; hint < 4 && square == -1; ++hint) {
      Menu(kCmdNewGame);
      Click(opening / 10, opening % 10);
      const auto moves = RefBoard::FromEngine().Moves();
      if (hint >= static_cast<int>(moves.size())) break;
      Click(moves[hint].first + 1, moves[hint].second + 1);
      if (m_cislotahu != saved.Empties()) continue;
      for (const auto& [xm, ym] : RefBoard::FromEngine().Moves())
        if (saved.cell[xm][ym] != 0) square = 8 * xm + ym;
    }
    if (square != -1) break;
  }
  ASSERT_NE(square, -1);
  Click((square >> 3) + 1, (square & 7) + 1);
  Menu(kCmdGoBack);
  Menu(kCmdGoBack);
  ASSERT_EQ(m_cislotahu, saved.Empties());
  Menu(kCmdLoadBin);
  EXPECT_TRUE(EngineHoldsPosition(saved));
  Menu(kCmdGoForward);
  EXPECT_TRUE(EngineHoldsPosition(saved));
  EXPECT_TRUE(ShowsTheEnginesPosition());
  PlayOnToTheEnd("after Go forward");
}

}  // namespace
