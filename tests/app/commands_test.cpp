// Every command through its menu item, key, toolbar button or form control,
// checked in the engine and the view afterwards: the menu and key tables,
// the game commands with their file dialogs, set-up, training mode, the hash
// and book options, the keyboard cursor, the developer items, and which
// commands are ignored while the engine thinks.
#include <unistd.h>
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>

#include "app/kavlindapp.h"
#include "app/kavlindview.h"
#include "app/mainframe.h"
#include "app/platform/eventpump.h"
#include "app/resourceids.h"
#include "app/resources.h"
#include "app/windowstate.h"
#include "engine/board.h"
#include "engine/book.h"
#include "engine/datafile.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/random.h"
#include "engine/stopwatch.h"
#include "engine/weights.h"
#include "tests/app/gamefixture.h"
#include "tests/support/filefaults.h"
#include "tools/learn.h"

namespace {

// Fixture for the tests that run with the menus as a normal start leaves them. The helpers read
// the live window and engine, so each call to Board() is a new copy of the position at that
// moment.
class CommandsTest : public GameTest {
 protected:
  // The base class has to run first, because FixedDepth works on the running game. The small
  // numbers keep the engine's answers short; tests below read the 2 back as the mid-game depth and
  // the 4 as m_wldEmpties.
  void SetUp() override {
    GameTest::SetUp();
    FixedDepth(2, 4, 2);
  }
  static RefBoard Board() { return RefBoard::FromEngine(); }
  // Finds a top menu by its exact text, ampersand included, so the first one is "&Game" and not
  // "Game". The result is null when no text matches, and callers here use it without a check.
  QMenu* TopMenu(const char* text) {
    for (QAction* a : Frame()->menuBar()->actions())
      if (a->text() == text) return a->menu();
    return nullptr;
  }
  platform::ControlSet& C() { return View()->Controls(); }
};

// The menu as a text outline: one line per item, "text [id]", popups
// indented, disabled popups marked.
void Outline(QMenu* menu, platform::CommandRouter& router, int depth, std::ostringstream& out) {
  // Walks the actions in menu order and calls itself for popups, so the text shows both order and
  // nesting. A disabled plain item gets no mark, which is why Pause and Break thinking look like
  // any other item in the expected text.
  for (QAction* a : menu->actions()) {
    out << std::string(2 * depth, ' ');
    if (a->isSeparator()) {
      out << "----\n";
      continue;
    }
    out << a->text().toStdString();
    if (a->menu()) {
      out << (a->isEnabled() ? "" : " (disabled)") << "\n";
      // One level deeper means two more spaces in front of each line.
      Outline(a->menu(), router, depth + 1, out);
      continue;
    }
    int id = 0;
    // A QAction does not tell its command id here, so the router is asked for one candidate after
    // another until it returns this same action. An item that is in no table would print as [0]
    // and so fail the comparison.
    for (int candidate = 32000; candidate < 60000 && id == 0; ++candidate)
      if (router.Item(candidate, platform::CommandPlace::kMenu) == a) id = candidate;
    out << " [" << id << "]\n";
  }
}

// Compares the whole menu bar as one string, so a missing, added, renamed or moved item shows up
// as a text difference. The shortcut after the tab is part of the item's text and says nothing
// about whether the key works.
TEST_F(CommandsTest, MenuIsExactlyAsGiven) {
  std::ostringstream out;
  for (QAction* top : Frame()->menuBar()->actions()) {
    out << top->text().toStdString() << (top->isEnabled() ? "" : " (disabled)") << "\n";
    // The top menus are printed at depth 0 by the loop itself, so their items start at depth 1.
    Outline(top->menu(), Frame()->Commands(), 1, out);
  }
  EXPECT_EQ(out.str(),
            "&Game\n"
            "  &New\tCtrl+N [40002]\n"
            "  &Open\tCtrl+O [40003]\n"
            "  &Save\tCtrl+S [40004]\n"
            "  Run endgame script [32775]\n"
            "  Save in script format [32801]\n"
            "&Action\n"
            "  Activate thinking\tF5 [40017]\n"
            "  Break thinking [40020]\n"
            "  Pause [32824]\n"
            "  Go &back\tCtrl+B [40015]\n"
            "  Go &forward\tCtrl+F [40018]\n"
            "  Setup position [32771]\n"
            "  Reset hash [32806]\n"
            "&Options\n"
            "  Hash tables\n"
            "    0 [32786]\n"
            "    1 [32781]\n"
            "    2 [32782]\n"
            "    4 [32783]\n"
            "    8 [32784]\n"
            "    16 [32785]\n"
            "    32 [32802]\n"
            "    64 [32803]\n"
            "    128 [32804]\n"
            "    256 [32805]\n"
            "  Opening book [32825]\n"
            "Help\n"
            "  About [57664]\n"
            "Debug (disabled)\n"
            "  Action 1 [32776]\n"
            "  TestIndex [32777]\n"
            "  RePrint [32778]\n"
            "  SavePatterns [32779]\n"
            "  Import books [32794]\n"
            "  Import autoplay [32798]\n"
            "  Endgame set [32799]\n"
            "  Endgame tuning [32800]\n"
            "  Load bin [32812]\n"
            "  Save bin [32813]\n"
            "  Autoplay\n"
            "    Endgame eval [32797]\n"
            "    Compare versions [32814]\n"
            "    Get positions [32815]\n"
            "  TestFlip [32818]\n"
            "GenCode (disabled)\n"
            "  Konc 59 [32807]\n"
            "  LzeHrat [32808]\n"
            "  Konc [32809]\n"
            "  ABKonc [32810]\n"
            "  LzeHrat59 [32811]\n"
            "  Konc mob [32816]\n"
            "  Konc BB [32817]\n"
            "  Konc59 BB [32819]\n"
            "  FlipZV [32820]\n"
            "  Konc58 BB [32821]\n"
            "  Parita [32822]\n");
}

// The list also holds ids that have no place in the menu outline, such as 32772 and 57665, because
// a command may be reached by a key or a button alone.
TEST_F(CommandsTest, EveryItemOfTheTablesHasAHandler) {
  const int ids[] = {40002, 40003, 40004, 32775, 32801, 40017, 32772, 40020, 32824, 40015,
                     40018, 32771, 32806, 32786, 32781, 32782, 32783, 32784, 32785, 32802,
                     32803, 32804, 32805, 32825, 57664, 32776, 32777, 32778, 32779, 32794,
                     32798, 32799, 32800, 32812, 32813, 32797, 32814, 32815, 32818, 32807,
                     32808, 32809, 32810, 32811, 32816, 32817, 32819, 32820, 32821, 32822,
                     32793, 32790, 32789, 32791, 32787, 32788, 57665};
  for (int id : ids) EXPECT_TRUE(Frame()->Commands().HasHandler(id)) << id;
  // These two ids are known to the program but have no handler, and the router has to report that
  // difference.
  EXPECT_FALSE(Frame()->Commands().HasHandler(kCmdCtrlA));
  EXPECT_FALSE(Frame()->Commands().HasHandler(kCmdGoToStart));
}

// The commands run inside an empty scratch folder, so a file that appears there can only come from
// an item that ran although its menu is greyed.
TEST_F(CommandsTest, DeveloperMenusStayGreyedAndCannotBeUsed) {
  ScratchDir dir;
  ChdirGuard cd(dir.path());
  Menu(kCmdGenLzeHrat59);  // would write "zebraflip.txt" here
  Menu(kCmdDebugAction1);  // would write "rnd.txt"
  EXPECT_FALSE(dir.Exists("zebraflip.txt"));
  EXPECT_FALSE(dir.Exists("rnd.txt"));
  EXPECT_FALSE(TopMenu("Debug")->menuAction()->isEnabled());
  EXPECT_FALSE(TopMenu("GenCode")->menuAction()->isEnabled());
}

// Fixture for the items of the Debug and GenCode menus, which are greyed unless the window is
// started with a switch.
class DeveloperTest : public CommandsTest {
 protected:
  // Takes the place of the inherited SetUp and does not call it, since the window has to be
  // started with the switch. What the tests rely on is therefore set here by hand.
  void SetUp() override {
    cwd_ = std::filesystem::current_path().string();
    // The engine is a global object that outlives a test, so both options are put to known values
    // before the window starts.
    theEngine.m_useBook = 1;
    theEngine.m_quickestWipeout = 0;
    // A fatal failure in SetUp keeps the test body from running, so no test touches a window that
    // did not start.
    ASSERT_TRUE(Start(nullptr, {"--developer-menus"}));
    // A fresh game, as GameTest starts one: the window keeps the board the
    // last test left.
    Menu(kCmdNewGame);
    // Set after the new game, as in the other fixture, so that the tests begin with the same short
    // searches.
    FixedDepth(2, 4, 2);
  }
};

TEST_F(DeveloperTest, TheSwitchEnablesTheDeveloperMenus) {
  EXPECT_TRUE(TopMenu("Debug")->menuAction()->isEnabled());
  EXPECT_TRUE(TopMenu("GenCode")->menuAction()->isEnabled());
  ScratchDir dir;
  ChdirGuard cd(dir.path());
  Menu(kCmdGenLzeHrat59);
  EXPECT_TRUE(dir.Exists("zebraflip.txt"));
  // The generators write into the program's folder.
  ScratchDir base;
  {
    // RecordBasePath takes the current directory as the program's folder. When the guard ends, the
    // current directory is dir again, so the two folders differ and a file shows which of them its
    // writer used.
    ChdirGuard inBase(base.path());
    RecordBasePath();
  }
  const RefBoard start = RefBoard::FromEngine();
  // The first entry spells out std::pair because the element type is deduced from it; the braced
  // entries after it are converted to that type.
  for (const auto& [id, file] : {std::pair{kCmdGenParita, "PARITA.CPP"},
                                 {kCmdGenFlipZV, "HRAJKONCBB32INITn.CPP"},
                                 {kCmdGenKonc59, "KONC59.CPP"},
                                 {kCmdGenABKonc, "ABKONC.CPP"},
                                 {kCmdGenKoncBB, "HRAJKONCBB32.CPP"},
                                 {kCmdGenKonc59BB, "KONC59BB32.CPP"},
                                 {kCmdGenLzeHrat, "LZEHRAT.CPP"},
                                 {kCmdGenKonc58BB, "HRAJKONCBB58.CPP"},
                                 {kCmdSavePatterns, "KavEvalN3.dat"}}) {
    Menu(id);
    EXPECT_TRUE(base.Exists(file)) << file;
    // Being in base is not enough: a writer that used the current directory would leave its file
    // in dir.
    EXPECT_FALSE(dir.Exists(file)) << file;
  }
  EXPECT_TRUE(RefBoard::FromEngine() == start);
  RecordBasePath();
  // TestFlip and the two empty generator items ("Konc", "Konc mob") change
  // nothing.
  const RefBoard before = RefBoard::FromEngine();
  for (int id : {kCmdTestFlip, kCmdGenKonc, kCmdGenKoncMob}) {
    // A disabled item would change nothing either, so the unchanged board below means something
    // only if the item was enabled.
    EXPECT_TRUE(Frame()->Commands().IsEnabled(id)) << id;
    Menu(id);
  }
  EXPECT_TRUE(RefBoard::FromEngine() == before);
  EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(DeveloperTest, GeneratorsSkipAFolderTheyCannotWriteInto) {
  ScratchDir base;
  // Written straight into g_basePath, because RecordBasePath takes the current directory and that
  // cannot be a folder that does not exist.
  std::snprintf(g_basePath, sizeof g_basePath, "%s", base.File("missing").c_str());
  for (int id : {kCmdGenParita, kCmdGenFlipZV, kCmdGenKonc59, kCmdGenABKonc, kCmdGenKoncBB,
                 kCmdGenKonc59BB, kCmdGenLzeHrat, kCmdGenKonc58BB})
    Menu(id);
  // The generators must not create the folder themselves, and the failure brings up no message
  // box.
  EXPECT_FALSE(base.Exists("missing"));
  EXPECT_TRUE(messages_.boxes.empty());
  // The window goes on: the next generator run, into a folder that exists, writes.
  std::snprintf(g_basePath, sizeof g_basePath, "%s", base.path().c_str());
  Menu(kCmdGenKonc59BB);
  EXPECT_TRUE(base.Exists("KONC59BB32.CPP"));
  RecordBasePath();
}

TEST_F(DeveloperTest, DumpsAndTheBookImportWriteTheirFiles) {
  ScratchDir dir, base;
  ChdirGuard cd(dir.path());
  {
    ChdirGuard inBase(base.path());
    RecordBasePath();
  }
  // The import reads its games from the program's folder, while the files it writes, checked
  // below, land in the current directory.
  base.Write("ZebraBooks.txt", "* f5 d6 c3\n");
  Menu(kCmdTestIndex);
  // With a start position of 0, rfind can match only at the very beginning, so this is a test for
  // a prefix. The escaped byte is one character in a single-byte code page, not UTF-8.
  EXPECT_EQ(base.Read("Position.csv").rfind("F\xE1ze hry: 0\r\n", 0), 0u);
  Menu(kCmdRePrint);
  EXPECT_EQ(dir.Read("strU8.txt").rfind("0;--------\r\n1;X-------\r\n", 0), 0u);
  Menu(kCmdImportBooks);
  RecordBasePath();
  EXPECT_TRUE(dir.Exists("data.txt"));
  EXPECT_TRUE(dir.Exists("NactiStrom.txt"));
  RefBoard played = RefBoard::Start();
  // The reference board counts from 0, with y rising from the bottom while the row names count
  // from the top. So f5 is x = 5 and y = 8 - 5 = 3, d6 is (3, 2) and c3 is (2, 5).
  for (const auto& [x, y] : {std::pair{5, 3}, std::pair{3, 2}, std::pair{2, 5}}) played.Play(x, y);
  EXPECT_TRUE(Board() == played);
  EXPECT_TRUE(messages_.boxes.empty());
}

// Rebuilds the file from the same seed. This holds only while the command draws its numbers in the
// same order: for each value first the shift, then the number to be shifted.
TEST_F(DeveloperTest, ActionOneWritesTheGeneratorsNumbers) {
  ScratchDir dir;
  ChdirGuard cd(dir.path());
  SeedRandom(77);
  Menu(kCmdDebugAction1);
  // The same draws, again from the seed.
  SeedRandom(77);
  std::string expected;
  for (int line = 0; line < 100; ++line) {
    for (int i = 0; i < 50; ++i) {
      // Drawn in a statement of its own, so the order of the two draws is fixed. Inside one
      // expression the compiler could choose it.
      const int s = NextRandom();
      // Shifted in 64 bits and then cut to the low 32, so no bits are lost before the cut. A first
      // draw of 20 gives a shift of (20 + 16) % 32 = 4.
      const int64_t shifted = static_cast<int64_t>(NextRandom()) << ((s + 16) % 32);
      expected += std::to_string(static_cast<int32_t>(static_cast<uint32_t>(shifted))) + ",";
    }
    expected += "\r\n";
  }
  EXPECT_EQ(dir.Read("rnd.txt"), expected);
  EXPECT_NE(expected.find('-'), std::string::npos);  // shifted into the sign bit at times
}

TEST_F(DeveloperTest, ImportAutoplayLearnsWithTheEngineBusy) {
  ScratchDir dir, base;
  ChdirGuard cd(dir.path());
  {
    ChdirGuard inBase(base.path());
    RecordBasePath();
  }
  // One record of the start position, won by Black by 20 discs; the run ends
  // on a new game, so the evaluation is read on that position again.
  std::filesystem::create_directory(base.File("autoplay"));
  theEngine.AppendAutoplayRecord("autoplay/autoplay50_1.dat", "wb", 20);
  // Taken before the import on the start position; it has to be 0, or the value after the import
  // would not show what was learned.
  const double before = theEngine.EvaluateN3();
  std::vector<int> thinking;
  {
    // The spy runs at each call of the event pump and notes the thinking flag, so one list records
    // both how often the import pumped and whether it counted as busy each time.
    PumpSpy spy([&](int call) {
      thinking.push_back(g_thinking);
      // The second command comes from within the first, as a click during the run would. Had it
      // started a run of its own, its pumps would make the list longer than 50.
      if (call == 0) Menu(kCmdImportAutoplay);  // no second run inside the first
    });
    Menu(kCmdImportAutoplay);
  }
  RecordBasePath();
  // Comparing with fifty ones checks the number of pumps and the flag at each pump together.
  EXPECT_EQ(thinking, std::vector<int>(50, 1));  // one pump per epoch: one file
  EXPECT_EQ(g_thinking, 0);
  EXPECT_EQ(base.Read("ph.txt"), "49,57");
  EXPECT_EQ(C().Text(kCtlProgressText), "49,50");  // the last pump's progress
  EXPECT_TRUE(base.Exists("KavEvalN3.dat"));
  EXPECT_TRUE(dir.Exists("strU8.txt"));
  EXPECT_TRUE(dir.Exists("Index_Char.txt"));
  EXPECT_TRUE(dir.Exists("Index_Koef.txt"));
  // Seen from Black, the evaluation has learned the result.
  const double after = theEngine.EvaluateN3() * (m_naradeB == 1 ? -1 : 1);
  EXPECT_EQ(before, 0);
  // The record says Black won by 20, so the learned value must come near 20; the tolerance of 2
  // allows for training that stops after a fixed number of epochs.
  EXPECT_NEAR(after, 20, 2);
  // The weights are global and would change the engine's moves in later tests, so the learned
  // values and their remainders are cleared and the progress display is switched off.
  std::memset(&EvalN3, 0, sizeof EvalN3);
  ForgetLearnedFractions();
  theEngine.m_showProgress = 0;
}

// The same items that work in the tests above are tried from inside a search. Each one would leave
// a file behind, so the empty folder shows that they were ignored.
TEST_F(DeveloperTest, DeveloperItemsAreIgnoredDuringASearch) {
  ScratchDir dir;
  ChdirGuard cd(dir.path());
  // The program's folder here too, for "Position.csv" and the generators.
  char base[sizeof g_basePath];
  // The path is a global buffer, so it is kept here and copied back at the end, after which
  // nothing points to the scratch folder.
  std::memcpy(base, g_basePath, sizeof base);
  RecordBasePath();
  // A search from the start, not a book move (an earlier import may have
  // moved the board and filled the book).
  Menu(kCmdNewGame);
  // A book answer needs no search, and without a search the spy would have no busy pump to try the
  // items in.
  theEngine.m_useBook = 0;
  int busyPumps = 0;
  {
    PumpSpy spy([&](int) {
      // Pumps outside a search are passed over, because there the items are enabled and would
      // really run.
      if (g_thinking == 1) {
        ++busyPumps;
        Menu(kCmdGenLzeHrat59);
        Menu(kCmdDebugAction1);
        Menu(kCmdTestIndex);
        Menu(kCmdRePrint);
        Menu(kCmdImportBooks);
        Menu(kCmdImportAutoplay);
        Menu(kCmdGenKonc59);
        Menu(kCmdGenABKonc);
        Menu(kCmdGenKoncBB);
        Menu(kCmdGenKonc59BB);
      }
    });
    // A small interval makes even this shallow search reach the pump.
    theEngine.m_checkInterval = 20;
    Click(6, 4);
  }
  theEngine.m_useBook = 1;
  // Without a busy pump no item would have been tried, and the checks for missing files would pass
  // for the wrong reason.
  EXPECT_GT(busyPumps, 0);
  EXPECT_FALSE(dir.Exists("zebraflip.txt"));
  EXPECT_FALSE(dir.Exists("rnd.txt"));
  EXPECT_FALSE(dir.Exists("strU8.txt"));
  EXPECT_FALSE(dir.Exists("ph.txt"));
  EXPECT_FALSE(dir.Exists("KavEvalN3.dat"));
  EXPECT_FALSE(dir.Exists("data.txt"));
  EXPECT_FALSE(dir.Exists("Position.csv"));
  for (const char* file : {"KONC59.CPP", "ABKONC.CPP", "HRAJKONCBB32.CPP", "KONC59BB32.CPP"})
    EXPECT_FALSE(dir.Exists(file)) << file;
  std::memcpy(g_basePath, base, sizeof base);
}

// A script of positions with `empties` empty squares where the side to move
// has a move, with their exact results from the reference board.
std::string Script(int count, int empties, std::vector<int>* results) {
  // A fixed seed gives the same positions on every run, so a failure can be repeated.
  std::mt19937 rng(3);
  std::string text = "% positions for the test\n";
  // The result list is also the counter, so it has to be empty on entry: a list that already holds
  // entries would shorten the script.
  while (static_cast<int>(results->size()) < count) {
    const RefBoard b = RandomGamePosition(rng, empties);
    // The generator may return a position with another number of empty squares, and a side without
    // a move would have to pass. Such positions are dropped and another one is drawn.
    if (b.Empties() != empties || !b.HasMove()) continue;
    text += PositionLine(b) + "\n";
    // The reference board solves the position to the end by full search, which is affordable only
    // for few empty squares; the callers ask for 8 and 6.
    results->push_back(b.Negamax());
  }
  return text + "% End of the endgame script\n";
}

TEST_F(CommandsTest, RunEndgameScriptRunsWithThinkingSetAndListsTheResults) {
  std::vector<int> results;
  dir_.Write("test.ffo", Script(3, 8, &results));
  // File dialogs take their answers from this queue. A dialog that finds no answer waiting counts
  // as cancelled.
  files_.answers.push_back(dir_.File("test.ffo"));
  int calls = 0, notThinking = 0, breakDisabled = 0;
  {
    PumpSpy spy([&](int) {
      ++calls;
      if (g_thinking != 1) ++notThinking;
      // The button has to stay usable through the whole run, also between two positions, or the
      // user could not stop a long script.
      if (!Frame()
               ->Commands()
               .Item(kCmdBreakThinking, platform::CommandPlace::kToolBar)
               ->isEnabled())
        ++breakDisabled;
    });
    Menu(kCmdRunEndgameScript);
  }
  EXPECT_GT(calls, 0);
  EXPECT_EQ(notThinking, 0);
  EXPECT_EQ(breakDisabled, 0);
  EXPECT_EQ(g_thinking, 0);
  // One line per position, with the exact result.
  QListWidget* list = View()->m_analysisList;
  // Fatal on purpose: with fewer lines, item(i) would return null in the loop and the test would
  // crash.
  ASSERT_EQ(list->count(), 3);
  for (int i = 0; i < 3; ++i) {
    const std::string line = list->item(i)->text().toStdString();
    int number = 0, empties = 0, result = 0;
    // Three converted numbers mean that the line has the expected start; a line such as "P1: D8;
    // -4; ..." gives 1, 8 and -4.
    ASSERT_EQ(std::sscanf(line.c_str(), "P%d: D%d; %d;", &number, &empties, &result), 3) << line;
    EXPECT_EQ(number, i + 1);
    EXPECT_EQ(empties, 8);
    EXPECT_EQ(result, results[i]) << line;
  }
  // The report is written where the dialog left the current directory.
  EXPECT_TRUE(dir_.Exists("fforesult.txt"));
}

TEST_F(DeveloperTest, EndgameTuningRepeatsTheScriptWithThinkingSet) {
  ScratchDir dir;
  std::vector<int> results;
  dir.Write("tune.ffo", Script(2, 6, &results));
  files_.answers.push_back(dir.File("tune.ffo"));
  int notThinking = 0;
  {
    // The comparison counts as 1 when true, so the sum is the number of pumps at which the engine
    // was not marked as busy.
    PumpSpy spy([&](int) { notThinking += g_thinking != 1; });
    Menu(kCmdEndgameTuning);
  }
  EXPECT_EQ(notThinking, 0);
  EXPECT_EQ(g_thinking, 0);
  // The script runs several times, but the user is asked for its name once.
  ASSERT_EQ(files_.requests.size(), 1u);
  EXPECT_EQ(files_.requests[0].defaultExtension, "ffo");
  EXPECT_FALSE(files_.requests[0].save);
  // The run ends with the number of script runs.
  ASSERT_EQ(messages_.boxes.size(), 1u);
  EXPECT_EQ(messages_.boxes[0].caption, "Pocet ladeni");
  EXPECT_EQ(messages_.boxes[0].text, "6");
}

// Closing the window during the tuning ends it after the run in progress,
// with no notice waiting for an OK; the window then closes.
TEST_F(DeveloperTest, ClosingTheWindowDuringTheTuningEndsItThenCloses) {
  ScratchDir dir;
  std::vector<int> results;
  dir.Write("tune.ffo", Script(2, 6, &results));
  files_.answers.push_back(dir.File("tune.ffo"));
  {
    PumpSpy spy([&](int call) {
      // The close comes at the first pump, in the middle of the first run. Menu returns only when
      // the tuning has ended.
      if (call == 0) Frame()->close();
    });
    Menu(kCmdEndgameTuning);
  }
  // A tuning that is left alone makes 6 runs, as the test above shows.
  EXPECT_EQ(theEngine.m_tuningRuns, 1);
  EXPECT_TRUE(messages_.boxes.empty());
  // The window must outlive the command that is still running in it, so the close is put off; it
  // happens when the waiting events are handled in the next line.
  EXPECT_TRUE(Frame()->isVisible());
  QCoreApplication::processEvents();
  EXPECT_FALSE(Frame()->isVisible());
}

// The menu text shows Ctrl+N, yet the key starts no game; the menu item and the toolbar button do.
TEST_F(CommandsTest, CtrlNDoesNothingWhileNewStartsAGame) {
  // A right click plays the move without an answer from the engine, so the position afterwards is
  // known.
  Click(6, 4, Qt::RightButton);
  const RefBoard played = Board();
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(Board() == played);
  Menu(kCmdNewGame);
  EXPECT_TRUE(Board() == RefBoard::Start());
  Click(6, 4, Qt::RightButton);
  Button(kCmdNewGame);
  EXPECT_TRUE(Board() == RefBoard::Start());
}

TEST_F(CommandsTest, NewAppliesTheFormAndRestartsTheClocks) {
  FakeClock clock;
  FakeClock::Set(100);
  // Values that no form would hold, so the 2 and the 4 found after New can only have been read
  // from the form again.
  theEngine.SetSearchLevel(-5, -5, -5, -5);
  View()->m_analysisList->addItem("kept");
  g_shownIcon = 1;
  g_batchMode = 2;
  g_engineClock.Start();
  // The clock must show something other than 0 before New, or the reset could not be seen.
  FakeClock::Advance(20);
  Menu(kCmdNewGame);
  EXPECT_EQ(g_batchMode, 0);
  EXPECT_EQ(theEngine.m_midDepth, 2);
  EXPECT_EQ(theEngine.m_wldEmpties, 4);
  EXPECT_EQ(theEngine.m_fixedDepth, 1);
  // Time passes once more after New: clocks that were set to zero but kept running would now show
  // 20.
  FakeClock::Advance(20);
  EXPECT_EQ(g_engineClock.Elapsed(), 0);
  EXPECT_EQ(g_playerClock.Elapsed(), 0);
  EXPECT_EQ(g_shownIcon, 0);
  EXPECT_EQ(Frame()->SmallIcon(), g_iconNeutral);
  EXPECT_EQ(View()->m_analysisList->count(), 1);  // New leaves the list alone
  // A set-up is forgotten: the standard start.
  Menu(kCmdSetupPosition);
  // A white disc on a corner gives a position that differs from the start, so New has something to
  // undo.
  ClickControl(kCtlDiscWhite);
  Click(1, 1);
  Menu(kCmdNewGame);
  EXPECT_TRUE(Board() == RefBoard::Start());
  EXPECT_EQ(g_setupMode, 1);  // New does not leave set-up mode
}

TEST_F(CommandsTest, NewShowsBlackToMoveAtOnceAndLeavesThePanes) {
  QWidget* black = C().Control(kCtlBlackToMoveMark);
  QWidget* white = C().Control(kCtlWhiteToMoveMark);
  Click(6, 4, Qt::RightButton);  // White to move
  ASSERT_TRUE(white->isVisible());
  ASSERT_FALSE(black->isVisible());
  // The pane is compared with its text from before New, so the test does not depend on what it
  // says.
  const QString depth = Frame()->StatusBar()->PaneText(1);
  Menu(kCmdNewGame);
  EXPECT_TRUE(black->isVisible());
  EXPECT_FALSE(white->isVisible());
  EXPECT_EQ(Frame()->StatusBar()->PaneText(1), depth);
}

TEST_F(CommandsTest, HashItemsSetTheSizeAndTheirMark) {
  for (const HashItem& chosen : HashItems()) {
    // Each size is chosen in turn and the marks of all the items are compared, so a mark left on
    // the former choice is found too.
    Menu(chosen.id);
    // With -1 the call only reports the setting and leaves it alone.
    EXPECT_EQ(theEngine.HashBitsSetting(-1), chosen.bits) << chosen.id;
    for (const HashItem& item : HashItems())
      EXPECT_EQ(Frame()->Commands().ItemChecked(item.id), item.id == chosen.id) << chosen.id;
  }
  // "0": the next search runs with tables of one entry each.
  Menu(kCmdHash0);
  // The mask is looked at after a move because the tables get the chosen size when the next search
  // starts. A mask of 0 turns every index into 0, so one entry is enough.
  Click(6, 4);
  EXPECT_EQ(theEngine.m_hashMask, 0);
  // Puts back a usual size, since the setting belongs to the global engine.
  Menu(kCmdHash2);
}

TEST_F(CommandsTest, ResetHashClearsBothTables) {
  theEngine.m_midHash[0].check = 99;
  // The mask is also the highest index, so the first entry of one table and the last of the other
  // are marked. A clear that stops short would leave the second.
  theEngine.m_endHash[theEngine.m_hashMask].check = 98;
  Menu(kCmdResetHash);
  EXPECT_EQ(theEngine.m_midHash[0].check, 0u);
  EXPECT_EQ(theEngine.m_endHash[theEngine.m_hashMask].check, 0u);
}

TEST_F(CommandsTest, OpeningBookTogglesWithItsMark) {
  ASSERT_EQ(theEngine.m_useBook, 1);
  Menu(kCmdOpeningBook);
  EXPECT_EQ(theEngine.m_useBook, 0);
  EXPECT_FALSE(Frame()->Commands().ItemChecked(kCmdOpeningBook));
  // The router keeps a mark of its own, so the action that the user sees is checked as well.
  EXPECT_FALSE(
      Frame()->Commands().Item(kCmdOpeningBook, platform::CommandPlace::kMenu)->isChecked());
  Menu(kCmdOpeningBook);
  EXPECT_EQ(theEngine.m_useBook, 1);
  EXPECT_TRUE(Frame()->Commands().ItemChecked(kCmdOpeningBook));
}

TEST_F(CommandsTest, CursorKeysMoveTheCursorEvenFromAnEdit) {
  // The first four cases go one step from the middle, the last four press against an edge and must
  // stay. Up raises y, because the board counts its rows from the bottom.
  struct Case {
    int key;
    int fromX, fromY, toX, toY;
  } cases[] = {
      {Qt::Key_Left, 4, 4, 3, 4},  {Qt::Key_Up, 4, 4, 4, 5},   {Qt::Key_Right, 4, 4, 5, 4},
      {Qt::Key_Down, 4, 4, 4, 3},  {Qt::Key_Left, 1, 6, 1, 6}, {Qt::Key_Up, 2, 8, 2, 8},
      {Qt::Key_Right, 8, 2, 8, 2}, {Qt::Key_Down, 7, 1, 7, 1},
  };
  QWidget* edit = C().Control(kCtlTimeLimit);
  for (const Case& c : cases) {
    theEngine.m_cursor[0] = c.fromX;
    theEngine.m_cursor[1] = c.fromY;
    // In an edit the arrow keys would normally move the text caret, so the frame has to catch them
    // first. The text must come through unchanged.
    edit->setFocus();
    C().SetText(kCtlTimeLimit, "120");
    // Created just before the key, so it records the repaints of this key and not those from
    // setting up the case.
    InvalidateRecorder recorder;
    QTest::keyClick(edit, static_cast<Qt::Key>(c.key));
    EXPECT_EQ(theEngine.m_cursor[0], c.toX) << c.key;
    EXPECT_EQ(theEngine.m_cursor[1], c.toY) << c.key;
    // The former square is stored even when the cursor stays at the edge; both values are then the
    // same.
    EXPECT_EQ(theEngine.m_prevCursor[0], c.fromX);
    EXPECT_EQ(theEngine.m_prevCursor[1], c.fromY);
    EXPECT_EQ(C().Text(kCtlTimeLimit), "120");
    // The old and the new square are repainted.
    ASSERT_EQ(recorder.rects.size(), 2u);
    // Squares are 48 pixels wide and y runs downwards on the screen, hence 8 - y. For (4, 4) the
    // corner is 21 + 144 - 1 = 164 and 18 + 192 - 1 = 209.
    EXPECT_EQ(recorder.rects[0].topLeft(),
              QPoint(21 + 48 * (c.fromX - 1) - 1, 18 + 48 * (8 - c.fromY) - 1));
    EXPECT_EQ(recorder.rects[1].topLeft(),
              QPoint(21 + 48 * (c.toX - 1) - 1, 18 + 48 * (8 - c.toY) - 1));
  }
}

TEST_F(CommandsTest, EnterPlaysAtTheCursor) {
  // F5 is (6, 4): two steps right from D5... the cursor starts on D5 (4, 4).
  QWidget* edit = C().Control(kCtlMidDepth);
  edit->setFocus();
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  ASSERT_EQ(theEngine.m_cursor[0], 6);
  ASSERT_EQ(theEngine.m_cursor[1], 4);
  Key(Qt::Key_Return);
  // SquareCode counts from 0 while cursor and clicks count from 1, so (5, 3) here is the cursor's
  // (6, 4).
  EXPECT_EQ(SquareCode(5, 3), 1);  // Black on F5
  // The counter follows the empty squares: 60 at the start, 59 after Black's move and 58 after the
  // answer.
  EXPECT_EQ(m_cislotahu, 58);      // and the engine's answer
  EXPECT_EQ(C().Text(kCtlMidDepth), "2");
}

// Calls the view's own key handler and so goes past the frame. Its F8 sets the stop flag alone,
// while the frame's F8, tested next, also ends a batch run and the pause.
TEST_F(CommandsTest, FormKeyHandlerDrivesTheCursorAndF8StopsOnly) {
  theEngine.m_cursor[0] = theEngine.m_cursor[1] = 4;
  View()->OnKeyDown(Qt::Key_Left);
  View()->OnKeyDown(Qt::Key_Down);
  EXPECT_EQ(theEngine.m_cursor[0], 3);
  EXPECT_EQ(theEngine.m_cursor[1], 3);
  View()->OnKeyDown(Qt::Key_Right);
  View()->OnKeyDown(Qt::Key_Up);
  EXPECT_EQ(theEngine.m_cursor[0], 4);
  EXPECT_EQ(theEngine.m_cursor[1], 4);
  theEngine.m_stop = 0;
  View()->m_stopBatch = 0;
  g_paused = 1;
  View()->OnKeyDown(Qt::Key_F8);
  EXPECT_EQ(theEngine.m_stop, 1);
  EXPECT_EQ(View()->m_stopBatch, 0);
  EXPECT_EQ(g_paused, 1);
  // The flag is global and this handler does not clear it, so the test does it.
  g_paused = 0;
}

TEST_F(CommandsTest, F8StopsTheSearchTheRunAndThePause) {
  theEngine.m_stop = 0;
  View()->m_stopBatch = 0;
  g_paused = 1;
  Key(Qt::Key_F8);
  EXPECT_EQ(theEngine.m_stop, 1);
  EXPECT_EQ(View()->m_stopBatch, 1);
  EXPECT_EQ(g_paused, 0);
  // The exit command only stops and leaves the window open.
  theEngine.m_stop = 0;
  // Run by its id through the router, so the result does not depend on a menu item or a key.
  EXPECT_TRUE(Frame()->Commands().Execute(kCmdAppExit));
  EXPECT_EQ(theEngine.m_stop, 1);
  EXPECT_TRUE(Frame()->isVisible());
}

TEST_F(CommandsTest, BackAndForwardThroughKeysMenuAndToolbar) {
  RefBoard start = RefBoard::Start();
  Click(6, 4);
  const RefBoard afterTwo = Board();
  // The three ways are key, menu and toolbar. Each goes one move back and one forward, so the next
  // starts from the same position.
  for (int way = 0; way < 3; ++way) {
    if (way == 0) Key(Qt::Key_B, Qt::ControlModifier);
    if (way == 1) Menu(kCmdGoBack);
    if (way == 2) Button(kCmdGoBack);
    // One step back takes away the engine's answer but not Black's F5, which leaves White to move.
    RefBoard afterOne = start;
    afterOne.Play(5, 3);
    EXPECT_TRUE(Board() == afterOne) << way;
    EXPECT_EQ(C().Check(kCtlBlackToMove), 0) << way;  // White to move
    // The side-to-move mark follows at once.
    EXPECT_TRUE(C().Control(kCtlWhiteToMoveMark)->isVisible()) << way;
    EXPECT_FALSE(C().Control(kCtlBlackToMoveMark)->isVisible()) << way;
    if (way == 0) Key(Qt::Key_F, Qt::ControlModifier);
    if (way == 1) Menu(kCmdGoForward);
    if (way == 2) Button(kCmdGoForward);
    EXPECT_TRUE(Board() == afterTwo) << way;
    EXPECT_EQ(C().Check(kCtlBlackToMove), 1) << way;
    EXPECT_TRUE(C().Control(kCtlBlackToMoveMark)->isVisible()) << way;
    EXPECT_FALSE(C().Control(kCtlWhiteToMoveMark)->isVisible()) << way;
  }
  // At the start nothing goes further back.
  Menu(kCmdGoBack);
  Menu(kCmdGoBack);
  // Two moves were played, so this third step is the one that finds nothing to take back.
  Menu(kCmdGoBack);
  EXPECT_TRUE(Board() == start);
}

TEST_F(CommandsTest, FileDialogsAskWithTheirFiltersAndExtensions) {
  struct Case {
    int id;
    bool save;
    std::vector<std::pair<std::string, std::string>> filters;
    const char* extension;
  } cases[] = {
      {kCmdOpenGame, false, {{"*.txt ", "*.txt"}, {" *.ffo ", "*.ffo"}, {" *.* ", "*.*"}}, "txt"},
      {kCmdSaveGame, true, {{"*.txt ", "*.txt"}, {"*.* ", "*.*"}}, "txt"},
      {kCmdSaveScript, true, {{"*.ffo ", "*.ffo"}, {"*.* ", "*.*"}}, "ffo"},
      {kCmdRunEndgameScript, false, {{"*.ffo ", "*.ffo"}, {"*.* ", "*.*"}}, "ffo"},
  };
  // A played position differs from the start, so a cancelled command that reset or loaded a board
  // would be noticed.
  Click(6, 4);
  const RefBoard before = Board();
  for (const Case& c : cases) {
    files_.requests.clear();
    // No answer is in the queue, which stands for pressing Cancel.
    Menu(c.id);  // cancelled: nothing more happens
    ASSERT_EQ(files_.requests.size(), 1u) << c.id;
    const platform::FileDialogRequest& r = files_.requests[0];
    EXPECT_EQ(r.save, c.save) << c.id;
    ASSERT_EQ(r.filters.size(), c.filters.size()) << c.id;
    for (size_t i = 0; i < c.filters.size(); ++i) {
      EXPECT_EQ(r.filters[i].shown, c.filters[i].first) << c.id;
      EXPECT_EQ(r.filters[i].pattern, c.filters[i].second) << c.id;
    }
    EXPECT_EQ(r.defaultExtension, c.extension) << c.id;
    EXPECT_EQ(r.initialDir, ".");
    EXPECT_TRUE(r.askBeforeOverwrite);
    EXPECT_TRUE(Board() == before) << c.id;
  }
  EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(CommandsTest, SaveAndSaveInScriptFormatWriteTheirFiles) {
  Click(6, 4, Qt::RightButton);
  Click(4, 3, Qt::RightButton);  // F5 D6
  files_.answers.push_back(dir_.File("game.txt"));
  Key(Qt::Key_S, Qt::ControlModifier);
  // The game is stored as bare move names without a line end, while the script line below ends in
  // CR LF.
  EXPECT_EQ(dir_.Read("game.txt"), "F5D6");
  files_.answers.push_back(dir_.File("pos.ffo"));
  Menu(kCmdSaveScript);
  EXPECT_EQ(dir_.Read("pos.ffo"), PositionLine(Board()) + "\r\n");
}

// A save that fails says so; an older file in the way stays as it was. One
// written in place (the file has a second name) whose old text could not be
// put back says that the file is left damaged.
TEST_F(CommandsTest, SavesThatFailSaySo) {
  Click(6, 4, Qt::RightButton);  // F5
  dir_.Write("old.txt", "C4");
  dir_.Write("linked.txt", "C4");
  // The hard link gives the file a second name. Replacing it with a new file would cut that tie,
  // so it has to be written in place.
  ASSERT_EQ(link(dir_.File("linked.txt").c_str(), dir_.File("second.txt").c_str()), 0);
  // Opening a named pipe for writing waits until someone reads from it. A save that did so would
  // hang, and the watchdog ends the test after 60 seconds.
  Watchdog watchdog(60);
  ASSERT_TRUE(MakeFifo(dir_.File("pipe.txt")));
  struct Case {
    const char* name;
    int command;
    std::string path;
    size_t room;   // bytes a file may grow to; 0: no limit
    bool damaged;  // one byte of the new text written, and nothing after
  };
  const std::string unsaved = "The game could not be saved.",
                    damaged =
                        "The game was not saved, and the file is left damaged: its old text "
                        "could not be put back.";
  for (const Case& c :
       {Case{"a missing folder", kCmdSaveGame, dir_.File("no/such/game.txt"), 0, false},
        Case{"a named pipe", kCmdSaveGame, dir_.File("pipe.txt"), 0, false},
        Case{"a full disk", kCmdSaveGame, dir_.File("old.txt"), 1, false},
        Case{"script format", kCmdSaveScript, dir_.File("no/such/pos.ffo"), 0, false},
        Case{"a file left damaged", kCmdSaveGame, dir_.File("linked.txt"), 0, true},
        Case{"script format left damaged", kCmdSaveScript, dir_.File("linked.txt"), 0, true}}) {
    messages_.boxes.clear();
    files_.answers.push_back(c.path);
    {
      std::unique_ptr<FileSizeLimit> limit;
      // With room for 1 byte the new text "F5", which needs 2, cannot be written in full. The
      // limit ends with this block, so the later checks and saves are not affected.
      if (c.room) limit = std::make_unique<FileSizeLimit>(c.room);
      std::vector<FileFault> faults;
      // The first pwrite stores one byte, and from the second on each fails with EIO. So the new
      // text stays unfinished and the old text cannot be written back either.
      if (c.damaged) faults = {{c.path, "pwrite", 1, 0, 1}, {c.path, "pwrite", 2, EIO, 0, true}};
      FileFaults fail(FileFaults::Plan(faults));
      Menu(c.command);
    }
    ASSERT_EQ(messages_.boxes.size(), 1u) << c.name;
    EXPECT_EQ(messages_.boxes[0].text, c.damaged ? damaged : unsaved) << c.name;
    EXPECT_EQ(messages_.boxes[0].caption, "Save") << c.name;
  }
  // The failed save on the full disk must not have touched the older game.
  EXPECT_EQ(dir_.Read("old.txt"), "C4");
  // The pipe must still be a pipe, not a regular file put in its place.
  EXPECT_TRUE(IsFifo(dir_.File("pipe.txt")));
  EXPECT_FALSE(dir_.Exists("no"));
  // A save that works shows nothing.
  messages_.boxes.clear();
  files_.answers.push_back(dir_.File("old.txt"));
  Menu(kCmdSaveGame);
  EXPECT_EQ(dir_.Read("old.txt"), "F5");
  EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(CommandsTest, OpenSetsTheSideBoxAndLeavesTheClocks) {
  FakeClock clock;
  FakeClock::Set(50);
  RefBoard b = RefBoard::Start();
  b.Play(5, 3);  // White to move
  Click(6, 4, Qt::RightButton);
  Click(4, 3, Qt::RightButton);  // Black to move, the box says so too
  // Set to the opposite of what the opened position needs, so opening has to change it.
  C().SetCheck(kCtlBlackToMove, 1);
  // One clock runs and the other stands still, so the test can tell whether opening a file starts,
  // stops or resets either of them.
  g_playerClock.Resume();
  FakeClock::Advance(7);
  const double player = g_playerClock.Elapsed(), engine = g_engineClock.Elapsed();
  OpenPosition(b);
  EXPECT_TRUE(Board() == b);
  EXPECT_EQ(C().Check(kCtlBlackToMove), 0);
  EXPECT_TRUE(C().Control(kCtlWhiteToMoveMark)->isVisible());
  EXPECT_FALSE(C().Control(kCtlBlackToMoveMark)->isVisible());
  FakeClock::Advance(3);
  EXPECT_EQ(g_playerClock.Elapsed(), player + 3);  // still running
  EXPECT_EQ(g_engineClock.Elapsed(), engine);
}

// F6 and F5 both let the engine move for the side whose turn it is; the list of results shows
// which of them was pressed.
TEST_F(CommandsTest, ActivateThinkingAndAnalyzeMovesLetTheEngineMove) {
  View()->m_analysisList->addItem("old");
  Key(Qt::Key_F6);  // keeps the list
  EXPECT_EQ(m_cislotahu, 59);
  // The value is 0 while Black is to move and 1 while White is.
  EXPECT_EQ(m_naradeB, 1);
  EXPECT_EQ(View()->m_analysisList->count(), 1);
  Key(Qt::Key_F5);  // empties it first
  EXPECT_EQ(m_cislotahu, 58);
  EXPECT_EQ(m_naradeB, 0);
  EXPECT_EQ(View()->m_analysisList->count(), 0);
  Button(kCmdActivateThinking);
  EXPECT_EQ(m_cislotahu, 57);
}

TEST_F(CommandsTest, SetupClearAndFinishWithBlackToMoveCleared) {
  Click(6, 4);
  Menu(kCmdSetupPosition);
  EXPECT_EQ(g_setupMode, 1);
  EXPECT_EQ(View()->m_setupColour, 0);
  EXPECT_EQ(C().Check(kCtlDiscBlack), 1);
  EXPECT_EQ(C().Check(kCtlDiscWhite), 0);
  EXPECT_EQ(C().Check(kCtlDiscNone), 0);
  EXPECT_TRUE(C().Control(kCtlClear)->isVisible());
  EXPECT_FALSE(View()->m_analysisList->isVisible());
  const RefBoard played = Board();
  ClickControl(kCtlClear);
  // Only the centre four stay, as they were.
  RefBoard expected;
  // These are the four centre squares counted from 0. They are taken from the played board,
  // because Clear keeps the discs as they are and does not bring back the starting colours.
  for (int x = 3; x <= 4; ++x)
    for (int y = 3; y <= 4; ++y) expected.cell[x][y] = played.cell[x][y];
  RefBoard got = Board();
  // The side to move is made equal on both boards, so the comparison covers the discs alone.
  got.side = expected.side = 0;
  EXPECT_TRUE(got == expected);
  EXPECT_EQ(View()->m_setupColour, 0);  // restored
  // Clicks put discs of the chosen colour.
  Click(1, 1);
  ClickControl(kCtlDiscWhite);
  // The chosen colour is numbered 0 black, 1 white and 2 none. A square's code is different: 0
  // empty, 1 black and 2 white.
  EXPECT_EQ(View()->m_setupColour, 1);
  Click(8, 8);
  Click(4, 4);  // turns the centre disc white
  ClickControl(kCtlDiscNone);
  EXPECT_EQ(View()->m_setupColour, 2);
  Click(5, 5);
  ClickAt(QPoint(500, 300));  // off the board: ignored
  EXPECT_EQ(SquareCode(0, 0), 1);
  EXPECT_EQ(SquareCode(7, 7), 2);
  EXPECT_EQ(SquareCode(3, 3), 2);
  EXPECT_EQ(SquareCode(4, 4), 0);
  // Finish with "Black to move" cleared: White moves.
  C().SetCheck(kCtlBlackToMove, 0);
  ClickControl(kCtlFinishSetup);
  EXPECT_EQ(g_setupMode, 0);
  EXPECT_EQ(m_naradeB, 1);
  // The view's copy of the side to move has to agree with the game's own value.
  EXPECT_EQ(theEngine.m_viewSideToMove, 1);
  EXPECT_FALSE(C().Control(kCtlClear)->isVisible());
  EXPECT_TRUE(View()->m_analysisList->isVisible());
  EXPECT_TRUE(C().Control(kCtlWhiteToMoveMark)->isVisible());
  RefBoard edited = Board();
  EXPECT_EQ(edited.side, 1);
  EXPECT_EQ(edited.cell[0][0], 1);
  EXPECT_EQ(edited.cell[7][7], 2);
}

// Setup position puts the side to move into the "Black to move" box, which
// the edits and Finish setup read: an edit keeps the side to move, whatever
// the box said before (cleared at start-up, with Black to move).
TEST_F(CommandsTest, SetupPositionShowsTheSideToMoveInItsBox) {
  for (const int white : {0, 1}) {
    Menu(kCmdNewGame);
    if (white == 1) Click(6, 4, Qt::RightButton);  // F5, no answer
    ASSERT_EQ(m_naradeB, white);
    // A set box means Black to move, so writing the value of white into it says the opposite of
    // the real side in both passes.
    C().SetCheck(kCtlBlackToMove, white);  // the box says the other side
    Menu(kCmdSetupPosition);
    EXPECT_EQ(C().Check(kCtlBlackToMove), 1 - white) << white;
    Click(1, 1);
    EXPECT_EQ(m_naradeB, white) << white;
    EXPECT_EQ(theEngine.m_viewSideToMove, white) << white;
    ClickControl(kCtlFinishSetup);
    EXPECT_EQ(m_naradeB, white) << white;
  }
}

TEST_F(CommandsTest, ActivateThinkingInSetupModeEditsA1) {
  Menu(kCmdSetupPosition);
  ClickControl(kCtlDiscWhite);
  const RefBoard before = Board();
  Menu(kCmdActivateThinking);
  RefBoard expected = before;
  expected.cell[0][0] = 2;
  RefBoard got = Board();
  // Only the discs are compared here, as the test is not about the side to move.
  got.side = expected.side;
  EXPECT_TRUE(got == expected);
  // The new disc on A1 alone takes the count from 60 to 59. A move by the engine on top of it
  // would give 58.
  EXPECT_EQ(m_cislotahu, 59);  // no search, no move
  ClickControl(kCtlDiscBlack);
  // F6 edits the corner in the same way, this time with black in place of the white disc.
  Key(Qt::Key_F6);
  EXPECT_EQ(SquareCode(0, 0), 1);
}

TEST_F(CommandsTest, TrainingModeSwitchesToFixedDepthAtOnce) {
  // Starts from the time mode, so that training mode has something to switch.
  ClickControl(kCtlTimeMode);
  C().SetText(kCtlTimeLimit, "30");
  ASSERT_EQ(theEngine.m_fixedDepth, 0);
  ClickControl(kCtlTrainingMode);
  EXPECT_EQ(g_trainingMode, 1);
  EXPECT_EQ(C().Check(kCtlTimeMode), 0);
  EXPECT_EQ(C().Check(kCtlFixedMode), 1);
  EXPECT_EQ(theEngine.m_fixedDepth, 1);
  // The 30 typed above must not stay in force once the depth is fixed.
  EXPECT_EQ(theEngine.m_timeLimit, 0);
  EXPECT_EQ(theEngine.m_midDepth, 2);
  // Clearing the box changes nothing else.
  ClickControl(kCtlTrainingMode);
  EXPECT_EQ(g_trainingMode, 0);
  EXPECT_EQ(C().Check(kCtlFixedMode), 1);
  EXPECT_EQ(theEngine.m_fixedDepth, 1);
}

TEST_F(CommandsTest, QuickestWipeoutBoxReachesTheEngine) {
  ClickControl(kCtlQuickestWipeout);
  EXPECT_EQ(theEngine.m_quickestWipeout, 1);
  ClickControl(kCtlQuickestWipeout);
  EXPECT_EQ(theEngine.m_quickestWipeout, 0);
}

TEST_F(CommandsTest, SaveToBookStoresTheHiddenEditsValue) {
  C().SetText(kCtlBookMove, "F5xx");
  // The letters after the move and after the number are there to be ignored: F5 and 3.25 are what
  // is stored.
  C().SetText(kCtlBookValue, "3.25junk");
  View()->OnSaveToBook();  // the button is hidden
  // The book is read from its current node, so it has to stand at the start position before the
  // value of F5 is asked for.
  g_bookTree.ResetToRoot();
  EXPECT_FLOAT_EQ(g_bookTree.GetMoveValue(6, 4), 3.25f);
}

TEST_F(CommandsTest, BreakAndPauseAreDisabledBetweenSearches) {
  // An earlier test may have left the flag set, and then the check below would fail without any
  // command having run.
  theEngine.m_stop = 0;
  Menu(kCmdBreakThinking);
  Button(kCmdPause);
  EXPECT_EQ(theEngine.m_stop, 0);
  EXPECT_EQ(g_paused, 0);
}

TEST_F(CommandsTest, CommandsWhileThinking) {
  // What a command does while a search is suspended in the pump.
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<bool()> acted;
  };
  // Kept so that the size can be put back after the loop, since the cases choose other sizes.
  int hashBits = theEngine.HashBitsSetting(-1);
  const Case cases[] = {
      {"setup", [this] { Menu(kCmdSetupPosition); }, [] { return g_setupMode == 1; }},
      {"open", [this] { Key(Qt::Key_O, Qt::ControlModifier); },
       [this] { return !files_.requests.empty(); }},
      {"save script", [this] { Menu(kCmdSaveScript); },
       [this] { return !files_.requests.empty(); }},
      {"run script", [this] { Menu(kCmdRunEndgameScript); },
       [this] { return !files_.requests.empty(); }},
      {"hash 256", [this] { Menu(kCmdHash256); },
       [] { return theEngine.HashBitsSetting(-1) == 24; }},
      {"opening book", [this] { Menu(kCmdOpeningBook); }, [] { return theEngine.m_useBook == 0; }},
      {"quickest wipeout", [this] { ClickControl(kCtlQuickestWipeout); },
       [] { return theEngine.m_quickestWipeout == 1; }},
      {"mid depth edit", [this] { C().SetText(kCtlMidDepth, "3"); },
       [] { return theEngine.m_midDepth == 3; }},
  };
  // One entry for each case, in the same order. The first four would change the game or open a
  // dialog and are ignored; the last four change options and work during a search.
  const bool active[] = {false, false, false, false, true, true, true, true};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Menu(kCmdNewGame);
    FixedDepth(4, 4, 2);
    // Each case begins with the same options, reached through the commands themselves so that the
    // marks and boxes in the window stay in step with the engine.
    if (theEngine.m_useBook == 0) Menu(kCmdOpeningBook);
    if (theEngine.m_quickestWipeout) ClickControl(kCtlQuickestWipeout);
    Menu(kCmdHash2);
    files_.requests.clear();
    theEngine.m_checkInterval = 20;
    bool acted = false, ran = false;
    {
      PumpSpy spy([&](int) {
        // Acts once, at the first pump inside a search; later pumps must not repeat a toggle and
        // so undo it.
        if (g_thinking != 1 || ran) return;
        ran = true;
        c.act();
        // Read before the two lines below change the state again.
        acted = c.acted();
        // Done with this search (a wipe-out search from here would not end).
        theEngine.m_quickestWipeout = 0;
        Button(kCmdBreakThinking);
      });
      Click(6, 4);
    }
    // If the search never pumped, acted would still be false, and the four cases that expect
    // nothing would pass without a test.
    EXPECT_TRUE(ran);
    EXPECT_EQ(acted, active[i]);
    // Leaves set-up mode by hand, so a case that did enter it cannot spoil the next one.
    g_setupMode = 0;
    View()->ShowSetupPanel(0);
    ++i;
  }
  theEngine.HashBitsSetting(hashBits);
}

// New, a few moves, back and forward, save, then open the saved file: the
// same position with the same side to move.
TEST_F(CommandsTest, AWholeSessionAsAUserWould) {
  Button(kCmdNewGame);
  RefBoard ref = RefBoard::Start();
  for (int turn = 0; turn < 4; ++turn) {
    // Takes whatever move is legal first, so the test does not depend on the engine's answers.
    // Moves count from 0 and clicks from 1, hence the + 1 below.
    const auto [x, y] = Board().Moves()[0];
    Click(x + 1, y + 1);
  }
  const RefBoard reached = Board();
  // Four turns of two moves each fill 8 of the 60 empty squares.
  EXPECT_EQ(reached.Empties(), 52);
  Key(Qt::Key_B, Qt::ControlModifier);
  Key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(Board().Empties(), 54);
  Key(Qt::Key_F, Qt::ControlModifier);
  Key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(Board() == reached);
  files_.answers.push_back(dir_.File("session.txt"));
  Button(kCmdSaveGame);
  ASSERT_TRUE(dir_.Exists("session.txt"));
  // Each move takes two characters, so eight moves make 16 bytes.
  EXPECT_EQ(dir_.Read("session.txt").size(), 16u);  // eight moves, no line end
  Button(kCmdNewGame);
  EXPECT_TRUE(Board() == ref);
  files_.answers.push_back(dir_.File("session.txt"));
  Button(kCmdOpenGame);
  EXPECT_TRUE(Board() == reached);
  EXPECT_EQ(C().Check(kCtlBlackToMove), 1);
  // And play goes on from there.
  const auto [x, y] = Board().Moves()[0];
  Click(x + 1, y + 1);
  // One more move and its answer take the empty squares from 52 to 50, so the opened game is live
  // and not just shown.
  EXPECT_EQ(Board().Empties(), 50);
}

}  // namespace
