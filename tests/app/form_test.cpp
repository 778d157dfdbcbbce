// The form view: where its controls stand, the radio groups, the search
// settings reaching the engine digit by digit, the set-up panel and the
// controls that never show.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/kavlindview.h"
#include "app/mainframe.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "tests/app/appfixture.h"

namespace {

// Works the live form as a user would, with clicks, keys and text changes, then reads the outcome
// from the widgets or from the engine's fields. Every test begins with Start and reaches controls
// by id. Where the question is whether an input arrives, the engine's settings are first
// overwritten with -77, so that a value left alone stands out. Level gathers five engine fields,
// which lets one comparison cover a whole apply. Tests that set global flags such as g_batchMode
// or g_noRedraw put them back to 0 themselves.
class FormTest : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Start()); }
  platform::ControlSet& C() { return View()->Controls(); }
  QWidget* W(int id) { return C().Control(id); }

  // Clicks 4 pixels in from the left edge at half height, where a radio button has its indicator.
  // Qt takes a click on a radio button only over its indicator and text, so the centre of a wide
  // control could miss.
  void Click(int id) {
    QWidget* w = W(id);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
  }

  // Poisons the engine's search settings so that every apply shows.
  static void Poison() { theEngine.SetSearchLevel(-77, -77, -77, -77); }
  // Writing struct Level declares the type in the enclosing namespace, so it can be named here
  // before its definition below.
  static struct Level Engine();
};

// The engine's search settings.
struct Level {
  // The expected values are filled in by position, so the order matters. In them a time of 0 goes
  // with fixed 1, and a time above 0 with fixed 0.
  int time, mid, wld, exact, fixed;
  bool operator==(const Level&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Level's namespace.
// Without it a failed comparison prints raw bytes.
void PrintTo(const Level& l, std::ostream* os) {
  *os << "{time " << l.time << ", mid " << l.mid << ", wld " << l.wld << ", exact " << l.exact
      << ", fixed " << l.fixed << "}";
}

Level FormTest::Engine() {
  return {theEngine.m_timeLimit, theEngine.m_midDepth, theEngine.m_wldEmpties,
          theEngine.m_exactEmpties, theEngine.m_fixedDepth};
}

const int kHiddenControls[] = {kCtlSaveToBook, kCtlBookMove,    kCtlBookValue,
                               kCtlKurnik,     kCtlKurnikBlack, kCtlProgressText};
const int kSetupPanel[] = {kCtlClear,     kCtlDiscColourFrame, kCtlSetupFrame,  kCtlDiscBlack,
                           kCtlDiscWhite, kCtlDiscNone,        kCtlBlackToMove, kCtlFinishSetup};

TEST_F(FormTest, ControlsStandAtTheirDialogUnitRectangles) {
  struct Case {
    int id;
    // Sizes follow from the rounded edges. The training box runs from 50 to 60 units down, that is
    // 81.25 to 97.5, rounded to 81 and 98, so it is 17 high. The wipeout box also spans 10 units,
    // but 97.5 to 113.75 becomes 98 to 114, so it is 16 high.
    QRect pixels;
  };
  // Converted by hand: x * 1.5 and y * 1.625 for each edge, rounded.
  const Case cases[] = {
      {kCtlSettingsFrame, QRect(429, 0, 173, 80)},
      {kCtlTimeMode, QRect(438, 18, 14, 13)},
      {kCtlTimeLimit, QRect(515, 15, 57, 21)},
      {kCtlMidDepth, QRect(491, 54, 33, 21)},
      {kCtlWldEmpties, QRect(527, 54, 33, 21)},
      {kCtlExactEmpties, QRect(563, 54, 33, 21)},
      {kCtlFixedMode, QRect(438, 52, 15, 23)},
      {kCtlTrainingMode, QRect(447, 81, 90, 17)},
      {kCtlQuickestWipeout, QRect(447, 98, 105, 16)},
      {kCtlWhiteToMoveMark, QRect(528, 115, 15, 15)},
      {kCtlBlackToMoveMark, QRect(528, 115, 15, 15)},
      {kCtlAnalysisList, QRect(432, 208, 167, 197)},
      {kCtlSetupFrame, QRect(434, 213, 136, 190)},
      {kCtlBlackToMove, QRect(483, 309, 98, 21)},
      {kCtlFinishSetup, QRect(485, 367, 75, 23)},
      {kCtlClear, QRect(467, 336, 75, 23)},
  };
  for (const Case& c : cases) EXPECT_EQ(W(c.id)->geometry(), c.pixels) << c.id;
  EXPECT_EQ(View()->size(), QSize(606, 418));
  // Every control lies right of the board's 425-pixel area.
  for (QWidget* w : C().All()) EXPECT_GE(w->geometry().left(), 425);
}

TEST_F(FormTest, HiddenControlsNeverShow) {
  auto checkHidden = [&](const char* when) {
    for (int id : kHiddenControls) EXPECT_FALSE(W(id)->isVisible()) << id << " " << when;
  };
  checkHidden("at start");
  View()->ShowSetupPanel(1);
  checkHidden("with the set-up panel");
  View()->ShowSetupPanel(0);
  // These three calls share the one check below, so a failure there names the stage but not the
  // call that caused it.
  View()->UpdateStatus(View());
  View()->OnTimer(1);
  View()->InitView();
  checkHidden("after a refresh");
}

TEST_F(FormTest, SetupPanelAndListShareTheirPlace) {
  for (int id : kSetupPanel) EXPECT_FALSE(W(id)->isVisible()) << id;
  EXPECT_TRUE(W(kCtlAnalysisList)->isVisible());
  View()->ShowSetupPanel(1);
  for (int id : kSetupPanel) EXPECT_TRUE(W(id)->isVisible()) << id;
  EXPECT_FALSE(W(kCtlAnalysisList)->isVisible());
  SaveScreenshot(View()->grab().toImage(), "setup-panel.png");
  // During a run nothing changes.
  g_batchMode = 1;
  View()->ShowSetupPanel(0);
  for (int id : kSetupPanel) EXPECT_TRUE(W(id)->isVisible()) << id;
  EXPECT_FALSE(W(kCtlAnalysisList)->isVisible());
  // Cleared before the next close, which would otherwise be ignored too. The flag is global and
  // would also outlast this test.
  g_batchMode = 0;
  View()->ShowSetupPanel(0);
  for (int id : kSetupPanel) EXPECT_FALSE(W(id)->isVisible()) << id;
  EXPECT_TRUE(W(kCtlAnalysisList)->isVisible());
}

// The clicks alternate between the groups, and from the second click on the other group's choice
// is read again. If all five radios were exclusive together, choosing the time mode would clear
// White.
TEST_F(FormTest, ModeRadiosFormOneGroupAndDiscRadiosAnother) {
  View()->ShowSetupPanel(1);
  Click(kCtlDiscWhite);
  EXPECT_EQ(C().Check(kCtlDiscWhite), 1);
  Click(kCtlTimeMode);
  EXPECT_EQ(C().Check(kCtlTimeMode), 1);
  EXPECT_EQ(C().Check(kCtlFixedMode), 0);
  EXPECT_EQ(C().Check(kCtlDiscWhite), 1);  // the other group stays
  Click(kCtlDiscNone);
  EXPECT_EQ(C().Check(kCtlDiscWhite), 0);
  EXPECT_EQ(C().Check(kCtlDiscNone), 1);
  EXPECT_EQ(C().Check(kCtlDiscBlack), 0);
  EXPECT_EQ(C().Check(kCtlTimeMode), 1);
  Click(kCtlFixedMode);
  EXPECT_EQ(C().Check(kCtlTimeMode), 0);
  EXPECT_EQ(C().Check(kCtlFixedMode), 1);
  EXPECT_EQ(C().Check(kCtlDiscNone), 1);
  // Attached to the view's members.
  EXPECT_EQ(View()->m_timeMode, W(kCtlTimeMode));
  EXPECT_EQ(View()->m_fixedMode, W(kCtlFixedMode));
  EXPECT_EQ(View()->m_discBlack, W(kCtlDiscBlack));
  EXPECT_EQ(View()->m_discWhite, W(kCtlDiscWhite));
  EXPECT_EQ(View()->m_discNone, W(kCtlDiscNone));
}

TEST_F(FormTest, RadioClicksApplyTheSettings) {
  Poison();
  Click(kCtlTimeMode);
  EXPECT_EQ(Engine(), (Level{120, 9, 26, 22, 0}));
  // Overwritten again because both clicks give the same three depths, which would otherwise match
  // even if the second click applied nothing.
  Poison();
  Click(kCtlFixedMode);
  EXPECT_EQ(Engine(), (Level{0, 9, 26, 22, 1}));  // fixed depth: the time does not reach the engine
}

TEST_F(FormTest, EditsApplyAllFourSettingsDigitByDigit) {
  Click(kCtlTimeMode);
  auto* time = qobject_cast<QLineEdit*>(W(kCtlTimeLimit));
  time->setFocus();
  time->selectAll();
  // With all the text selected, one key empties the edit. The engine then reports fixed depth
  // alongside its time of 0, although the time radio is still chosen.
  QTest::keyClick(time, Qt::Key_Backspace);
  EXPECT_EQ(Engine(), (Level{0, 9, 26, 22, 1}));  // an empty time reads 0
  const int expected[] = {3, 30, 300};
  int i = 0;
  for (char digit : std::string("300")) {
    Poison();
    QTest::keyClick(time, digit);
    EXPECT_EQ(Engine(), (Level{expected[i], 9, 26, 22, 0})) << i;
    ++i;
  }
  // The other edits re-apply all four as well; each keeps its new digit.
  const struct {
    int id;
    // The state after a 1 is appended to that edit: 9 becomes 91, 26 becomes 261 and 22 becomes
    // 221. Each row keeps the changes of the rows before it, so reordering them needs new numbers.
    Level after;
  } others[] = {{kCtlMidDepth, {300, 91, 26, 22, 0}},
                {kCtlWldEmpties, {300, 91, 261, 22, 0}},
                {kCtlExactEmpties, {300, 91, 261, 221, 0}}};
  for (const auto& o : others) {
    auto* edit = qobject_cast<QLineEdit*>(W(o.id));
    edit->setFocus();
    // Puts the cursor at the end with nothing selected, so the digit is appended and does not
    // replace the text.
    edit->end(false);
    Poison();
    QTest::keyClick(edit, '1');
    EXPECT_EQ(Engine(), o.after) << o.id;
  }
}

TEST_F(FormTest, ClearedOrNonNumericMidDepthBecomesOne) {
  auto* mid = qobject_cast<QLineEdit*>(W(kCtlMidDepth));
  for (const char* text : {"", "abc", "0", "-4"}) {
    Poison();
    // setText emits textChanged but not textEdited, so the value has to arrive without a key
    // press. Mid depth has a floor of 1, which catches 0 and -4 as well as text without a number.
    mid->setText(text);
    EXPECT_EQ(theEngine.m_midDepth, 1) << text;
    EXPECT_EQ(theEngine.m_wldEmpties, 26) << text;
  }
  // A WLD edit holding no number passes 0 through.
  qobject_cast<QLineEdit*>(W(kCtlWldEmpties))->setText("x");
  EXPECT_EQ(theEngine.m_wldEmpties, 0);
}

TEST_F(FormTest, FixedDepthKeepsTheTimeFromTheEngine) {
  ASSERT_EQ(C().Check(kCtlFixedMode), 1);
  Poison();
  qobject_cast<QLineEdit*>(W(kCtlTimeLimit))->setText("45");
  EXPECT_EQ(Engine(), (Level{0, 9, 26, 22, 1}));
}

TEST_F(FormTest, NothingIsAppliedWhileTheFormIsBeingFilled) {
  View()->m_fillingControls = 1;
  Poison();
  qobject_cast<QLineEdit*>(W(kCtlMidDepth))->setText("12");
  EXPECT_EQ(theEngine.m_midDepth, -77);
  View()->m_fillingControls = 0;
  // Reads the edits as they now stand, so the 12 that was held back before reaches the engine.
  View()->ApplySearchSettings();
  EXPECT_EQ(theEngine.m_midDepth, 12);
}

TEST_F(FormTest, DataExchangeBindsTheControlsToTheirMembers) {
  CKavlindView* v = View();
  const std::pair<QWidget*, int> bound[] = {
      {v->m_quickestWipeout, kCtlQuickestWipeout},
      {v->m_kurnikBlack, kCtlKurnikBlack},
      {v->m_kurnik, kCtlKurnik},
      {v->m_exactEmpties, kCtlExactEmpties},
      {v->m_wldEmpties, kCtlWldEmpties},
      {v->m_midDepth, kCtlMidDepth},
      {v->m_timeLimit, kCtlTimeLimit},
      {v->m_fixedLabel, kCtlFixedLabel},
      {v->m_settingsLabel, kCtlSettingsLabel},
      {v->m_timeLabel, kCtlTimeLabel},
      {v->m_settingsFrame, kCtlSettingsFrame},
      {v->m_sideLabel, kCtlSideLabel},
      {v->m_exactLabel, kCtlExactLabel},
      {v->m_wldLabel, kCtlWldLabel},
      {v->m_midLabel, kCtlMidLabel},
      {v->m_trainingMode, kCtlTrainingMode},
      {v->m_clear, kCtlClear},
      {v->m_setupFrame, kCtlSetupFrame},
      {v->m_whiteToMoveMark, kCtlWhiteToMoveMark},
      {v->m_blackToMoveMark, kCtlBlackToMoveMark},
      {v->m_discColourFrame, kCtlDiscColourFrame},
      {v->m_finishSetup, kCtlFinishSetup},
      {v->m_blackToMove, kCtlBlackToMove},
      {v->m_analysisList, kCtlAnalysisList},
  };
  for (const auto& [member, id] : bound) {
    // Checked separately, because a null member would equal a null lookup and the comparison below
    // would pass with neither present.
    EXPECT_NE(member, nullptr) << id;
    EXPECT_EQ(member, W(id)) << id;
  }
}

TEST_F(FormTest, ControlTextsAreTheFormsOwn) {
  const std::pair<int, const char*> texts[] = {
      {kCtlSettingsLabel, "Search settings"},
      {kCtlTimeLabel, "Time limit"},
      {kCtlMidLabel, "Mid"},
      {kCtlWldLabel, "WLD"},
      {kCtlExactLabel, "Exact"},
      {kCtlFixedMode, "Fixed depth"},
      {kCtlFixedLabel, "Fixed"},
      {kCtlTrainingMode, "Training mode"},
      {kCtlKurnik, "Kurnik"},
      {kCtlQuickestWipeout, "Quickest wipeout"},
      {kCtlSideLabel, "Side to move:"},
      {kCtlKurnikBlack, "Black"},
      {kCtlSaveToBook, "Save to book"},
      {kCtlDiscBlack, "Black"},
      {kCtlDiscWhite, "White"},
      {kCtlDiscNone, "No disc"},
      {kCtlBlackToMove, "Black to move"},
      {kCtlClear, "Clear"},
      {kCtlFinishSetup, "Finish setup"},
      {kCtlTimeMode, ""},
  };
  for (const auto& [id, text] : texts) EXPECT_EQ(C().Text(id), text) << id;
}

TEST_F(FormTest, SideToMoveMarkFollowsTheEngine) {
  // 0 is Black and 1 is White. The two marks occupy the same square, so one has to go when the
  // other appears.
  theEngine.m_viewSideToMove = 0;
  View()->UpdateStatus(View());
  EXPECT_TRUE(W(kCtlBlackToMoveMark)->isVisible());
  EXPECT_FALSE(W(kCtlWhiteToMoveMark)->isVisible());
  theEngine.m_viewSideToMove = 1;
  View()->UpdateStatus(View());
  EXPECT_FALSE(W(kCtlBlackToMoveMark)->isVisible());
  EXPECT_TRUE(W(kCtlWhiteToMoveMark)->isVisible());
  // Nothing is refreshed while drawing is suppressed.
  g_noRedraw = 1;
  theEngine.m_viewSideToMove = 0;
  // The engine now says Black, yet the white mark must stay, which shows that the update left both
  // marks alone.
  View()->UpdateStatus(View());
  EXPECT_TRUE(W(kCtlWhiteToMoveMark)->isVisible());
  g_noRedraw = 0;
}

}  // namespace
