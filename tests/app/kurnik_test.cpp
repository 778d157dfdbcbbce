// The screen link under the offscreen platform: its boxes' handlers, the
// capture on a recording fake screen (exact pixels, file bytes, both scales),
// the poll's move-driver road (no notices, no second think after the user's
// pass, no move), the busy guard against ticks during its own think, its
// rest while the set-up panel is open or the capture file cannot be
// written, a capture file written in place, the timer that drives it, and
// the real screen service where the session has no screen to read. The
// capture of a painted board on a real X server is in kurnik_screen_test.cpp.
#include <unistd.h>

#include <QCheckBox>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "app/kavlindview.h"
#include "app/kurnik.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/board.h"
#include "engine/logika.h"
#include "tests/app/kurnikfixture.h"

namespace {

const QSize kScreen(640, 660);

// The only move of `board` (which must have exactly one).
std::pair<int, int> OnlyMove(const RefBoard& board) {
  const auto moves = board.Moves();
  EXPECT_EQ(moves.size(), 1u);
  return moves.empty() ? std::pair<int, int>{-1, -1} : moves[0];
}

class KurnikLinkTest : public KurnikTest {
 protected:
  // Shows `board` on the fake screen and sets the link's boxes for it.
  void Show(const RefBoard& board, const LinkScale& s) {
    screen_.picture = ServiceBoardImage(board, s, kScreen, 0x123456);
    SetLinkBox(s.boxState);
    SetSideBox(board.side == 0 ? 1 : 0);
  }
  // Polls `board` while the capture file cannot be written (files no longer
  // than `room` bytes, when not 0): the poll ends at the capture, nothing
  // loaded, no think, no pointer, no notice, the capture not handled. Then
  // `clear` makes the file writable, and the next poll acts on the capture.
  void ExpectCaptureWaitsForItsFile(const RefBoard& board, size_t room,
                                    const std::function<void()>& clear) {
    std::fill(g_kurnikPrevCapture, g_kurnikPrevCapture + 81, 0);
    screen_.reads.clear();
    screen_.pointer.clear();
    Show(board, LinkScales()[0]);
    const RefBoard before = Board();
    const std::string game = theEngine.m_gameRecord.board;
    {
      std::optional<FileSizeLimit> limit;
      if (room) limit.emplace(room);
      View()->KurnikPoll();
    }
    EXPECT_EQ(screen_.reads.size(), 64u);
    EXPECT_TRUE(Board() == before);
    EXPECT_EQ(std::string(theEngine.m_gameRecord.board), game);
    EXPECT_TRUE(screen_.pointer.empty());
    EXPECT_TRUE(
        std::all_of(g_kurnikPrevCapture, g_kurnikPrevCapture + 81, [](int v) { return v == 0; }));
    EXPECT_TRUE(messages_.boxes.empty());

    clear();
    ExpectThePollPlays(board, LinkScales()[0]);
  }
  // A poll acts on the capture of `board`: the file holds it, the engine's
  // move is played on it and the pointer goes to the move.
  void ExpectThePollPlays(const RefBoard& board, const LinkScale& s) {
    View()->KurnikPoll();
    EXPECT_EQ(CaptureFile(), PositionLine(board));
    const int move = theEngine.m_selectedMove;
    RefBoard after = board;
    ASSERT_TRUE(after.IsLegal(move / 10 - 1, move % 10 - 1)) << move;
    after.Play(move / 10 - 1, move % 10 - 1);
    EXPECT_TRUE(Board() == after);
    ASSERT_EQ(screen_.pointer.size(), 1u);
    EXPECT_EQ(screen_.pointer[0], SampledPixel(s, move / 10, move % 10));
  }

  FakeScreen screen_;
};

TEST_F(KurnikLinkTest, BoxesSetModeScaleAndSideAndStayHidden) {
  struct Case {
    int state, mode;
    double scale;
  };
  for (const Case& c : {Case{1, 1, 1.25}, Case{2, 1, 1.0}, Case{0, 0, 1.25}, Case{2, 1, 1.0}}) {
    SetLinkBox(c.state);
    EXPECT_EQ(g_kurnikMode, c.mode) << c.state;
    EXPECT_EQ(g_kurnikScale, c.scale) << c.state;
  }
  for (int black : {1, 0, 1}) {
    SetSideBox(black);
    EXPECT_EQ(g_kurnikSide, black);
  }
  View()->KurnikPoll();
  for (int id : {kCtlKurnik, kCtlKurnikBlack})
    EXPECT_TRUE(View()->Controls().Control(id)->isHidden()) << id;
}

// Every square at both scales and for both sides: the 64 pixels the link
// reads, the capture's elements and geometry, and the file byte for byte.
TEST_F(KurnikLinkTest, CaptureReadsTheSampledPixelsAndWritesThePositionLine) {
  for (const LinkScale& s : LinkScales())
    for (int side : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "scale " << s.scale << " side " << side);
      const RefBoard board = BusyPosition(10 + side, side);
      Show(board, s);
      screen_.reads.clear();
      EXPECT_TRUE(KurnikCaptureBoard());
      EXPECT_EQ(g_kurnikCell, s.cell);
      EXPECT_EQ(g_kurnikX0, s.x0);
      EXPECT_EQ(g_kurnikY0, s.y0);

      std::set<std::pair<int, int>> expected, read;
      for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
          const QPoint p = SampledPixel(s, x, y);
          expected.insert({p.x(), p.y()});
        }
      for (const QPoint& p : screen_.reads) read.insert({p.x(), p.y()});
      EXPECT_EQ(screen_.reads.size(), 64u);
      EXPECT_EQ(read, expected);

      EXPECT_EQ(g_kurnikCapture[0], side == 0 ? 1 : 2);
      for (int i = 1; i < 81; ++i) {
        const int col = i / 9, row = i % 9;
        const bool square = col >= 1 && col <= 8 && row >= 1;
        const int want = square ? board.cell[col - 1][9 - row - 1] : 0;
        EXPECT_EQ(g_kurnikCapture[i], want) << i;
      }
      EXPECT_EQ(CaptureFile(), PositionLine(board));
    }
}

TEST_F(KurnikLinkTest, PollLoadsThinksAndPointsOnceUntilTheCaptureChanges) {
  const LinkScale& s = LinkScales()[0];
  const RefBoard board = BusyPosition(3, 0);
  Show(board, s);
  {
    InvalidateRecorder repaints;
    View()->KurnikPoll();
    EXPECT_NE(std::find(repaints.rects.begin(), repaints.rects.end(), View()->rect()),
              repaints.rects.end());
  }
  EXPECT_EQ(std::string(theEngine.m_gameRecord.board), PositionLine(board).substr(0, 64));
  // The set-up panel's side box follows the captured side.
  EXPECT_EQ(View()->Controls().Check(kCtlBlackToMove), 1);
  const int move = theEngine.m_selectedMove, x = move / 10, y = move % 10;
  ASSERT_TRUE(board.IsLegal(x - 1, y - 1)) << move;
  RefBoard after = board;
  after.Play(x - 1, y - 1);
  EXPECT_TRUE(Board() == after);
  ASSERT_EQ(screen_.pointer.size(), 1u);
  EXPECT_EQ(screen_.pointer[0], SampledPixel(s, x, y));
  EXPECT_TRUE(messages_.boxes.empty());

  // Nothing changed on the screen: no load, no think, no pointer.
  View()->KurnikPoll();
  EXPECT_TRUE(Board() == after);
  EXPECT_EQ(screen_.pointer.size(), 1u);

  // The side box alone: the same squares with White to move.
  SetSideBox(0);
  View()->KurnikPoll();
  RefBoard white = board;
  white.side = 1;
  EXPECT_EQ(CaptureFile(), PositionLine(white));
  EXPECT_EQ(View()->Controls().Check(kCtlBlackToMove), 0);
  const int answer = theEngine.m_selectedMove;
  ASSERT_TRUE(white.IsLegal(answer / 10 - 1, answer % 10 - 1)) << answer;
  white.Play(answer / 10 - 1, answer % 10 - 1);
  EXPECT_TRUE(Board() == white);
  ASSERT_EQ(screen_.pointer.size(), 2u);
  EXPECT_EQ(screen_.pointer[1], SampledPixel(s, answer / 10, answer % 10));
}

TEST_F(KurnikLinkTest, UserPassAfterTheEnginesMoveEndsThePollWithoutASecondThink) {
  const LinkScale& s = LinkScales()[1];
  RefBoard board = MustPassPosition();
  const auto [x, y] = OnlyMove(board);
  Show(board, s);
  View()->KurnikPoll();
  board.Play(x, y);
  ASSERT_FALSE(board.HasMove());  // Black must pass; White could move again
  board.Pass();
  ASSERT_TRUE(board.HasMove());
  EXPECT_TRUE(Board() == board);  // White to move, no second White move
  EXPECT_TRUE(messages_.boxes.empty());
  ASSERT_EQ(screen_.pointer.size(), 1u);
  EXPECT_EQ(screen_.pointer[0], SampledPixel(s, x + 1, y + 1));
}

TEST_F(KurnikLinkTest, NoMoveForTheEnginePutsThePointerBelowTheBoard) {
  for (const LinkScale& s : LinkScales()) {
    RefBoard board = MustPassPosition();
    const auto [x, y] = OnlyMove(board);
    board.Play(x, y);  // Black to move and without a move
    Show(board, s);
    // The same squares at the other scale are no change to the link.
    std::fill(g_kurnikPrevCapture, g_kurnikPrevCapture + 81, 0);
    screen_.pointer.clear();
    View()->KurnikPoll();
    board.Pass();
    EXPECT_TRUE(Board() == board);
    EXPECT_TRUE(messages_.boxes.empty());
    ASSERT_EQ(screen_.pointer.size(), 1u);
    EXPECT_EQ(screen_.pointer[0],
              QPoint(s.x0 - 2 * s.cell / 3, 9 * s.cell + s.y0 - 2 * s.cell / 3));
    EXPECT_EQ(screen_.pointer[0], SampledPixel(s, 0, 0));
  }
}

// A tick of the timer, or a poll, from inside the link's own think takes no
// capture and loads nothing under the search; the next poll sees the change.
TEST_F(KurnikLinkTest, TicksDuringTheLinksThinkStartNoSecondPoll) {
  const LinkScale& s = LinkScales()[0];
  const RefBoard first = BusyPosition(5, 0), second = BusyPosition(6, 0);
  Show(first, s);
  theEngine.m_checkInterval = 50;
  int nested = 0;
  size_t readsBefore = 0;
  std::string fileBefore;
  {
    PumpSpy spy([&](int) {
      if (g_kurnikBusy != 1) return;
      ++nested;
      screen_.picture = ServiceBoardImage(second, s, kScreen, 0x654321);
      readsBefore = screen_.reads.size();
      fileBefore = CaptureFile();
      View()->OnTimer(1);
      View()->KurnikPoll();
      EXPECT_EQ(screen_.reads.size(), readsBefore);
      EXPECT_EQ(CaptureFile(), fileBefore);
    });
    View()->KurnikPoll();
  }
  ASSERT_GT(nested, 0);
  EXPECT_EQ(g_kurnikBusy, 0);
  const int move = theEngine.m_selectedMove;
  RefBoard after = first;
  ASSERT_TRUE(after.IsLegal(move / 10 - 1, move % 10 - 1));
  after.Play(move / 10 - 1, move % 10 - 1);
  EXPECT_TRUE(Board() == after);
  EXPECT_EQ(screen_.pointer.size(), 1u);

  View()->KurnikPoll();
  EXPECT_EQ(CaptureFile(), PositionLine(second));
  EXPECT_EQ(screen_.pointer.size(), 2u);
}

// While the set-up panel is open the link leaves the screen, the game, the
// board and the pointer alone, and the capture stays unhandled: the first
// poll after the panel closes acts on it.
TEST_F(KurnikLinkTest, NothingWhileTheSetupPanelIsOpen) {
  const LinkScale& s = LinkScales()[0];
  const RefBoard board = BusyPosition(9, 0);
  Show(board, s);
  Menu(kCmdSetupPosition);
  ASSERT_EQ(g_setupMode, 1);
  const RefBoard before = Board();
  View()->KurnikPoll();
  View()->OnTimer(1);
  EXPECT_EQ(g_setupMode, 1);
  EXPECT_TRUE(screen_.reads.empty());
  EXPECT_TRUE(screen_.pointer.empty());
  EXPECT_EQ(CaptureFile(), "");
  EXPECT_TRUE(Board() == before);
  EXPECT_TRUE(
      std::all_of(g_kurnikPrevCapture, g_kurnikPrevCapture + 81, [](int v) { return v == 0; }));
  EXPECT_TRUE(messages_.boxes.empty());

  ClickControl(kCtlFinishSetup);
  ASSERT_EQ(g_setupMode, 0);
  ExpectThePollPlays(board, s);
}

TEST_F(KurnikLinkTest, TimerPollsOnlyWhileTheLinkIsOnAndNothingThinks) {
  const RefBoard board = BusyPosition(7, 0);
  Show(board, LinkScales()[0]);
  View()->SetTimer(1, 500);
  // Off: the ticks only update the clocks.
  SetLinkBox(0);
  QTest::qWait(700);
  EXPECT_TRUE(screen_.reads.empty());
  // On, but a search is running.
  SetLinkBox(1);
  g_thinking = 1;
  QTest::qWait(700);
  g_thinking = 0;
  EXPECT_TRUE(screen_.reads.empty());
  // On and idle: the ticks capture, the first acts.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !screen_.pointer.empty(); }, 5000));
  View()->KillTimer(1);
  EXPECT_EQ(CaptureFile(), PositionLine(board));
}

// Where nothing can be read (this platform has no screen) the capture is
// empty: the link thinks on a board without discs, which ends the game
// without a notice and points below the board.
TEST_F(KurnikLinkTest, RealScreenWithoutCaptureGivesAnEmptyBoard) {
  platform::SetScreenService(nullptr);
  SetLinkBox(2);
  SetSideBox(0);
  View()->KurnikPoll();
  platform::SetScreenService(&screen_);
  EXPECT_EQ(CaptureFile(), std::string(64, '-') + " O");
  EXPECT_TRUE(Board() == RefBoard{});
  EXPECT_TRUE(messages_.boxes.empty());
  EXPECT_EQ(g_kurnikCapture[0], 2);
  EXPECT_TRUE(std::all_of(g_kurnikCapture + 1, g_kurnikCapture + 81, [](int v) { return v == 0; }));
}

// A folder without write permission, made writable again and removed, also
// when a run before left it behind.
struct ReadOnlyFolder {
  const std::string path = "kurnik-read-only";
  ReadOnlyFolder() { Remove(); }
  ~ReadOnlyFolder() { Remove(); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  // Made, with `file` in it holding `text` when not null, and "kurnik.txt" a
  // link into it.
  void Make(const char* text) {
    namespace fs = std::filesystem;
    fs::create_directory(path);
    if (text) WriteWholeFile(File(), text);
    fs::create_symlink(File(), kKurnikFile);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
  }
  std::string File() const { return path + "/kurnik.txt"; }
  void Remove() {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::permissions(path, fs::perms::owner_all, error);
    fs::remove_all(path, error);
  }
};

// Whether permission bits stop this user writing `path` (not for root).
bool PermissionStops(const std::string& path) { return access(path.c_str(), W_OK) != 0; }

// Every way "kurnik.txt" can fail to take the capture; whatever is in its
// place stays as it was, and the capture waits for a poll that can write it.
// The cases that permission bits make are left out for a user they do not
// stop (root); they run where the suite runs as another user.
TEST_F(KurnikLinkTest, CaptureThatCannotBeWrittenEndsThePollUnhandled) {
  namespace fs = std::filesystem;
  Watchdog watchdog(60);
  // An older capture of another board.
  const std::string old = PositionLine(BusyPosition(4, 0));
  ReadOnlyFolder folder;
  struct Case {
    const char* name;
    std::function<bool()> make;
    std::function<bool()> unchanged;
    size_t room;             // bytes a file may grow to; 0: no limit
    std::string permission;  // what permission bits keep unwritten, if anything
  };
  const Case cases[] = {
      {"a link into a missing folder",
       [] {
         fs::create_symlink("missing-folder/kurnik.txt", kKurnikFile);
         return true;
       },
       [] { return fs::is_symlink(kKurnikFile) && !fs::exists("missing-folder"); }, 0, ""},
      {"a named pipe", [] { return MakeFifo(kKurnikFile); }, [] { return IsFifo(kKurnikFile); }, 0,
       ""},
      {"a folder", [] { return fs::create_directory(kKurnikFile); },
       [] { return fs::is_directory(kKurnikFile) && fs::is_empty(kKurnikFile); }, 0, ""},
      {"a full disk",
       [&] {
         WriteWholeFile(kKurnikFile, old);
         return CaptureFile() == old;
       },
       [&] { return CaptureFile() == old; }, 1, ""},
      {"a file without write permission",
       [&] {
         WriteWholeFile(kKurnikFile, old);
         fs::permissions(kKurnikFile, fs::perms::owner_read);
         return CaptureFile() == old;
       },
       [&] { return CaptureFile() == old; }, 0, kKurnikFile},
      {"a link to a new file in a folder without write permission",
       [&] {
         folder.Make(nullptr);
         return true;
       },
       [&] { return fs::is_symlink(kKurnikFile) && FolderNames(folder.path).empty(); }, 0,
       folder.path},
      {"a file in a folder without write permission on a full disk",
       [&] {
         folder.Make(old.c_str());
         return CaptureFile() == old;
       },
       [&] {
         return ReadWholeFile(folder.File()) == old &&
                FolderNames(folder.path) == std::vector<std::string>{"kurnik.txt"};
       },
       1, ""},
  };
  int seed = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last case's capture.
    fs::remove(kKurnikFile);
    folder.Remove();
    ASSERT_TRUE(c.make());
    if (!c.permission.empty() && !PermissionStops(c.permission)) {
      std::printf("left out for this user, whom permission bits do not stop: %s\n", c.name);
      continue;
    }
    ExpectCaptureWaitsForItsFile(BusyPosition(++seed, 0), c.room, [&] {
      EXPECT_TRUE(c.unchanged());
      folder.Remove();
      fs::remove_all(kKurnikFile);
    });
  }
}

// A capture file that can only be written where it is, its folder taking no
// new file (for a user that permission bits stop) or the file having a second
// name, gets the capture, and the poll acts on it; no other file is left.
TEST_F(KurnikLinkTest, CaptureWrittenInPlaceIsUsed) {
  namespace fs = std::filesystem;
  Watchdog watchdog(60);
  const std::string old = PositionLine(BusyPosition(4, 0));
  ReadOnlyFolder folder;
  struct Case {
    const char* name;
    std::function<void()> make;
    std::function<void(const std::string&)> holds;  // the capture is where it belongs
  };
  const char* const kSecondName = "kurnik-second-name.txt";
  const Case cases[] = {
      {"a file in a folder without write permission", [&] { folder.Make(old.c_str()); },
       [&](const std::string& capture) {
         EXPECT_TRUE(fs::is_symlink(kKurnikFile));
         EXPECT_EQ(ReadWholeFile(folder.File()), capture);
         EXPECT_EQ(FolderNames(folder.path), std::vector<std::string>{"kurnik.txt"});
       }},
      {"a file with a second name",
       [&] {
         WriteWholeFile(kKurnikFile, old);
         fs::create_hard_link(kKurnikFile, kSecondName);
       },
       [&](const std::string& capture) {
         EXPECT_EQ(ReadWholeFile(kSecondName), capture);
         EXPECT_EQ(fs::hard_link_count(kKurnikFile), 2u);
       }},
  };
  int seed = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(kKurnikFile);
    fs::remove(kSecondName);
    folder.Remove();
    c.make();
    ASSERT_EQ(CaptureFile(), old);
    std::fill(g_kurnikPrevCapture, g_kurnikPrevCapture + 81, 0);
    screen_.pointer.clear();
    const RefBoard board = BusyPosition(++seed, 0);
    Show(board, LinkScales()[0]);
    ExpectThePollPlays(board, LinkScales()[0]);
    c.holds(PositionLine(board));
  }
  fs::remove(kSecondName);
}

}  // namespace
