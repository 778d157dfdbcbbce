// The main frame's creation, its enable rules and the hash-size check marks.
#include "app/mainframe.h"

#include <QTimer>

#include "app/artwork.h"
#include "app/kavlindapp.h"
#include "app/kavlindview.h"
#include "app/platform/messagebox.h"
#include "app/resourceids.h"
#include "app/resources.h"
#include "app/windowstate.h"
#include "engine/hostlink.h"
#include "engine/logika.h"

// The constructor sets the first pointer and OnCreate the other three, so the bars can still be
// null while the frame exists. The destructor clears all four.
CMainFrame* g_pMainFrame;
platform::PaneStatusBar* g_pStatusBar;
QToolBar* g_pToolBar;
QWidget* g_hMainWnd;

namespace {
// The number of CommandScope objects alive now; 0 means no such command is running.
int g_commandDepth;
}

// The enable rules are registered before Create builds the menus and the toolbar.
CMainFrame::CMainFrame() {
  g_pMainFrame = this;
  platform::CommandRouter& c = Commands();
  c.SetUpdateHandler(kCmdBreakThinking,
                     [this](platform::CommandUi& ui) { OnUpdateBreakThinking(ui); });
  c.SetUpdateHandler(kCmdPause, [this](platform::CommandUi& ui) { OnUpdatePause(ui); });
  for (int id : {kCmdNewGame, kCmdOpenGame, kCmdSaveGame, kCmdGoBack, kCmdGoForward,
                 kCmdActivateThinking, kCmdAnalyzeMoves})
    c.SetUpdateHandler(id, [this](platform::CommandUi& ui) { OnUpdateNotThinking(ui); });
}

CMainFrame::~CMainFrame() {
  if (g_pMainFrame == this) {
    g_pMainFrame = nullptr;
    g_pStatusBar = nullptr;
    g_pToolBar = nullptr;
    g_hMainWnd = nullptr;
  }
}

// Must run before the window is shown, because changing the flags of a visible Qt widget hides it.
bool CMainFrame::PreCreateWindow() {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  return true;
}

bool CMainFrame::Create() {
  if (!PreCreateWindow()) return false;
  // What the frame takes from resource 128: menu, keys and icon.
  SetMenus(MainMenu());
  SetAccelerators(MainAccelerators());
  SetIcons(LoadIconImage(kResMainFrame, 32), LoadIconImage(kResMainFrame, 16));
  return OnCreate() == 0;
}

// A bar's pointer is stored only after its creation succeeded. On -1 Create returns false, and
// InitInstance then deletes the frame.
int CMainFrame::OnCreate() {
  NoteStartupStep("CMainFrame::OnCreate");
  g_hMainWnd = this;
  SetCaption("Kavlind");
  if (!CreateToolBar(MainToolBar(), ToolBarStrip(), kToolImageWidth)) return -1;
  g_pToolBar = ToolBar();
  NoteStartupStep("toolbar");
  if (!CreateStatusBar()) return -1;
  g_pStatusBar = StatusBar();
  NoteStartupStep("status bar");
  return 0;
}

// The caption is written again at each update of this command, so another text put there lasts
// only until the next one.
void CMainFrame::OnUpdateBreakThinking(platform::CommandUi& ui) {
  ui.Enable(WindowBusy());
  SetCaption("Kavlind");
}

void CMainFrame::OnUpdatePause(platform::CommandUi& ui) { ui.Enable(WindowBusy()); }

void CMainFrame::OnUpdateNotThinking(platform::CommandUi& ui) { ui.Enable(!WindowBusy()); }

// Each item is set or cleared, so the old mark goes when the setting changes; a setting that
// matches no item leaves them all unmarked.
void CMainFrame::UpdateHashMenu() {
  const int bits = theEngine.HashBitsSetting(-1);
  for (const HashItem& item : HashItems()) Commands().SetItemCheck(item.id, bits == item.bits);
}

void UpdateToolBar() {
  if (g_pMainFrame) g_pMainFrame->UpdateToolBarItems();
}

void UpdateHashMenuChecks() {
  if (g_pMainFrame) g_pMainFrame->UpdateHashMenu();
}

void CMainFrame::EnableDeveloperMenus() {
  SetTopMenuEnabled("Debug", true);
  SetTopMenuEnabled("GenCode", true);
}

// Returning false keeps the window open; the request is then remembered and repeated by the last
// CommandScope to end.
bool CMainFrame::OnClose() {
  if (!WindowBusy()) return true;
  // As F8: the search ends at its next poll, a run after its game, a pause
  // at once.
  theEngine.RequestStop();
  if (g_pView) g_pView->m_stopBatch = 1;
  g_paused = 0;
  // Set before the notice is dismissed: from here on NoticeBox shows nothing, so the ending
  // command cannot be held up by another box.
  m_closePending = true;
  // A notice that is up ends as its OK would; the command then returns.
  platform::DismissMessageBox();
  return false;
}

CommandScope::CommandScope() { ++g_commandDepth; }

// Only the outermost scope acts. With two nested, the inner one takes the depth from 2 to 1 and
// returns; the outer one reaches 0 and carries out a waiting close.
CommandScope::~CommandScope() {
  if (--g_commandDepth != 0 || !g_pMainFrame || !g_pMainFrame->m_closePending) return;
  CMainFrame* frame = g_pMainFrame;
  // Cleared first so that one request queues one close. The frame is the timer's context object,
  // so the call is dropped if the frame is destroyed before it runs.
  frame->m_closePending = false;
  // Delivered by the event loop once this command has returned to it.
  QTimer::singleShot(0, frame, [frame] { frame->close(); });
}

int CommandScope::Depth() { return g_commandDepth; }

// The depth covers the gaps between the searches of one command, when g_thinking alone would
// report the window idle.
bool WindowBusy() { return g_thinking == 1 || g_commandDepth > 0; }
