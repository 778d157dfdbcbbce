// The main frame: which commands are enabled while the engine thinks and
// while it does not, the hash-size check marks, the caption and the menus.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/kavlindview.h"
#include "app/mainframe.h"
#include "app/platform/eventpump.h"
#include "app/resourceids.h"
#include "app/resources.h"
#include "app/windowstate.h"
#include "engine/logika.h"
#include "tests/app/appfixture.h"

namespace {

// Checks how the frame turns g_thinking and the engine's hash setting into enabled and checked
// items. A test sets the state directly, triggers one of the refresh paths (UpdateToolBar, an idle
// pass, a menu about to open or UpdateHashMenuChecks) and then inspects the actions on the toolbar
// or in the menus. Other tests ask the command router itself, with no refresh between. TearDown
// clears g_thinking before the base class closes down, so no test leaves the program looking busy.
class FrameTest : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Start()); }
  void TearDown() override {
    g_thinking = 0;
    AppTest::TearDown();
  }
  QAction* Button(int id) { return Frame()->Commands().Item(id, platform::CommandPlace::kToolBar); }
  QAction* MenuItem(int id) { return Frame()->Commands().Item(id, platform::CommandPlace::kMenu); }
  QMenu* TopMenu(const char* text) {
    for (QAction* a : Frame()->menuBar()->actions())
      if (a->text() == text) return a->menu();
    return nullptr;
  }
  // What a menu shows once opened: every item's state refreshed.
  void Open(QMenu* menu) { emit menu->aboutToShow(); }
};

const int kGameCommands[] = {kCmdNewGame,   kCmdOpenGame,         kCmdSaveGame,    kCmdGoBack,
                             kCmdGoForward, kCmdActivateThinking, kCmdAnalyzeMoves};
const int kGameButtons[] = {kCmdNewGame, kCmdOpenGame,  kCmdSaveGame,
                            kCmdGoBack,  kCmdGoForward, kCmdActivateThinking};

TEST_F(FrameTest, ToolbarFollowsThinkingAtOnce) {
  // The closing 0 proves that buttons disabled by the 1 are enabled again.
  for (int thinking : {0, 1, 0}) {
    g_thinking = thinking;
    UpdateToolBar();
    for (int id : kGameButtons) EXPECT_EQ(Button(id)->isEnabled(), thinking == 0) << id;
    EXPECT_EQ(Button(kCmdBreakThinking)->isEnabled(), thinking == 1);
    EXPECT_EQ(Button(kCmdPause)->isEnabled(), thinking == 1);
    EXPECT_FALSE(Button(kCmdGoToStart)->isEnabled());
  }
}

TEST_F(FrameTest, IdlePassRefreshesTheToolbar) {
  g_thinking = 1;
  UpdateToolBar();
  g_thinking = 0;
  // Changing the flag alone does not touch the button. It keeps the state of the last
  // UpdateToolBar until the idle pass runs.
  EXPECT_FALSE(Button(kCmdNewGame)->isEnabled());  // no pass yet
  platform::RunIdlePass();
  EXPECT_TRUE(Button(kCmdNewGame)->isEnabled());
  EXPECT_FALSE(Button(kCmdBreakThinking)->isEnabled());
}

TEST_F(FrameTest, CommandStatesFollowThinking) {
  platform::CommandRouter& c = Frame()->Commands();
  for (int thinking : {0, 1}) {
    g_thinking = thinking;
    // IsEnabled is asked straight after the flag changes, so its answer must come from the current
    // state and not from the last refresh of an item.
    for (int id : kGameCommands) EXPECT_EQ(c.IsEnabled(id), thinking == 0) << id;
    EXPECT_EQ(c.IsEnabled(kCmdBreakThinking), thinking == 1);
    EXPECT_EQ(c.IsEnabled(kCmdPause), thinking == 1);
    // Commands without a handler are disabled whatever happens.
    EXPECT_FALSE(c.IsEnabled(kCmdGoToStart));
    EXPECT_FALSE(c.IsEnabled(kCmdCtrlA));
    EXPECT_TRUE(c.IsEnabled(kCmdAppAbout));
  }
}

TEST_F(FrameTest, DisabledCommandsDoNothingFromAnyItem) {
  int runs = 0;
  Frame()->Commands().SetHandler(kCmdNewGame, [&] { ++runs; });
  g_thinking = 1;
  // No refresh comes between setting the flag and triggering, so an item's own enabled state may
  // be out of date. The count must stay 0 all the same, and later reach 2, one run for the button
  // and one for the menu item.
  Button(kCmdNewGame)->trigger();
  MenuItem(kCmdNewGame)->trigger();
  EXPECT_EQ(runs, 0);
  g_thinking = 0;
  Button(kCmdNewGame)->trigger();
  MenuItem(kCmdNewGame)->trigger();
  EXPECT_EQ(runs, 2);
  // A key of the table reaches the command only when it is enabled.
  int saves = 0;
  Frame()->Commands().SetHandler(kCmdSaveGame, [&] { ++saves; });
  QWidget* edit = View()->Controls().Control(kCtlMidDepth);
  g_thinking = 1;
  // The key goes to an edit control and not to the frame, so the shortcut has to work while the
  // user is typing in the form. Of the two presses only the idle one counts.
  QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
  g_thinking = 0;
  QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saves, 1);
}

TEST_F(FrameTest, MenusRefreshTheirItemsWhenOpened) {
  QMenu* game = TopMenu("&Game");
  QMenu* action = TopMenu("&Action");
  ASSERT_NE(game, nullptr);
  ASSERT_NE(action, nullptr);
  // Starts with 1 so that opening the menus has to disable the items first and then enable them
  // again.
  for (int thinking : {1, 0}) {
    g_thinking = thinking;
    Open(game);
    Open(action);
    for (int id :
         {kCmdNewGame, kCmdOpenGame, kCmdSaveGame, kCmdGoBack, kCmdGoForward, kCmdActivateThinking})
      EXPECT_EQ(MenuItem(id)->isEnabled(), thinking == 0) << id;
    EXPECT_EQ(MenuItem(kCmdBreakThinking)->isEnabled(), thinking == 1);
    EXPECT_EQ(MenuItem(kCmdPause)->isEnabled(), thinking == 1);
  }
}

TEST_F(FrameTest, MenuTextsAndDisabledDeveloperMenus) {
  QStringList tops;
  for (QAction* a : Frame()->menuBar()->actions()) tops << a->text();
  EXPECT_EQ(tops, QStringList({"&Game", "&Action", "&Options", "Help", "Debug", "GenCode"}));
  EXPECT_FALSE(TopMenu("Debug")->menuAction()->isEnabled());
  EXPECT_FALSE(TopMenu("GenCode")->menuAction()->isEnabled());
  EXPECT_TRUE(TopMenu("&Game")->menuAction()->isEnabled());
  // Qt shows the part after the tab as the shortcut column, and the ampersand marks the access
  // key.
  EXPECT_EQ(MenuItem(kCmdNewGame)->text(), "&New\tCtrl+N");
  EXPECT_EQ(MenuItem(kCmdGoBack)->text(), "Go &back\tCtrl+B");
  EXPECT_EQ(MenuItem(kCmdHash256)->text(), "256");
  for (QAction* a : TopMenu("&Game")->actions()) EXPECT_FALSE(a->isSeparator());
}

TEST_F(FrameTest, HashChecksFollowTheEngineSetting) {
  const std::vector<HashItem>& items = HashItems();
  ASSERT_EQ(items.size(), 10u);
  // With the default 17 bits only "2" is checked.
  for (const HashItem& item : items)
    EXPECT_EQ(Frame()->Commands().ItemChecked(item.id), item.id == kCmdHash2) << item.id;
  for (const HashItem& chosen : items) {
    // Every entry is chosen in turn and compared with all ten, so a check mark left over from the
    // previous choice fails too.
    theEngine.HashBitsSetting(chosen.bits);
    UpdateHashMenuChecks();
    for (const HashItem& item : items) {
      EXPECT_EQ(Frame()->Commands().ItemChecked(item.id), item.id == chosen.id);
      EXPECT_EQ(MenuItem(item.id)->isChecked(), item.id == chosen.id);
    }
  }
  // A value outside the table leaves every item unchecked.
  for (int bits : {1, 15, 25, 30}) {
    theEngine.HashBitsSetting(bits);
    UpdateHashMenuChecks();
    for (const HashItem& item : items) EXPECT_FALSE(MenuItem(item.id)->isChecked()) << bits;
  }
  // Puts the default back, since the engine object is global and keeps its setting after the test.
  theEngine.HashBitsSetting(17);
}

TEST_F(FrameTest, CaptionIsAlwaysKavlind) {
  // A title with a file name in front is set on purpose. After an idle pass Caption must still
  // give the bare name.
  Frame()->setWindowTitle("game.txt - Kavlind");
  platform::RunIdlePass();
  EXPECT_EQ(Frame()->Caption(), "Kavlind");
}

}  // namespace
