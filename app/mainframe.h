// The main frame: the one top-level window with menu 128, toolbar 128, the
// status bar and the form view. It decides which commands are enabled while
// the engine thinks and keeps the hash-size check marks.
#pragma once

#include "app/platform/framewindow.h"

class CMainFrame : public platform::FrameWindow {
 public:
  CMainFrame();
  ~CMainFrame() override;

  // Creates the window: creation parameters, then OnCreate. False on failure.
  bool Create();
  // The creation parameters: no sizing border, no maximize box.
  bool PreCreateWindow();
  // Caption, toolbar and status bar; 0 on success, -1 on failure.
  int OnCreate();

  // Enable rules: Break thinking and Pause only while the window is busy,
  // the game commands only while it is not.
  void OnUpdateBreakThinking(platform::CommandUi& ui);
  void OnUpdatePause(platform::CommandUi& ui);
  void OnUpdateNotThinking(platform::CommandUi& ui);

  // Check marks of the hash-size items from the engine's current setting.
  void UpdateHashMenu();

  // Enables the "Debug" and "GenCode" menus (a developer's start switch).
  void EnableDeveloperMenus();

  // A close request that came while a command was running; the window closes
  // once it has returned to the event loop.
  bool ClosePending() const { return m_closePending; }

 protected:
  // While the engine thinks (or a command that pumps messages runs) a close
  // request stops the search like F8, ends a notice that is up, and waits;
  // otherwise the window closes.
  bool OnClose() override;

 private:
  friend class CommandScope;
  bool m_closePending = false;
};

// Marks a command that runs the engine or pumps messages. The window is never
// closed under one: a close request waits until the outermost has returned.
class CommandScope {
 public:
  CommandScope();
  ~CommandScope();
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;
  static int Depth();
};

// Whether the window is as it is during a search: the engine thinks, or a
// command that pumps messages (a move, a self-play run, a script) is under
// way, between its searches too. Then the game commands are disabled, the
// handlers that would change the game or start another run return at once,
// and Break thinking and Pause are live.
bool WindowBusy();

// The frame and its bars, for the rest of the window part.
extern CMainFrame* g_pMainFrame;
extern platform::PaneStatusBar* g_pStatusBar;
extern QToolBar* g_pToolBar;
extern QWidget* g_hMainWnd;

// The toolbar's enable pass, at once.
void UpdateToolBar();
// UpdateHashMenu on the main frame.
void UpdateHashMenuChecks();
