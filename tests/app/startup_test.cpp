// Start-up of the window program: the order of its steps, the frame, its
// bars and the form as they stand when the window is first shown, the file
// named on the command line, and the About box.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "app/aboutdlg.h"
#include "app/kavlindapp.h"
#include "app/kavlindview.h"
#include "app/mainframe.h"
#include "app/platform/eventpump.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/board.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/stopwatch.h"
#include "tests/app/appfixture.h"
#include "tests/support/refboard.h"
#include "tests/support/testsupport.h"

namespace {

using StartupTest = AppTest;

// The toolkit switches the process to the user's locale; the program's
// files keep the decimal point. A German locale is built for the test.
TEST(ToolkitSetUp, NumbersKeepTheDecimalPointInAnyLocale) {
  // The locale is compiled into a scratch directory, so the test doesn't depend on which locales
  // the machine has installed.
  ScratchDir dir;
  const std::string build =
      "localedef -i de_DE -f UTF-8 " + dir.File("de_DE.UTF-8") + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(build.c_str()), 0) << "localedef and the locale sources are needed";
  // LOCPATH tells the C library where to look for locale data, so it has to be set before
  // setlocale asks for the German one.
  setenv("LOCPATH", dir.path().c_str(), 1);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", 1.5);
  ASSERT_STREQ(text, "1,50");  // what the toolkit's choice does to the files

  // Runs while the comma locale is active; the checks below would prove nothing if the process
  // were still in the C locale.
  SetUpToolkit(*qApp);
  std::snprintf(text, sizeof text, "%.2f", 1.5);
  EXPECT_STREQ(text, "1.50");
  float value = 0;
  // The count alone can't tell the locales apart: with a decimal comma sscanf stops at the point
  // and still returns 1, but leaves -1 in value. The comparison with -1.5 is what decides.
  EXPECT_EQ(std::sscanf("-1.50", "%f", &value), 1);
  EXPECT_EQ(value, -1.5f);
  // The locale and the environment belong to the whole process, so both are put back for the tests
  // that follow.
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
}

TEST_F(StartupTest, StepsRunInOrder) {
  ASSERT_TRUE(Start());
  const std::vector<std::string> expected = {"CKavlindApp::InitInstance",
                                             "CKavlindDoc",
                                             "CMainFrame::OnCreate",
                                             "toolbar",
                                             "status bar",
                                             "CKavlindView",
                                             "CKavlindDoc::OnNewDocument",
                                             "CKavlindView::OnInitialUpdate",
                                             "CKavlindView::InitView",
                                             "ShowWindow"};
  // The whole list is compared, so an extra, missing or swapped step fails the test. Both bars
  // come before the view, and the document is filled before the view's initial update.
  EXPECT_EQ(Steps(), expected);
  EXPECT_TRUE(Frame()->isVisible());
  // Each pair of globals must name the same live object: two for the frame and two for the view.
  EXPECT_EQ(g_pMainFrame, Frame());
  EXPECT_EQ(g_hMainWnd, Frame());
  EXPECT_EQ(g_pView, Frame()->View());
  EXPECT_EQ(g_hViewWnd, Frame()->View());
  EXPECT_EQ(g_pToolBar, Frame()->ToolBar());
  EXPECT_EQ(g_pStatusBar, Frame()->StatusBar());
  EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(StartupTest, FrameIsFixedAndJustHoldsTheForm) {
  ASSERT_TRUE(Start());
  CMainFrame* f = Frame();
  EXPECT_EQ(f->Caption(), "Kavlind");
  // Equal minimum and maximum sizes are what keep the user from resizing the frame.
  EXPECT_EQ(f->minimumSize(), f->maximumSize());
  EXPECT_FALSE(f->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(f->windowFlags() & Qt::WindowMinimizeButtonHint);
  // The form is 404 x 257 dialog units.
  EXPECT_EQ(View()->size(), QSize(606, 418));
  // The pixel size follows from dialog units, which are quarters of a base width and eighths of a
  // base height. With a base of 6 x 13, 404 * 6 / 4 = 606 and 257 * 13 / 8 = 417.6, rounded to
  // 418.
  EXPECT_EQ(View()->width(), f->width());
  // The heights must add up exactly, so a gap or an overlap between menu, toolbar, form and status
  // bar shows up here.
  EXPECT_EQ(f->height(),
            f->menuBar()->height() + f->ToolBar()->height() + 418 + f->StatusBar()->height());
  EXPECT_EQ(View()->geometry().top(), f->menuBar()->height() + f->ToolBar()->height());
}

TEST_F(StartupTest, ToolbarHoldsItsButtonsInOrder) {
  ASSERT_TRUE(Start());
  const QList<QAction*> actions = Frame()->ToolBar()->actions();
  struct Expect {
    int id;  // 0 separator
    const char* tooltip;
  };
  const Expect expected[] = {{kCmdNewGame, "New game"},
                             {kCmdOpenGame, "Open game"},
                             {kCmdSaveGame, "Save game"},
                             {0, ""},
                             {kCmdGoBack, "Move back"},
                             {kCmdGoForward, "Move forward"},
                             {kCmdGoToStart, "Go to start"},
                             {0, ""},
                             {kCmdActivateThinking, "Let program play"},
                             {kCmdBreakThinking, "Break thinking"},
                             {kCmdPause, "Pause"}};
  // Stops the test on a wrong count, since the loop below indexes actions up to 10.
  ASSERT_EQ(actions.size(), 11);
  QList<QImage> images;
  for (int i = 0; i < 11; ++i) {
    if (expected[i].id == 0) {
      EXPECT_TRUE(actions[i]->isSeparator()) << i;
      continue;
    }
    // Compares pointers, not texts: the button must be the very action the command router holds
    // for this id on the toolbar.
    EXPECT_EQ(actions[i],
              Frame()->Commands().Item(expected[i].id, platform::CommandPlace::kToolBar))
        << i;
    EXPECT_EQ(actions[i]->toolTip(), expected[i].tooltip);
    const QImage image = actions[i]->icon().pixmap(16, 15).toImage();
    // QIcon returns an empty or smaller pixmap when it has no picture of the requested size, so
    // this also catches a missing image.
    EXPECT_EQ(image.size(), QSize(16, 15));
    images.push_back(image);
  }
  // Nine different pictures.
  for (int i = 0; i < images.size(); ++i)
    for (int j = i + 1; j < images.size(); ++j) EXPECT_NE(images[i], images[j]) << i << " " << j;
}

TEST_F(StartupTest, StatusBarHasNinePanesBeforeTheWindowShows) {
  ASSERT_TRUE(Start());
  platform::PaneStatusBar* bar = Frame()->StatusBar();
  ASSERT_EQ(bar->PaneCount(), 9);
  // Left edges in pixels. Neighbours give the pane widths: the first is 80 - 0 = 80 wide, the
  // sixth 460 - 320 = 140.
  const int lefts[] = {0, 80, 140, 200, 260, 320, 460, 520, 570};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(bar->PaneRect(i).left(), lefts[i]);
  // QRect::right() is left + width - 1, so the last pane reaches the bar's final pixel column.
  EXPECT_EQ(bar->PaneRect(8).right(), bar->width() - 1);
}

TEST_F(StartupTest, FormShowsTheDefaultsWithoutSettingsFile) {
  ASSERT_TRUE(Start(nullptr));
  const platform::ControlSet& c = View()->Controls();
  EXPECT_EQ(c.Text(kCtlTimeLimit), "120");
  EXPECT_EQ(c.Text(kCtlMidDepth), "9");
  EXPECT_EQ(c.Text(kCtlWldEmpties), "26");
  EXPECT_EQ(c.Text(kCtlExactEmpties), "22");
  EXPECT_EQ(c.Check(kCtlTimeMode), 0);
  EXPECT_EQ(c.Check(kCtlFixedMode), 1);
  // The marker must be back at 0 once start-up is over.
  EXPECT_EQ(View()->m_fillingControls, 0);
}

TEST_F(StartupTest, FormShowsTheSettingsFileWithoutApplyingItBack) {
  struct Case {
    const char* ini;
    const char *time, *mid, *wld, *exact;
    int timeMode;
    int engineMid;    // the engine keeps what the file gave it
    int appliedTime;  // the time the engine holds once the form is applied
  };
  // In these rows a third number of 0 selects time mode and 1 fixed mode. The fourth is the time:
  // the first row shows its 300, while the second, in fixed mode, shows 120 instead of 90 and
  // gives the engine 0 when applied. The last three are the midgame depth and the two empties
  // limits.
  const Case cases[] = {
      {"1 20 0 300 7 18 14", "300", "7", "18", "14", 1, 7, 300},
      // A midgame depth of 0 would become 1 when applied; it is not applied.
      {"1 17 1 90 0 26 22", "120", "0", "26", "22", 0, 0, 0},
      // Negative numbers show as such and read back as the same numbers.
      {"1 17 0 45 -3 26 22", "45", "-3", "26", "22", 1, -3, 45},
      {"1 17 0 -5 9 -1 -2", "-5", "9", "-1", "-2", 1, 9, -5},
  };
  for (const Case& k : cases) {
    ASSERT_TRUE(Start(k.ini)) << k.ini;
    const platform::ControlSet& c = View()->Controls();
    EXPECT_EQ(c.Text(kCtlTimeLimit), k.time) << k.ini;
    EXPECT_EQ(c.Text(kCtlMidDepth), k.mid) << k.ini;
    EXPECT_EQ(c.Text(kCtlWldEmpties), k.wld) << k.ini;
    EXPECT_EQ(c.Text(kCtlExactEmpties), k.exact) << k.ini;
    EXPECT_EQ(c.Check(kCtlTimeMode), k.timeMode) << k.ini;
    EXPECT_EQ(c.Check(kCtlFixedMode), 1 - k.timeMode) << k.ini;
    // Has to be read before ApplySearchSettings below, which would turn the second row's 0 into 1.
    EXPECT_EQ(theEngine.m_midDepth, k.engineMid) << k.ini;
    // Kept from before the form is applied, to show that the round trip through the text fields
    // changes neither limit.
    const int wld = theEngine.m_wldEmpties, exact = theEngine.m_exactEmpties;
    View()->ApplySearchSettings();
    EXPECT_EQ(theEngine.m_timeLimit, k.appliedTime) << k.ini;
    EXPECT_EQ(theEngine.m_wldEmpties, wld) << k.ini;
    EXPECT_EQ(theEngine.m_exactEmpties, exact) << k.ini;
    // Ends this run so that the next row starts afresh. The framework calls TearDown once more
    // after the last row, so it must cope with nothing being started.
    TearDown();
  }
}

TEST_F(StartupTest, InitialisationSetsFlagsClocksTimerAndMarks) {
  // Set to 1 beforehand so that the zeros checked below can only come from start-up, not from
  // values left over.
  g_thinking = 1;
  g_trainingMode = 1;
  g_noRedraw = 1;
  FakeClock clock;
  ASSERT_TRUE(Start());
  EXPECT_EQ(g_thinking, 0);
  EXPECT_EQ(g_trainingMode, 0);
  EXPECT_EQ(g_noRedraw, 0);
  EXPECT_EQ(g_boardColour, 0x4090ACu);
  EXPECT_EQ(g_labelColour, 0xC0C0C0u);
  EXPECT_EQ(View()->m_boardX, 15);
  EXPECT_EQ(View()->m_boardY, 60);
  EXPECT_EQ(View()->m_cellSize, 48);
  EXPECT_EQ(View()->TimerInterval(1), 500);
  EXPECT_TRUE(g_arialFont.created);
  EXPECT_EQ(g_arialFont.face, "Arial CE");
  EXPECT_EQ(g_labelFont.face, "MS Sans Serif");
  // Both game clocks read zero and stand still.
  FakeClock::Advance(30);
  EXPECT_EQ(g_engineClock.Elapsed(), 0);
  EXPECT_EQ(g_playerClock.Elapsed(), 0);
  platform::CommandRouter& commands = Frame()->Commands();
  EXPECT_TRUE(commands.ItemChecked(kCmdOpeningBook));
  EXPECT_TRUE(commands.ItemChecked(kCmdHash2));  // 17 bits
  EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(StartupTest, TimerShowsTheGameClocks) {
  FakeClock clock;
  ASSERT_TRUE(Start());
  g_engineClock.Resume();
  // 75 seconds show as 1:15. The engine clock is paused before the next advance; otherwise it
  // would reach 78 and show 1:18.
  FakeClock::Advance(75);
  g_engineClock.Pause();
  g_playerClock.Resume();
  FakeClock::Advance(3);
  // The handler is called directly, so the test needn't wait for a real timer. The player's clock
  // is still running at this point.
  View()->OnTimer(1);
  EXPECT_EQ(Frame()->StatusBar()->PaneText(7), "1:15");
  // Seconds are not padded: 3 shows as 0:3, not 0:03.
  EXPECT_EQ(Frame()->StatusBar()->PaneText(8), "0:3");
}

TEST_F(StartupTest, AFileOnTheCommandLineLoadsNoGame) {
  ScratchDir dir;
  const std::string game = "F5D6C3D3C4";
  dir.Write("game.txt", game);
  // The engine is a global that outlives each test, so its position is reset here; a game left by
  // an earlier test would upset the board check below.
  theEngine.m_setupMoves = 0;
  theEngine.NewGame();  // as the engine's constructor leaves it
  ASSERT_TRUE(Start(nullptr, {dir.File("game.txt")}));
  ASSERT_GE(Steps().size(), 7u);
  // Index 6 is where a plain start has CKavlindDoc::OnNewDocument; a file name replaces that step
  // and leaves the six before it in place.
  EXPECT_EQ(Steps()[6], "CKavlindDoc::OnOpenDocument");
  EXPECT_EQ(Frame()->Caption(), "Kavlind");
  // The standard start position, Black to move.
  EXPECT_TRUE(RefBoard::FromEngine() == RefBoard::Start());
  EXPECT_EQ(m_cislotahu, 60);
  EXPECT_EQ(m_naradeB, 0);
  // The file must come through unchanged, even though its moves are not played.
  EXPECT_EQ(dir.Read("game.txt"), game);
  EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(StartupTest, AFileThatCannotBeOpenedEndsTheProgram) {
  ScratchDir dir;
  EXPECT_FALSE(Start(nullptr, {dir.File("missing.txt")}));
  // After a failed start neither pointer may still refer to a frame.
  EXPECT_EQ(theApp.m_pMainWnd, nullptr);
  EXPECT_EQ(g_pMainFrame, nullptr);
  ASSERT_EQ(messages_.boxes.size(), 1u);
  // Only the file name is required, which leaves the rest of the message free to change.
  EXPECT_NE(messages_.boxes[0].text.find("missing.txt"), std::string::npos);
}

TEST_F(StartupTest, AboutBoxShowsNameVersionAndCredit) {
  ASSERT_TRUE(Start());
  CAboutDlg about(Frame());
  EXPECT_EQ(about.windowTitle(), "About Kavlind");
  EXPECT_EQ(about.size(), QSize(353, 89));
  std::vector<std::string> texts;
  int icons = 0;
  // Labels with a pixmap count as icons and other labels as texts; the cast skips the remaining
  // controls, such as the button. The texts keep the order in which All() lists them.
  for (QWidget* w : about.Controls().All())
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (!label->pixmap().isNull())
        ++icons;
      else
        texts.push_back(label->text().toStdString());
    }
  EXPECT_EQ(icons, 1);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Kavlind Version 2.0");
  EXPECT_FALSE(texts[1].empty());
  auto* ok = qobject_cast<QPushButton*>(about.Controls().Control(kCtlOk));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isDefault());
}

TEST_F(StartupTest, AboutCommandRunsTheBoxModallyUntilOk) {
  ASSERT_TRUE(Start());
  bool sawBox = false;
  // Queued before the command runs, because Execute doesn't return until the box closes. The box's
  // own event loop fires the timer, and the click on OK ends that loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    sawBox = box->windowTitle() == "About Kavlind";
    auto* about = static_cast<CAboutDlg*>(box);
    qobject_cast<QPushButton*>(about->Controls().Control(kCtlOk))->click();
  });
  EXPECT_TRUE(Frame()->Commands().Execute(kCmdAppAbout));
  // Also fails if the callback gave up early, since an ASSERT inside the lambda leaves only the
  // lambda.
  EXPECT_TRUE(sawBox);
}

TEST_F(StartupTest, EngineNoticesBecomeMessageBoxes) {
  ASSERT_TRUE(Start());
  ShowNotice("Chyba ve stromu", "Strom");
  // A count of exactly one also shows that start-up itself raised no box.
  ASSERT_EQ(messages_.boxes.size(), 1u);
  EXPECT_EQ(messages_.boxes[0].text, "Chyba ve stromu");
  EXPECT_EQ(messages_.boxes[0].caption, "Strom");
}

TEST_F(StartupTest, ScreenshotAtStartUp) {
  ASSERT_TRUE(Start());
  // Lets pending idle work finish first, so that the picture includes its results.
  platform::RunIdlePass();
  const QImage shot = Frame()->grab().toImage();
  // Saved before the size check, so the picture is there to look at even when that check fails.
  SaveScreenshot(shot, "startup.png");
  EXPECT_EQ(shot.size(), Frame()->size());
}

}  // namespace
