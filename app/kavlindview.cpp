// The form view's controls, its initialisation from the engine's settings,
// the search settings carried back to the engine and the set-up panel.
#include "app/kavlindview.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "app/artwork.h"
#include "app/kavlindapp.h"
#include "app/mainframe.h"
#include "app/resourceids.h"
#include "app/resources.h"
#include "app/windowstate.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/stopwatch.h"

namespace {

// The cast gives null when the control is missing or is not a T, so a template whose control type
// differs from the member's shows up as a null pointer, not as a wrongly typed one.
template <typename T>
T* Bind(platform::ControlSet& controls, int id) {
  return qobject_cast<T*>(controls.Control(id));
}

}  // namespace

// Only the pictures and the control wiring are set up here. The control members stay null until
// DoDataExchange and InitView bind them, and g_pView is not set before InitView, so nothing may
// reach the view through it yet.
CKavlindView::CKavlindView(QWidget* parent) : platform::FormView(FormTemplate(), parent) {
  NoteStartupStep("CKavlindView");
  g_iconWin = LoadIconImage(kIconWin, 16);
  g_iconLoss = LoadIconImage(kIconLoss, 16);
  g_iconNeutral = LoadIconImage(kIconNeutral, 16);
  m_tile = LoadBitmap(kBmpTile);
  m_cursorGround = LoadBitmap(kBmpCursorGround);
  m_blackDisc = LoadBitmap(kBmpBlackDisc);
  m_whiteDisc = LoadBitmap(kBmpWhiteDisc);

  platform::ControlSet& c = Controls();
  c.MakeRadioGroup({kCtlTimeMode, kCtlFixedMode});
  c.MakeRadioGroup({kCtlDiscBlack, kCtlDiscWhite, kCtlDiscNone});
  // Every edit of these four fields goes to the engine at once, without an OK step. The same
  // handler would answer changes the program makes, which is why InitView raises m_fillingControls
  // around its own writes.
  for (int id : {kCtlMidDepth, kCtlWldEmpties, kCtlExactEmpties, kCtlTimeLimit})
    c.On(id, platform::ControlEvent::kChanged, [this] { OnSearchSettingChanged(); });
  for (int id : {kCtlTimeMode, kCtlFixedMode})
    c.On(id, platform::ControlEvent::kClicked, [this] { OnSearchSettingChanged(); });
  // Losing the focus in the midgame-depth edit does nothing.
  c.On(kCtlMidDepth, platform::ControlEvent::kLostFocus, [] {});
  BindCommands();
}

// The globals are cleared only if they still name this view, so destroying one that never reached
// InitView, or was replaced, leaves them alone. After this, code that tests g_pView, such as
// CMainFrame::OnClose, skips the view.
CKavlindView::~CKavlindView() {
  if (g_pView == this) {
    g_pView = nullptr;
    g_hViewWnd = nullptr;
  }
}

// The frames and the white mark are held as plain widgets and need no cast. The mode and
// disc-colour radios are not bound here but in InitView.
void CKavlindView::DoDataExchange() {
  platform::ControlSet& c = Controls();
  m_quickestWipeout = Bind<QCheckBox>(c, kCtlQuickestWipeout);
  m_kurnikBlack = Bind<QCheckBox>(c, kCtlKurnikBlack);
  m_kurnik = Bind<QCheckBox>(c, kCtlKurnik);
  m_exactEmpties = Bind<QLineEdit>(c, kCtlExactEmpties);
  m_wldEmpties = Bind<QLineEdit>(c, kCtlWldEmpties);
  m_midDepth = Bind<QLineEdit>(c, kCtlMidDepth);
  m_timeLimit = Bind<QLineEdit>(c, kCtlTimeLimit);
  m_fixedLabel = Bind<QLabel>(c, kCtlFixedLabel);
  m_settingsLabel = Bind<QLabel>(c, kCtlSettingsLabel);
  m_timeLabel = Bind<QLabel>(c, kCtlTimeLabel);
  m_settingsFrame = c.Control(kCtlSettingsFrame);
  m_sideLabel = Bind<QLabel>(c, kCtlSideLabel);
  m_exactLabel = Bind<QLabel>(c, kCtlExactLabel);
  m_wldLabel = Bind<QLabel>(c, kCtlWldLabel);
  m_midLabel = Bind<QLabel>(c, kCtlMidLabel);
  m_trainingMode = Bind<QCheckBox>(c, kCtlTrainingMode);
  m_clear = Bind<QPushButton>(c, kCtlClear);
  m_setupFrame = c.Control(kCtlSetupFrame);
  m_whiteToMoveMark = c.Control(kCtlWhiteToMoveMark);
  m_blackToMoveMark = Bind<QLabel>(c, kCtlBlackToMoveMark);
  m_discColourFrame = c.Control(kCtlDiscColourFrame);
  m_finishSetup = Bind<QPushButton>(c, kCtlFinishSetup);
  m_blackToMove = Bind<QCheckBox>(c, kCtlBlackToMove);
  m_analysisList = Bind<QListWidget>(c, kCtlAnalysisList);
}

// Called once the document has opened and before the window is shown. The members are bound first,
// the frame then takes the form's size, and InitView fills in the values last.
void CKavlindView::OnInitialUpdate() {
  NoteStartupStep("CKavlindView::OnInitialUpdate");
  DoDataExchange();
  if (g_pMainFrame) g_pMainFrame->FitToView();
  InitView();
}

void CKavlindView::InitView() {
  NoteStartupStep("CKavlindView::InitView");
  platform::ControlSet& c = Controls();
  // Set before the UpdateStatus call below, which is handed g_hViewWnd.
  g_pView = this;
  g_hViewWnd = this;
  m_boardY = 60;
  m_boardX = 15;
  m_cellSize = 48;

  m_timeMode = Bind<QRadioButton>(c, kCtlTimeMode);
  m_fixedMode = Bind<QRadioButton>(c, kCtlFixedMode);

  g_trainingMode = 0;
  // While this is 1, ApplySearchSettings returns at once. Without it, a change notice from the
  // first field written could send the half-filled form to the engine and overwrite settings not
  // yet copied into the form.
  m_fillingControls = 1;
  // Signed, as ApplySearchSettings reads them back.
  c.SetInt(kCtlTimeLimit, theEngine.m_timeLimit);
  c.SetInt(kCtlMidDepth, theEngine.m_midDepth);
  c.SetInt(kCtlWldEmpties, theEngine.m_wldEmpties);
  c.SetInt(kCtlExactEmpties, theEngine.m_exactEmpties);
  // m_fixedDepth is used as 0 or 1, so exactly one radio is set: 0 gives time mode 1 and fixed
  // mode 0, and 1 gives the reverse.
  c.SetCheck(kCtlTimeMode, 1 - theEngine.m_fixedDepth);
  c.SetCheck(kCtlFixedMode, theEngine.m_fixedDepth);
  UpdateStatus(g_hViewWnd);
  m_fillingControls = 0;

  UpdateHashMenuChecks();

  m_discBlack = Bind<QRadioButton>(c, kCtlDiscBlack);
  m_discWhite = Bind<QRadioButton>(c, kCtlDiscWhite);
  m_discNone = Bind<QRadioButton>(c, kCtlDiscNone);

  ShowSetupPanel(0);

  g_thinking = 0;
  // Starting and pausing at once leaves both clocks standing until a later phase of the game runs
  // them.
  g_engineClock.Start();
  g_engineClock.Pause();
  g_playerClock.Start();
  g_playerClock.Pause();

  SetTimer(1, 500);

  // The icon is replaced only when another than the neutral one is showing; g_shownIcon has to
  // follow each change for this test to hold.
  if (g_shownIcon != 0) {
    if (g_pMainFrame) g_pMainFrame->SetSmallIcon(g_iconNeutral);
    g_shownIcon = 0;
  }

  g_arialFont.Create("Arial CE", 16, 6, 600);
  g_labelFont.Create("MS Sans Serif", 12, 6, 400);
  g_boardColour = 0x4090AC;
  g_labelColour = 0xC0C0C0;
  g_noRedraw = 0;

  if (g_pMainFrame) g_pMainFrame->Commands().SetItemCheck(kCmdOpeningBook, true);
}

// All four settings go over together, whichever field changed. In fixed mode the time limit is
// sent as 0 and its field is not read: a limit of 30 with depth 8 is sent as time 0, depth 8.
void CKavlindView::ApplySearchSettings() {
  if (m_fillingControls == 1) return;
  const platform::ControlSet& c = Controls();
  const bool timeMode = c.Check(kCtlTimeMode) == 1;
  int mid = c.ReadInt(kCtlMidDepth, true);
  const int wld = c.ReadInt(kCtlWldEmpties, true);
  const int exact = c.ReadInt(kCtlExactEmpties, true);
  // The depth is kept at 1 or more, so an entry of 0 or -3 is sent as 1. The field itself is not
  // rewritten and keeps showing what was typed.
  if (mid <= 0) mid = 1;
  const int time = timeMode ? c.ReadInt(kCtlTimeLimit, true) : 0;
  theEngine.SetSearchLevel(time, mid, wld, exact);
}

void CKavlindView::OnSearchSettingChanged() { ApplySearchSettings(); }

// During a batch run the call does nothing, so the panel and the list stay as they were. Otherwise
// any nonzero value shows the panel.
void CKavlindView::ShowSetupPanel(int show) {
  if (g_batchMode != 0) return;
  platform::ControlSet& c = Controls();
  for (int id : {kCtlClear, kCtlDiscColourFrame, kCtlSetupFrame, kCtlDiscBlack, kCtlDiscWhite,
                 kCtlDiscNone, kCtlBlackToMove, kCtlFinishSetup})
    c.Show(id, show != 0);
  // The opposite test keeps the list and the panel from being visible together.
  c.Show(kCtlAnalysisList, show == 0);
}
