// The move driver through the real window: clicks turned into squares, the
// engine's answer, the passes and the game's end with their notices, the
// right-click road, training mode, the clocks and the wait cursor, the
// cursor frames shown, and what input does while the engine thinks, up to
// closing the window mid-search or at a notice.
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <random>

#include "app/kavlindapp.h"
#include "app/kavlindview.h"
#include "app/mainframe.h"
#include "app/platform/eventpump.h"
#include "app/platform/termination.h"
#include "app/platform/waitcursor.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/board.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/stopwatch.h"
#include "tests/app/gamefixture.h"

namespace {

// The "End" notice for a finished board: Black's and White's figures with the
// empty squares credited to the winner.
std::string ResultText(const RefBoard& b) {
  const int black = b.Count(1), white = b.Count(2), empties = b.Empties();
  int diff = black - white;
  if (diff > 0) diff += empties;
  if (diff < 0) diff -= empties;
  char text[64];
  std::snprintf(text, sizeof text, "Result:  %d : %d", (64 + diff) / 2, 64 - (64 + diff) / 2);
  return text;
}

RefBoard Empty(int side) {
  RefBoard b;
  b.side = side;
  return b;
}

// Black to move with one empty square (A8, bottom left); Black's move there
// turns one disc and fills the board at 40 to 24.
RefBoard FullBoardForty() {
  RefBoard b = Empty(0);
  b.cell[1][0] = 2;  // B8
  b.cell[2][0] = 1;  // C8
  b.cell[0][1] = 1;  // A7
  b.cell[1][1] = 1;  // B7
  int white = 24;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      if ((x == 1 && y == 1) || b.cell[x - 1][y - 1]) continue;
      b.cell[x - 1][y - 1] = white-- > 0 ? 2 : 1;
    }
  return b;
}

// Neither side can move: column E empty, the files left of it one colour and
// those right of it the other, with holes that no line crosses.
RefBoard Stalemate(int left, int leftHoles, int right, int rightHoles) {
  RefBoard b = Empty(0);
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      if (x == 5) continue;
      b.cell[x - 1][y - 1] = x < 5 ? left : right;
    }
  for (int i = 0; i < leftHoles; ++i) b.cell[i % 4][7 - i / 4] = 0;
  for (int i = 0; i < rightHoles; ++i) b.cell[7 - i % 3][i / 3] = 0;
  return b;
}

// White's only disc on A1 cornered behind full Black lines; one White disc on
// E5 that Black takes from F5, after which White has no move, and one on E1
// that Black takes later from F1.
RefBoard PassPosition() {
  RefBoard b = Empty(0);
  for (int k = 2; k <= 8; ++k) {
    b.cell[0][k - 1] = 1;  // file A
    b.cell[k - 1][0] = 1;  // bottom row
    b.cell[k - 1][k - 1] = 1;
  }
  for (int x = 2; x <= 4; ++x) b.cell[x - 1][7] = 1;
  b.cell[0][0] = 2;
  b.cell[4][3] = 2;  // E5
  b.cell[4][7] = 2;  // E1
  return b;
}

class MoveDriverTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    FixedDepth(2, 4, 2);
  }
  // The engine searches every move (no answers from the book).
  void BookOff() {
    if (theEngine.m_useBook == 1) Menu(kCmdOpeningBook);
    ASSERT_EQ(theEngine.m_useBook, 0);
  }
  static RefBoard Board() { return RefBoard::FromEngine(); }
  std::vector<RecordedBox>& Boxes() { return messages_.boxes; }
};

TEST_F(MoveDriverTest, LeftClickPlaysAndTheEngineAnswers) {
  RefBoard ref = RefBoard::Start();
  ASSERT_TRUE(ref.IsLegal(5, 3));  // F5
  ref.Play(5, 3);
  Click(6, 4);
  // One legal White answer after Black's F5, and Black to move again.
  bool answered = false;
  for (auto [x, y] : ref.Moves()) {
    RefBoard after = ref;
    after.Play(x, y);
    answered = answered || after == Board();
  }
  EXPECT_TRUE(answered);
  EXPECT_EQ(m_cislotahu, 58);
  EXPECT_EQ(m_naradeB, 0);
  EXPECT_EQ(g_thinking, 0);
  EXPECT_EQ(g_hideHints, 0);
  EXPECT_TRUE(Boxes().empty());
  // The cursor stands on the engine's move.
  EXPECT_EQ(theEngine.m_cursor[0] * 10 + theEngine.m_cursor[1], theEngine.m_selectedMove);
}

TEST_F(MoveDriverTest, RightClickPlaysWithoutAnAnswer) {
  RefBoard ref = RefBoard::Start();
  Click(6, 4, Qt::RightButton);
  ref.Play(5, 3);
  EXPECT_TRUE(Board() == ref);
  EXPECT_EQ(m_naradeB, 1);
  EXPECT_EQ(g_rightClick, 1);
  // White's move by right click too; then Black is to move.
  auto [x, y] = ref.Moves()[0];
  Click(x + 1, y + 1, Qt::RightButton);
  ref.Play(x, y);
  EXPECT_TRUE(Board() == ref);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(MoveDriverTest, RightClickKeepsTheTurnWhenTheOtherSideCannotMove) {
  OpenPosition(PassPosition());
  RefBoard ref = PassPosition();
  ref.Play(5, 3);
  ASSERT_FALSE([&] {
    RefBoard w = ref;
    return w.HasMove();
  }());
  Click(6, 4, Qt::RightButton);
  ref.Pass();
  EXPECT_TRUE(Board() == ref);  // Black again
  EXPECT_EQ(m_naradeB, 0);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(MoveDriverTest, ClicksOnTheMarginsAndOffTheBoard) {
  // Black can play on A4 (row 4 from the bottom), D8 (top row), H4 and D1.
  RefBoard pos = Empty(0);
  pos.cell[1][3] = 2, pos.cell[2][3] = 1;  // B, C on row 4
  pos.cell[6][3] = 2, pos.cell[5][3] = 1;  // G, F on row 4
  pos.cell[3][6] = 2, pos.cell[3][5] = 1;  // D7, D6 (y)
  pos.cell[3][1] = 2, pos.cell[3][2] = 1;  // D2, D3 (y)
  for (auto [x, y] : {std::pair{0, 3}, {7, 3}, {3, 7}, {3, 0}}) ASSERT_TRUE(pos.IsLegal(x, y));
  const int row4 = SquareCentre(1, 4).y(), colD = SquareCentre(4, 1).x();
  struct Case {
    QPoint point;
    int x, y;  // the square played, 0 for none
  } cases[] = {
      {{0, row4}, 1, 4},   {{10, row4}, 1, 4},  {{20, row4}, 1, 4},  {{21, row4}, 1, 4},
      {{404, row4}, 8, 4}, {{405, row4}, 0, 0}, {{420, row4}, 0, 0}, {{colD, 0}, 4, 8},
      {{colD, 17}, 4, 8},  {{colD, 401}, 4, 1}, {{colD, 402}, 0, 0}, {{colD, 417}, 0, 0},
  };
  for (const Case& c : cases) {
    OpenPosition(pos);
    ClickAt(c.point, Qt::RightButton);
    RefBoard expected = pos;
    if (c.x) expected.Play(c.x - 1, c.y - 1);
    RefBoard got = Board();
    got.side = expected.side = 0;  // who moves next is not the point here
    EXPECT_TRUE(got == expected) << c.point.x() << "," << c.point.y();
  }
}

TEST_F(MoveDriverTest, IllegalClicksChangeNothingButEmptyTheList) {
  View()->m_analysisList->addItem("old");
  const RefBoard before = Board();
  Click(1, 1);  // not a legal move
  Click(4, 4);  // occupied
  EXPECT_TRUE(Board() == before);
  EXPECT_EQ(View()->m_analysisList->count(), 0);
  EXPECT_EQ(g_engineClock.m_running, 0);
}

TEST_F(MoveDriverTest, EngineWithoutAMovePassesAndTheCursorStays) {
  OpenPosition(PassPosition());
  Click(6, 4);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Pass");
  EXPECT_EQ(Boxes()[0].caption, "Action");
  RefBoard ref = PassPosition();
  ref.Play(5, 3);
  ref.Pass();
  EXPECT_TRUE(Board() == ref);
  EXPECT_EQ(theEngine.m_cursor[0], 6);
  EXPECT_EQ(theEngine.m_cursor[1], 4);
  // The user moves again; then neither side can move: no second "Pass".
  Click(6, 8);
  ref.Play(5, 7);
  ASSERT_TRUE(ref.GameOver());
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].text, ResultText(ref));
  EXPECT_EQ(Boxes()[1].caption, "End");
}

// The tile rectangle InvalidateSquare marks for square (x, y).
QRect Tile(int x, int y) {
  const int ox = 21 + 48 * (x - 1), oy = 18 + 48 * (8 - y);
  return QRect(QPoint(ox - 1, oy - 1), QPoint(ox + 48, oy + 48));
}

bool Invalidated(const InvalidateRecorder& r, const QRect& tile) {
  for (const QRect& got : r.rects)
    if (got.contains(tile)) return true;
  return false;
}

// Wherever the driver leaves the keyboard cursor, its square is repainted
// after the cursor got there, so its frame shows.
TEST_F(MoveDriverTest, TheCursorFrameIsRepaintedWhereTheDriverLeavesIt) {
  // The engine passes: the cursor goes back to the user's square after the
  // notice, which the repaints before the notice left clean.
  OpenPosition(PassPosition());
  InvalidateRecorder recorder;
  messages_.onShow = [&](const RecordedBox&) { recorder.rects.clear(); };
  Click(6, 4);
  ASSERT_EQ(Boxes().size(), 1u);
  ASSERT_EQ(theEngine.m_cursor[0], 6);
  ASSERT_EQ(theEngine.m_cursor[1], 4);
  EXPECT_TRUE(Invalidated(recorder, Tile(6, 4)));
  messages_.onShow = nullptr;

  // Training mode: the cursor moves to the analysed best move, a square no
  // move changed.
  Menu(kCmdNewGame);
  ClickControl(kCtlTrainingMode);
  recorder.rects.clear();
  Click(6, 4);
  const int x = theEngine.m_cursor[0], y = theEngine.m_cursor[1];
  ASSERT_EQ(theEngine.m_selectedMove, 10 * x + y);
  ASSERT_EQ(RefBoard::FromEngine().cell[x - 1][y - 1], 0);
  EXPECT_TRUE(Invalidated(recorder, Tile(x, y)));
}

// The squares (as 10 x + y) whose cursor frame the window shows now: its
// pixels as painted, partial repaints and all.
std::vector<int> ShownFrames(QWidget* frame, QWidget* view) {
  QCoreApplication::processEvents();
  const QImage shown = QGuiApplication::primaryScreen()->grabWindow(frame->winId()).toImage();
  const QPoint at = view->mapTo(frame, QPoint(0, 0));
  std::vector<int> frames;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const int ox = at.x() + 21 + 48 * (x - 1), oy = at.y() + 18 + 48 * (8 - y);
      bool black = true;
      for (int i = 2; i <= 46; ++i)
        for (const auto& [px, py] : {std::pair{i, 2}, {i, 46}, {2, i}, {46, i}})
          black = black && Rgb(shown, ox + px, oy + py) == 0;
      if (black) frames.push_back(10 * x + y);
    }
  return frames;
}

// One cursor frame shows, on the cursor's square: after the engine's pass
// (the board is painted while the notice is up, the cursor then on the
// snapshot's square) and after "Import books" (a new game under the old
// picture), also once the cursor moves on.
TEST_F(MoveDriverTest, OneCursorFrameShowsOnTheCursorsSquare) {
  auto cursor = [] { return std::vector<int>{10 * theEngine.m_cursor[0] + theEngine.m_cursor[1]}; };
  OpenPosition(PassPosition());
  messages_.onShow = [](const RecordedBox&) { QCoreApplication::processEvents(); };
  Click(6, 4);
  messages_.onShow = nullptr;
  ASSERT_EQ(Boxes().size(), 1u);
  ASSERT_EQ(cursor(), std::vector<int>{64});
  EXPECT_EQ(ShownFrames(Frame(), View()), cursor()) << "after the engine's pass";

  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  EXPECT_EQ(ShownFrames(Frame(), View()), std::vector<int>{66});
  ScratchDir out;  // the import's book files
  {
    ChdirGuard cd(out.path());
    ASSERT_TRUE(Frame()->Commands().Execute(kCmdImportBooks));
  }
  EXPECT_EQ(ShownFrames(Frame(), View()), cursor()) << "after Import books";
  Key(Qt::Key_Up);
  EXPECT_EQ(ShownFrames(Frame(), View()), cursor()) << "a cursor step after Import books";
}

// A search, then an answer that searched nothing: the node and speed panes
// show the second one's own (empty) count, not the first one's divided by a
// tiny time.
TEST_F(MoveDriverTest, AnAnswerWithoutASearchShowsItsOwnCounts) {
  BookOff();
  FixedDepth(6, 4, 2);
  Click(6, 4);
  ASSERT_GT(theEngine.m_nodesAtLastCheck, 1000);
  auto pane = [&](int i) { return Frame()->StatusBar()->PaneText(i).toStdString(); };
  const std::string speed = pane(4);
  // White's only move, F5, with many empty squares left.
  OpenPosition(MustPassPosition());
  Key(Qt::Key_F5);
  ASSERT_EQ(theEngine.m_nodesAtLastCheck, 0);
  EXPECT_EQ(pane(2), "0 n");
  // An answer too quick to measure keeps the speed shown; otherwise none.
  EXPECT_TRUE(pane(4) == speed || pane(4) == "0 kn/s") << pane(4);
}

TEST_F(MoveDriverTest, UserWithoutAMoveMustPassAndTheEngineMovesAgain) {
  RefBoard ref = MustPassPosition();
  ASSERT_EQ(ref.Moves().size(), 1u);
  OpenPosition(ref);
  std::vector<RefBoard> shown;
  std::vector<int> hidden;
  messages_.onShow = [&](const RecordedBox&) {
    shown.push_back(Board());
    hidden.push_back(g_hideHints);
  };
  Key(Qt::Key_F5);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text, "You must pass");
  EXPECT_EQ(Boxes()[0].caption, "Action");
  // Up while the engine's move stands and the user has none; no dots.
  ref.Play(5, 3);
  RefBoard userTurn = ref;
  userTurn.Pass();
  EXPECT_FALSE(ref.HasMove());
  EXPECT_TRUE(shown[0] == userTurn);
  EXPECT_EQ(hidden[0], 1);
  // The engine moved again and the game ended.
  ref.Pass();
  ref.Play(7, 3);
  EXPECT_EQ(Boxes()[1].text, ResultText(ref));
  EXPECT_EQ(Boxes()[1].caption, "End");
  EXPECT_EQ(g_hideHints, 0);
}

// A close request at a notice ends the driver there: a notice that is up
// ends as its OK would, none is shown once the request waits, the driver
// plays nothing more, and the window closes from the event loop.
TEST_F(MoveDriverTest, AClosingRequestAtANoticeEndsTheDriver) {
  struct Case {
    const char* name;
    RefBoard board;
    bool whileUp;  // the request comes while the notice is up, else just before it
    std::vector<std::string> shown;
    RefBoard left;
  };
  RefBoard mustPass = MustPassPosition();
  mustPass.Play(5, 3);  // the engine's F5; the user cannot answer
  mustPass.Pass();
  RefBoard pass = PassPosition();
  pass.Play(5, 3);  // the user's F5; the engine cannot answer
  pass.Pass();
  const Case cases[] = {
      {"You must pass, while up", MustPassPosition(), true, {"You must pass"}, mustPass},
      {"Pass, while up", PassPosition(), true, {"Pass"}, pass},
      {"Pass, just before", PassPosition(), false, {}, pass},
  };
  for (const Case& c : cases) {
    if (&c != cases) {
      // The last case closed the window; another one starts.
      theApp.ExitInstance();
      ASSERT_TRUE(Start()) << c.name;
      FixedDepth(2, 4, 2);
    }
    OpenPosition(c.board);
    Boxes().clear();
    messages_.onShow = [&](const RecordedBox&) {
      if (c.whileUp) Frame()->close();
    };
    {
      // The pump after the user's disc, before the engine starts.
      PumpSpy spy([&](int call) {
        if (!c.whileUp && call == 0) Frame()->close();
      });
      if (c.board.side == 0)
        Click(6, 4);
      else
        Key(Qt::Key_F5);
    }
    messages_.onShow = nullptr;
    std::vector<std::string> shown;
    for (const RecordedBox& box : Boxes()) {
      shown.push_back(box.text);
      EXPECT_TRUE(box.dismissed) << c.name << ": " << box.text;
    }
    EXPECT_EQ(shown, c.shown) << c.name;
    EXPECT_TRUE(Board() == c.left) << c.name;
    EXPECT_TRUE(Frame()->isVisible()) << c.name;
    QCoreApplication::processEvents();
    EXPECT_FALSE(Frame()->isVisible()) << c.name;
  }
}

// The same with the real, modal notice and a termination request (SIGTERM)
// handled as the program handles it: the notice ends without anyone pressing
// OK, the driver returns, and the window closes.
TEST_F(MoveDriverTest, ATerminationRequestEndsTheNoticeThatIsUp) {
  ASSERT_TRUE(platform::HandleTerminationRequests([] {
    if (g_pMainFrame) g_pMainFrame->close();
  }));
  OpenPosition(MustPassPosition());
  platform::SetMessageBoxService(nullptr);
  // Watches the boxes: the request when the first is up; a box still up a
  // second later is ended by hand (and counted), so that a faulty driver
  // cannot hang the test.
  QWidget* current = nullptr;
  int boxes = 0, ticks = 0, endedByHand = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      current = nullptr;
      return;
    }
    if (box != current) {
      current = box;
      ticks = 0;
      if (boxes++ == 0) std::raise(SIGTERM);
    } else if (++ticks == 50) {
      ++endedByHand;
      current = nullptr;
      box->button(QMessageBox::Ok)->click();
    }
  });
  watch.start(20);
  Key(Qt::Key_F5);
  watch.stop();
  platform::SetMessageBoxService(&messages_);
  std::signal(SIGTERM, SIG_DFL);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(endedByHand, 0);
  RefBoard left = MustPassPosition();
  left.Play(5, 3);
  left.Pass();
  EXPECT_TRUE(Board() == left);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Frame()->isVisible());
}

TEST_F(MoveDriverTest, EndNoticeCreditsTheEmptiesToTheWinner) {
  struct Case {
    RefBoard board;
    bool click;  // the last move is the user's; otherwise F5 finds no move
    const char* text;
  } cases[] = {
      {FullBoardForty(), true, "Result:  40 : 24"},
      {Stalemate(1, 2, 2, 4), false, "Result:  44 : 20"},
      {Stalemate(2, 2, 1, 4), false, "Result:  20 : 44"},
      {Stalemate(1, 8, 2, 0), false, "Result:  32 : 32"},
  };
  FakeClock clock;
  for (const Case& c : cases) {
    Boxes().clear();
    RefBoard b = c.board;
    if (c.click) {
      ASSERT_EQ(b.Moves().size(), 1u);
      b.Play(0, 0);
    }
    ASSERT_TRUE(b.GameOver()) << c.text;
    ASSERT_EQ(ResultText(b), c.text);
    OpenPosition(c.board);
    if (c.click)
      Click(1, 1);
    else
      Menu(kCmdActivateThinking);
    ASSERT_EQ(Boxes().size(), 1u) << c.text;
    EXPECT_EQ(Boxes()[0].text, c.text);
    EXPECT_EQ(Boxes()[0].caption, "End");
    EXPECT_EQ(m_naradeB, 0);
    // Both game clocks stand still after the end.
    const double engine = g_engineClock.Elapsed(), player = g_playerClock.Elapsed();
    FakeClock::Advance(10);
    EXPECT_EQ(g_engineClock.Elapsed(), engine);
    EXPECT_EQ(g_playerClock.Elapsed(), player);
    // A click now finds no move and changes nothing.
    const RefBoard end = Board();
    Click(5, 5);
    EXPECT_TRUE(Board() == end);
    EXPECT_EQ(Boxes().size(), 1u);
  }
}

TEST_F(MoveDriverTest, BatchAndKurnikModesShowNoNotices) {
  // The screen link's flag alone would let the timer start its poll.
  View()->KillTimer(1);
  for (int* mode : {&g_batchMode, &g_kurnikMode}) {
    OpenPosition(PassPosition());
    *mode = 1;
    Click(6, 4);
    Click(6, 8);
    *mode = 0;
    EXPECT_TRUE(Boxes().empty());
    RefBoard ref = PassPosition();
    ref.Play(5, 3);
    ref.Pass();  // made without a word
    ref.Play(5, 7);
    ref.side = 0;
    EXPECT_TRUE(Board() == ref);
  }
}

TEST_F(MoveDriverTest, SearchRunsWithTheClocksAndTheWaitCursorInStep) {
  FakeClock clock;
  FakeClock::Advance(100);
  BookOff();
  Menu(kCmdNewGame);
  FixedDepth(2, 4, 2);
  theEngine.m_checkInterval = 1;  // pump often
  struct Seen {
    double engine, player, move;
    bool waitCursor;
    int busy, thinking;
  };
  std::vector<Seen> seen;
  double engineBefore = 0;
  {
    PumpSpy spy([&](int call) {
      if (call == 0) {
        // The 50 ms pump after the user's disc: the engine has not started.
        EXPECT_EQ(g_thinking, 0);
        return;
      }
      FakeClock::Advance(1);
      seen.push_back({g_engineClock.Elapsed(), g_playerClock.Elapsed(), g_moveClock.Elapsed(),
                      platform::WaitCursorShown(), g_busyCursor, g_thinking});
    });
    engineBefore = g_engineClock.Elapsed();
    Click(6, 4);
    ASSERT_GE(spy.calls(), 2);
  }
  ASSERT_FALSE(seen.empty());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_TRUE(seen[i].waitCursor);
    EXPECT_EQ(seen[i].busy, 1);
    EXPECT_EQ(seen[i].thinking, 1);
    EXPECT_EQ(seen[i].player, 0);  // the player's clock stands
    EXPECT_EQ(seen[i].engine, engineBefore + static_cast<double>(i + 1));
  }
  EXPECT_FALSE(platform::WaitCursorShown());
  EXPECT_EQ(g_busyCursor, 0);
  // Afterwards the player's clock runs and the engine's stands.
  const double engine = g_engineClock.Elapsed(), player = g_playerClock.Elapsed(),
               move = g_moveClock.Elapsed();
  FakeClock::Advance(5);
  EXPECT_EQ(g_engineClock.Elapsed(), engine);
  EXPECT_EQ(g_moveClock.Elapsed(), move);
  EXPECT_EQ(g_playerClock.Elapsed(), player + 5);
  EXPECT_EQ(move, static_cast<double>(seen.size()));
}

// Plays random legal moves for the user by clicking until the game ends, and
// checks every notice against the board it was shown over.
TEST_F(MoveDriverTest, WholeGamesThroughClicksGiveTheRightNotices) {
  std::mt19937 rng(5);
  for (int game = 0; game < 3; ++game) {
    Menu(kCmdNewGame);
    Boxes().clear();
    int mustPass = 0, passes = 0, ends = 0;
    messages_.onShow = [&](const RecordedBox& box) {
      const RefBoard b = Board();
      RefBoard other = b;
      other.Pass();
      if (box.text == "You must pass") {
        // The engine to move and able to; the user unable.
        ++mustPass;
        EXPECT_EQ(b.side, 1);
        EXPECT_TRUE(b.HasMove());
        EXPECT_FALSE(other.HasMove());
      } else if (box.text == "Pass") {
        ++passes;
        EXPECT_EQ(b.side, 0);
        EXPECT_TRUE(b.HasMove());
        EXPECT_FALSE(other.HasMove());
      } else {
        ++ends;
        EXPECT_EQ(box.caption, "End");
        EXPECT_TRUE(b.GameOver());
        EXPECT_EQ(box.text, ResultText(b));
      }
    };
    for (int turn = 0; turn < 64 && ends == 0; ++turn) {
      const RefBoard before = Board();
      ASSERT_EQ(before.side, 0);
      ASSERT_TRUE(before.HasMove()) << "the user's turn without a move";
      const auto moves = before.Moves();
      const auto [x, y] = moves[rng() % moves.size()];
      const int mustPassBefore = mustPass, passesBefore = passes;
      Click(x + 1, y + 1);
      // Engine moves in this call: one more than the "You must pass"
      // notices, or none with a "Pass".
      const int engineMoves = (before.Empties() - 1) - Board().Empties();
      if (engineMoves == 0 && ends == 0) {
        EXPECT_EQ(passes - passesBefore, 1);
      }
      if (engineMoves > 0) {
        EXPECT_EQ(mustPass - mustPassBefore, engineMoves - 1);
      }
    }
    EXPECT_EQ(ends, 1) << game;
    messages_.onShow = nullptr;
  }
}

TEST_F(MoveDriverTest, RepaintCoversTheChangedSquaresTheHintsAndTheOldCursor) {
  InvalidateRecorder recorder;
  Click(6, 4, Qt::RightButton);
  auto tile = [](int code) {
    const int x = code / 10, y = code % 10;
    const int ox = 21 + 48 * (x - 1), oy = 18 + 48 * (8 - y);
    return QRect(QPoint(ox - 1, oy - 1), QPoint(ox + 48, oy + 48));
  };
  auto has = [&](const QRect& r) {
    for (const QRect& got : recorder.rects)
      if (got == r) return true;
    return false;
  };
  for (int code : {64, 54}) EXPECT_TRUE(has(tile(code))) << code;  // F5 placed, E5 turned
  EXPECT_TRUE(has(tile(44)));                                      // the cursor's old square
  // The dot boxes of White's moves now legal.
  for (int i = 0; i < theEngine.m_hintCount; ++i) {
    const int code = theEngine.m_hintMoves[i], x = code / 10, y = code % 10;
    EXPECT_TRUE(has(QRect(QPoint(21 + 48 * (x - 1) + 20, 18 + 48 * (8 - y) + 20),
                          QPoint(21 + 48 * (x - 1) + 27, 18 + 48 * (8 - y) + 27))))
        << code;
  }
}

TEST_F(MoveDriverTest, TrainingModeAnalysesWithoutPlaying) {
  ClickControl(kCtlTrainingMode);
  ASSERT_EQ(g_trainingMode, 1);
  RefBoard ref = RefBoard::Start();
  Click(6, 4);
  ref.Play(5, 3);
  EXPECT_TRUE(Board() == ref);  // no engine move; White to move
  QListWidget* list = View()->m_analysisList;
  ASSERT_EQ(list->count(), static_cast<int>(ref.Moves().size()));
  // The list holds White's moves, best first.
  int last = 1 << 30;
  for (int i = 0; i < list->count(); ++i) {
    const std::string line = list->item(i)->text().toStdString();
    int x = line[0] - 'A', y = '8' - line[1], value = 0;
    ASSERT_EQ(std::sscanf(line.c_str() + 2, ":  %d", &value), 1) << line;
    EXPECT_TRUE(ref.IsLegal(x, y)) << line;
    EXPECT_LE(value, last);
    last = value;
  }
  // The next click plays White's move.
  const auto [x, y] = ref.Moves()[0];
  Click(x + 1, y + 1);
  ref.Play(x, y);
  EXPECT_TRUE(Board() == ref);
}

class SearchTest : public MoveDriverTest {
 protected:
  void SetUp() override {
    MoveDriverTest::SetUp();
    BookOff();
    FixedDepth(6, 4, 2);
    theEngine.m_checkInterval = 50;  // a search that pumps many times
  }
};

TEST_F(SearchTest, InputDuringASearchDoesNothing) {
  RefBoard afterUser = RefBoard::Start();
  afterUser.Play(5, 3);
  std::vector<std::string> nodePanes;
  int checks = 0;
  {
    PumpSpy spy([&](int call) {
      if (g_thinking == 0) return;
      nodePanes.push_back(Frame()->StatusBar()->PaneText(2).toStdString());
      if (call == 2) {
        // The board, keys and game commands: nothing reaches the engine.
        const auto [x, y] = afterUser.Moves()[0];
        PostClick(x + 1, y + 1);
        PostClick(x + 1, y + 1, Qt::RightButton);
        PostKey(Qt::Key_B, Qt::ControlModifier);
        PostKey(Qt::Key_F5);
        PostKey(Qt::Key_F8);
        PostKey(Qt::Key_Left);
        PostKey(Qt::Key_Return);
        Menu(kCmdNewGame);
        Menu(kCmdGoBack);
        Menu(kCmdActivateThinking);
        Menu(kCmdSetupPosition);
        View()->HandleMove(x, y, 0);
      }
      if (call == 3) {
        // The board shown is the one after the user's move (the search
        // itself makes and takes back moves on the engine's board).
        for (int x = 0; x < 8; ++x)
          for (int y = 0; y < 8; ++y)
            EXPECT_EQ(theEngine.m_boardGrid[x][y], afterUser.cell[x][y]) << x << y;
        EXPECT_EQ(theEngine.m_stop, 0);  // F8 did not act
        EXPECT_EQ(g_setupMode, 0);
        // The toolbar shows the search.
        platform::CommandRouter& c = Frame()->Commands();
        for (int id : {kCmdNewGame, kCmdOpenGame, kCmdSaveGame, kCmdGoBack, kCmdGoForward,
                       kCmdActivateThinking})
          EXPECT_FALSE(c.Item(id, platform::CommandPlace::kToolBar)->isEnabled()) << id;
        EXPECT_TRUE(c.Item(kCmdBreakThinking, platform::CommandPlace::kToolBar)->isEnabled());
        EXPECT_TRUE(c.Item(kCmdPause, platform::CommandPlace::kToolBar)->isEnabled());
        ++checks;
      }
    });
    Click(6, 4);
    ASSERT_GT(spy.calls(), 4);
  }
  EXPECT_EQ(checks, 1);
  // Exactly one engine answer to the one user move.
  EXPECT_EQ(m_cislotahu, 58);
  EXPECT_EQ(m_naradeB, 0);
  // The node pane moved on during the search.
  ASSERT_GE(nodePanes.size(), 3u);
  EXPECT_NE(nodePanes.front(), nodePanes.back());
  // After the search the board takes clicks again.
  RefBoard now = Board();
  const auto [x, y] = now.Moves()[0];
  Click(x + 1, y + 1, Qt::RightButton);
  now.Play(x, y);
  EXPECT_TRUE(Board() == now);
}

// The pump that paints the user's disc before the engine thinks belongs to
// the move too: the board, the game commands and set-up do nothing there.
TEST_F(SearchTest, InputBetweenTheUsersMoveAndTheSearchDoesNothing) {
  RefBoard afterUser = RefBoard::Start();
  afterUser.Play(5, 3);
  bool tried = false;
  {
    PumpSpy spy([&](int) {
      if (g_thinking == 1 || tried) return;
      tried = true;
      const auto [x, y] = afterUser.Moves()[0];
      Click(x + 1, y + 1);
      Click(x + 1, y + 1, Qt::RightButton);
      Menu(kCmdNewGame);
      Menu(kCmdGoBack);
      Menu(kCmdOpenGame);
      Menu(kCmdActivateThinking);
      Menu(kCmdSetupPosition);
      EXPECT_TRUE(Board() == afterUser);
    });
    Click(6, 4);
  }
  EXPECT_TRUE(tried);
  EXPECT_TRUE(files_.requests.empty());
  EXPECT_EQ(g_setupMode, 0);
  // Exactly one engine answer to the one user move.
  EXPECT_EQ(m_cislotahu, 58);
  EXPECT_EQ(m_naradeB, 0);
}

TEST_F(SearchTest, BreakThinkingEndsTheSearchAndTheAnswerIsPlayed) {
  int calls = 0;
  {
    PumpSpy spy([&](int call) {
      if (g_thinking == 1 && call == 3) Button(kCmdBreakThinking);
      calls = call;
    });
    Click(6, 4);
  }
  EXPECT_EQ(theEngine.m_stop, 1);
  EXPECT_EQ(View()->m_stopBatch, 1);
  EXPECT_LE(calls, 5);  // stopped at the next poll
  EXPECT_EQ(m_cislotahu, 58);
  EXPECT_EQ(m_naradeB, 0);
}

// With "Quickest wipeout" every answer is an endgame search from the first
// move on; Break thinking during its midgame estimate ends the whole search.
TEST_F(SearchTest, BreakThinkingDuringTheEstimateEndsTheWholeSearch) {
  ClickControl(kCtlQuickestWipeout);
  ASSERT_EQ(theEngine.m_quickestWipeout, 1);
  int breakAt = -1, pumpsAfter = 0, passPolls = 0;
  {
    PumpSpy spy([&](int call) {
      if (g_thinking == 0) return;
      const CLogika& e = theEngine;
      if (breakAt >= 0) {
        ++pumpsAfter;
        // Passes that run anyway are broken off too, so the search ends.
        if (e.m_endgameMode == 1 && passPolls++ == 0) Button(kCmdBreakThinking);
        return;
      }
      if (call >= 3 && e.m_pocetpozic > 0 && e.m_endgameSearch == 1 && e.m_endgameMode == 0) {
        Button(kCmdBreakThinking);
        breakAt = call;
      }
    });
    Click(6, 4);
  }
  ASSERT_GE(breakAt, 0);
  EXPECT_EQ(pumpsAfter, 0);
  EXPECT_EQ(passPolls, 0);
  EXPECT_EQ(theEngine.m_stop, 1);
  EXPECT_EQ(theEngine.m_endgameSearch, 0);  // nothing taken as solved
  // The move found so far was played.
  EXPECT_EQ(m_cislotahu, 58);
  EXPECT_EQ(m_naradeB, 0);
}

TEST_F(SearchTest, PauseHoldsTheSearchAndItsClocksUntilPressedAgain) {
  FakeClock clock;
  FakeClock::Advance(1000);
  Menu(kCmdNewGame);
  FixedDepth(6, 4, 2);
  theEngine.m_checkInterval = 50;
  double engineAtPause = 0, moveAtPause = 0;
  int pausedCalls = 0, releasedAt = -1;
  {
    PumpSpy spy([&](int call) {
      if (g_thinking == 0) return;
      FakeClock::Advance(1);
      if (call == 2) {
        Button(kCmdPause);
        EXPECT_EQ(g_paused, 1);
        engineAtPause = g_engineClock.Elapsed();
        moveAtPause = g_moveClock.Elapsed();
        return;
      }
      if (g_paused == 1) {
        // Held: the engine's and the move clock stand, the player's too.
        EXPECT_EQ(g_engineClock.Elapsed(), engineAtPause);
        EXPECT_EQ(g_moveClock.Elapsed(), moveAtPause);
        EXPECT_EQ(g_playerClock.Elapsed(), 0);
        if (++pausedCalls == 5) {
          Button(kCmdPause);
          releasedAt = call;
          EXPECT_EQ(g_paused, 0);
        }
      } else if (releasedAt >= 0 && call == releasedAt + 1) {
        // Both run on from where they stood.
        EXPECT_EQ(g_engineClock.Elapsed(), engineAtPause + 1);
        EXPECT_EQ(g_moveClock.Elapsed(), moveAtPause + 1);
        EXPECT_EQ(g_playerClock.Elapsed(), 0);
      }
    });
    Click(6, 4);
  }
  EXPECT_EQ(pausedCalls, 5);
  EXPECT_GE(releasedAt, 0);
  EXPECT_EQ(g_paused, 0);
  EXPECT_EQ(m_cislotahu, 58);
}

// A Pause chosen before the search (in the pump that paints the user's disc)
// holds the search's clocks as they start: they stand while the search
// waits, the user's too, and only they run on when released.
TEST_F(SearchTest, APauseBeforeTheSearchHoldsTheSearchsClocks) {
  FakeClock clock;
  FakeClock::Advance(1000);
  Menu(kCmdNewGame);
  FixedDepth(6, 4, 2);
  theEngine.m_checkInterval = 50;
  const double engineBefore = g_engineClock.Elapsed();
  int heldPumps = 0;
  {
    PumpSpy spy([&](int call) {
      FakeClock::Advance(1);
      if (call == 0) {
        ASSERT_EQ(g_thinking, 0);
        Button(kCmdPause);
      }
      // The user's clock stands throughout the search.
      if (g_thinking == 1) {
        EXPECT_EQ(g_playerClock.m_running, 0);
      }
      if (g_paused == 0) return;
      EXPECT_EQ(g_engineClock.Elapsed(), engineBefore);
      EXPECT_EQ(g_moveClock.m_running, 0);
      if (++heldPumps == 5) Button(kCmdPause);
    });
    Click(6, 4);
  }
  EXPECT_EQ(heldPumps, 5);
  EXPECT_EQ(g_paused, 0);
  EXPECT_EQ(m_cislotahu, 58);
  // Released, the search's clocks ran; now the user's runs.
  EXPECT_GT(g_engineClock.Elapsed(), engineBefore);
  EXPECT_EQ(g_engineClock.m_running, 0);
  EXPECT_EQ(g_playerClock.m_running, 1);
}

TEST_F(SearchTest, ClosingTheWindowStopsTheSearchThenCloses) {
  bool visibleInSearch = false;
  {
    PumpSpy spy([&](int call) {
      if (g_thinking == 1 && call == 2) {
        g_paused = 1;  // a paused search ends too
        Frame()->close();
        visibleInSearch = Frame()->isVisible();
        EXPECT_EQ(theEngine.m_stop, 1);
        EXPECT_EQ(View()->m_stopBatch, 1);
        EXPECT_EQ(g_paused, 0);
      }
    });
    Click(6, 4);
  }
  EXPECT_TRUE(visibleInSearch);
  // The engine's answer was played; the window is still there until the
  // event loop has the request.
  EXPECT_EQ(m_cislotahu, 58);
  EXPECT_TRUE(Frame()->isVisible());
  QCoreApplication::processEvents();
  EXPECT_FALSE(Frame()->isVisible());
}

// A close request during the endgame driver is the user's stop: the driver
// ends in the stage it came in, whether the frame took the request during
// the estimate or the passes, or the request was already waiting when the
// search began (Think clears the last stop; the pump raises it again). Each
// request comes after the window's pump has run: one that the pump delivers
// is raised again by the same pump, which would hide a handler that does not
// stop the search itself.
TEST_F(SearchTest, AClosingRequestEndsTheEndgameDriverInItsStage) {
  struct Case {
    const char* stage;
    bool (*when)();  // the pump the request comes at
    bool inPasses;
  } cases[] = {
      // The pump after the user's disc, before the engine starts.
      {"waiting when the search begins", [] { return g_thinking == 0; }, false},
      {"the estimate",
       [] {
         const CLogika& e = theEngine;
         return g_thinking == 1 && e.m_pocetpozic > 0 && e.m_endgameSearch == 1 &&
                e.m_endgameMode == 0;
       },
       false},
      {"the passes",
       [] { return g_thinking == 1 && theEngine.m_pocetpozic > 0 && theEngine.m_endgameMode == 1; },
       true},
  };
  // An exact solve at 17 empties for the engine, with more than one answer
  // (a single one is played without a search).
  std::mt19937 rng(31);
  RefBoard start;
  for (;;) {
    start = RandomGamePosition(rng, 18);
    if (start.Empties() != 18 || !start.HasMove()) continue;
    RefBoard after = start;
    after.Play(start.Moves()[0].first, start.Moves()[0].second);
    if (after.Moves().size() >= 2) break;
  }
  for (const Case& c : cases) {
    if (&c != cases) {
      // The last case closed the window; another one starts.
      theApp.ExitInstance();
      ASSERT_TRUE(Start()) << c.stage;
      ASSERT_EQ(theEngine.m_useBook, 0);
    }
    FixedDepth(4, 20, 18);
    OpenPosition(start);
    theEngine.m_checkInterval = 50;
    bool closed = false;
    int pollsAfter = 0, levelAtClose = -1;
    uint64_t nodesAtClose = 0;
    {
      PumpSpy spy(
          [&](int) {
            const CLogika& e = theEngine;
            if (closed) {
              if (g_thinking == 1 && e.m_pocetpozic > 0) ++pollsAfter;
              return;
            }
            if (!c.when()) return;
            Frame()->close();
            closed = true;
            levelAtClose = e.m_selectivity;
            nodesAtClose = g_thinking == 1 ? e.m_pocetpozic : 0;
          },
          PumpSpy::kAfterPump);
      const auto [x, y] = start.Moves()[0];
      Click(x + 1, y + 1);
    }
    ASSERT_TRUE(closed) << c.stage;
    const CLogika& e = theEngine;
    EXPECT_EQ(pollsAfter, 0) << c.stage << ", " << e.m_pocetpozic - nodesAtClose
                             << " nodes after the close";
    EXPECT_EQ(e.m_endgameMode, c.inPasses ? 1 : 0) << c.stage << ": passes after the close";
    if (c.inPasses) {
      EXPECT_EQ(e.m_selectivity, levelAtClose) << c.stage << ": a further pass";
    }
    EXPECT_EQ(e.m_endgameSearch, 0) << c.stage << ": a stopped solve proves nothing";
    // The engine's answer was played, and the window closes from the event
    // loop.
    EXPECT_EQ(m_cislotahu, 16) << c.stage;
    EXPECT_TRUE(Boxes().empty()) << c.stage;
    EXPECT_TRUE(Frame()->isVisible()) << c.stage;
    QCoreApplication::processEvents();
    EXPECT_FALSE(Frame()->isVisible()) << c.stage;
  }
}

TEST_F(SearchTest, ClosingBetweenSearchesClosesAtOnce) {
  Frame()->close();
  EXPECT_FALSE(Frame()->isVisible());
}

TEST_F(SearchTest, ScreenshotDuringASearch) {
  {
    PumpSpy spy([&](int call) {
      if (g_thinking == 1 && call == 6) {
        View()->OnTimer(1);
        SaveScreenshot(Frame()->grab().toImage(), "during-search.png");
      }
    });
    Click(6, 4);
    Click(theEngine.m_hintMoves[0] / 10, theEngine.m_hintMoves[0] % 10);
  }
}

TEST_F(MoveDriverTest, ScreenshotAtTheGamesEnd) {
  std::mt19937 rng(8);
  auto ended = [&] {
    for (const RecordedBox& box : Boxes())
      if (box.caption == "End") return true;
    return false;
  };
  for (int turn = 0; turn < 64 && !ended(); ++turn) {
    const auto moves = Board().Moves();
    ASSERT_FALSE(moves.empty());
    const auto [x, y] = moves[rng() % moves.size()];
    Click(x + 1, y + 1);
  }
  ASSERT_TRUE(ended());
  EXPECT_EQ(Boxes().back().caption, "End");
  View()->OnTimer(1);
  View()->InvalidateAll();
  platform::RunIdlePass();
  QCoreApplication::processEvents();
  SaveScreenshot(Frame()->grab().toImage(), "game-end.png");
}

}  // namespace
