// Every command of the menus, keys, toolbar and form: most call one engine
// operation and refresh the view. While the window is busy (the engine
// thinks, or a move or a run is under way, between its searches too) the
// frame disables the game commands; the handlers below that would start a
// second search or a run, or change the position, return at once; Break
// thinking, Pause, the hash and option switches and the form's settings stay
// active.
#include <QListWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/kavlindview.h"
#include "app/mainframe.h"
#include "app/platform/filedialog.h"
#include "app/platform/messagebox.h"
#include "app/resourceids.h"
#include "app/resources.h"
#include "app/windowstate.h"
#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/filewrite.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/random.h"
#include "engine/stopwatch.h"

namespace {

// The common dialog as every command asks it: first filter chosen, start in
// ".", ask before overwriting (the open dialogs carry the option too).
platform::FileDialogRequest Dialog(bool save, std::vector<platform::FileFilter> filters,
                                   std::string extension) {
  return platform::FileDialogRequest{save, std::move(filters), std::move(extension), ".", true};
}

const platform::FileDialogRequest& OpenGameDialog() {
  // The request is built on the first call and kept for the life of the process, so the reference
  // handed out stays valid and later calls build nothing. The three dialogs below work the same
  // way.
  static const auto r =
      Dialog(false, {{"*.txt ", "*.txt"}, {" *.ffo ", "*.ffo"}, {" *.* ", "*.*"}}, "txt");
  return r;
}
const platform::FileDialogRequest& SaveGameDialog() {
  static const auto r = Dialog(true, {{"*.txt ", "*.txt"}, {"*.* ", "*.*"}}, "txt");
  return r;
}
const platform::FileDialogRequest& SaveScriptDialog() {
  static const auto r = Dialog(true, {{"*.ffo ", "*.ffo"}, {"*.* ", "*.*"}}, "ffo");
  return r;
}
const platform::FileDialogRequest& OpenScriptDialog() {
  static const auto r = Dialog(false, {{"*.ffo ", "*.ffo"}, {"*.* ", "*.*"}}, "ffo");
  return r;
}

// Saves the game; a file that could not be written is reported, so that no
// one takes a failed save for a saved game.
void SaveGameTo(QWidget* owner, const std::string& path, const char* format) {
  // Read only when SaveGame returns false, so SaveGame has to have set it by then; after a success
  // its value means nothing here.
  bool damaged;
  if (!theEngine.SaveGame(path.c_str(), format, &damaged))
    platform::ShowMessageBox(owner,
                             damaged ? "The game was not saved, and the file is left damaged: "
                                       "its old text could not be put back."
                                     : "The game could not be saved.",
                             "Save");
}

// The two generator items without a generator: they do nothing.
void DoNothing() {}

}  // namespace

// Binds the form's controls first and the frame's commands second. Every handler bound here, apart
// from DoNothing, holds this view's pointer, so it may run only while the view exists.
void CKavlindView::BindCommands() {
  platform::ControlSet& c = Controls();
  c.On(kCtlTrainingMode, platform::ControlEvent::kClicked, [this] { OnTrainingMode(); });
  c.On(kCtlQuickestWipeout, platform::ControlEvent::kClicked, [this] { OnQuickestWipeout(); });
  c.On(kCtlKurnik, platform::ControlEvent::kClicked, [this] { OnKurnik(); });
  c.On(kCtlKurnikBlack, platform::ControlEvent::kClicked, [this] { OnKurnikColour(); });
  c.On(kCtlDiscBlack, platform::ControlEvent::kClicked, [this] { OnDiscBlack(); });
  c.On(kCtlDiscWhite, platform::ControlEvent::kClicked, [this] { OnDiscWhite(); });
  c.On(kCtlDiscNone, platform::ControlEvent::kClicked, [this] { OnDiscNone(); });
  c.On(kCtlClear, platform::ControlEvent::kClicked, [this] { OnClearBoard(); });
  c.On(kCtlFinishSetup, platform::ControlEvent::kClicked, [this] { OnFinishSetup(); });
  c.On(kCtlSaveToBook, platform::ControlEvent::kClicked, [this] { OnSaveToBook(); });

  // Without a main frame there is no command router; the form's controls are bound by now and keep
  // working.
  if (!g_pMainFrame) return;
  platform::CommandRouter& r = g_pMainFrame->Commands();
  // Wraps a member function without arguments in a closure the router can call. Handlers that need
  // a value, such as the hash sizes, are set on the router directly.
  auto bind = [&](int id, void (CKavlindView::*handler)()) {
    r.SetHandler(id, [this, handler] { (this->*handler)(); });
  };
  bind(kCmdNewGame, &CKavlindView::OnNewGame);
  bind(kCmdOpenGame, &CKavlindView::OnOpenGame);
  bind(kCmdSaveGame, &CKavlindView::OnSaveGame);
  bind(kCmdRunEndgameScript, &CKavlindView::OnRunEndgameScript);
  bind(kCmdSaveScript, &CKavlindView::OnSaveScript);
  bind(kCmdActivateThinking, &CKavlindView::OnActivateThinking);
  bind(kCmdAnalyzeMoves, &CKavlindView::OnAnalyzeMoves);
  bind(kCmdBreakThinking, &CKavlindView::OnBreakThinking);
  bind(kCmdPause, &CKavlindView::OnPause);
  bind(kCmdGoBack, &CKavlindView::OnGoBack);
  bind(kCmdGoForward, &CKavlindView::OnGoForward);
  bind(kCmdSetupPosition, &CKavlindView::OnSetupPosition);
  bind(kCmdResetHash, &CKavlindView::OnResetHash);
  for (const HashItem& item : HashItems()) {
    // A copy for the closure: each menu item keeps its own bit count after the loop has moved on.
    const int bits = item.bits;
    r.SetHandler(item.id, [this, bits] { OnHash(bits); });
  }
  bind(kCmdOpeningBook, &CKavlindView::OnOpeningBook);
  bind(kCmdStopKey, &CKavlindView::OnStopKey);
  bind(kCmdCursorLeft, &CKavlindView::OnCursorLeft);
  bind(kCmdCursorUp, &CKavlindView::OnCursorUp);
  bind(kCmdCursorRight, &CKavlindView::OnCursorRight);
  bind(kCmdCursorDown, &CKavlindView::OnCursorDown);
  bind(kCmdCursorPlay, &CKavlindView::OnCursorPlay);
  bind(kCmdAppExit, &CKavlindView::OnAppExit);

  bind(kCmdDebugAction1, &CKavlindView::OnDebugAction1);
  bind(kCmdTestIndex, &CKavlindView::OnTestIndex);
  bind(kCmdRePrint, &CKavlindView::OnRePrint);
  bind(kCmdSavePatterns, &CKavlindView::OnSavePatterns);
  bind(kCmdImportBooks, &CKavlindView::OnImportBooks);
  bind(kCmdImportAutoplay, &CKavlindView::OnImportAutoplay);
  bind(kCmdEndgameSet, &CKavlindView::RunEndgameSet);
  bind(kCmdEndgameTuning, &CKavlindView::OnEndgameTuning);
  bind(kCmdLoadBin, &CKavlindView::OnLoadBin);
  bind(kCmdSaveBin, &CKavlindView::OnSaveBin);
  bind(kCmdAutoplayEndgameEval, &CKavlindView::OnAutoplayEndgameEvalThunk);
  bind(kCmdAutoplayCompareVersions, &CKavlindView::OnAutoplayCompareVersions);
  bind(kCmdAutoplayGetPositions, &CKavlindView::OnAutoplayGetPositions);
  bind(kCmdTestFlip, &CKavlindView::OnTestFlip);
  bind(kCmdGenKonc59, &CKavlindView::OnGenKonc59);
  bind(kCmdGenLzeHrat, &CKavlindView::OnGenLzeHrat);
  r.SetHandler(kCmdGenKonc, DoNothing);
  bind(kCmdGenABKonc, &CKavlindView::OnGenABKonc);
  bind(kCmdGenLzeHrat59, &CKavlindView::OnGenLzeHrat59);
  r.SetHandler(kCmdGenKoncMob, DoNothing);
  bind(kCmdGenKoncBB, &CKavlindView::OnGenKoncBB);
  bind(kCmdGenKonc59BB, &CKavlindView::OnGenKonc59BB);
  bind(kCmdGenFlipZV, &CKavlindView::OnGenFlipZV);
  bind(kCmdGenKonc58BB, &CKavlindView::OnGenKonc58BB);
  bind(kCmdGenParita, &CKavlindView::OnGenParita);
}

// Also the last step of OnImportAutoplay, which relies on there being no busy check in here.
void CKavlindView::OnNewGame() {
  g_batchMode = 0;
  ApplySearchSettings();
  theEngine.m_setupMoves = 0;
  theEngine.NewGame();
  g_engineClock.Start();
  g_engineClock.Pause();
  g_playerClock.Start();
  g_playerClock.Pause();
  // During a pause the resume flags still describe the old game's clocks. Taking them again keeps
  // the end of the pause from setting going a clock that only the old game had running.
  if (g_paused == 1) HoldRunningClocks();
  if (g_noRedraw != 1) {
    InvalidateAll();
    ShowSideToMove();
  }
  // The icon and g_shownIcon must change together, because UpdateStatus sets an icon only when the
  // expected result differs from g_shownIcon. If a won game left 1 here under the neutral icon,
  // the next expected win would not be shown. This happens even when g_noRedraw holds back the
  // painting above.
  if (g_shownIcon != 0) {
    if (g_pMainFrame) g_pMainFrame->SetSmallIcon(g_iconNeutral);
    g_shownIcon = 0;
  }
}

void CKavlindView::OnOpenGame() {
  const std::string path = platform::AskFileName(this, OpenGameDialog());
  // An empty path ends the command before the engine or the view is touched.
  if (path.empty()) return;
  theEngine.ReadGameFile(path.c_str());
  // The box and the engine count the opposite way: the engine has 0 for Black and 1 for White, the
  // box is checked for Black. Side 0 gives 1 - 0 = 1, checked; side 1 gives 0, unchecked.
  Controls().SetCheck(kCtlBlackToMove, 1 - theEngine.m_viewSideToMove);
  InvalidateAll();
  UpdateStatus(g_hViewWnd);
}

void CKavlindView::OnSaveGame() {
  const std::string path = platform::AskFileName(this, SaveGameDialog());
  if (path.empty()) return;
  SaveGameTo(this, path, "TXT");
}

void CKavlindView::OnRunEndgameScript() {
  // The engine's call-back PumpWindowMessagesAndUpdateStatus dispatches window events in the
  // middle of a search, so a command can arrive while another is still on the stack. This check
  // turns such a nested call away.
  if (WindowBusy()) return;
  const std::string path = platform::AskFileName(this, OpenScriptDialog());
  if (path.empty()) return;
  // Lives to the end of the function, so it still covers the repaint and the status refresh after
  // g_thinking is back at 0.
  CommandScope running;
  // While this is 1, PumpWindowMessagesAndUpdateStatus turns a pending close of the frame into a
  // stop request, which lets the user close the window during a long run.
  g_thinking = 1;
  UpdateToolBar();
  theEngine.LoadEndgameScript(path.c_str());
  g_thinking = 0;
  InvalidateAll();
  UpdateStatus(g_hViewWnd);
}

void CKavlindView::OnSaveScript() {
  if (WindowBusy()) return;
  const std::string path = platform::AskFileName(this, SaveScriptDialog());
  if (path.empty()) return;
  SaveGameTo(this, path, "FFO");
}

// Makes the same call as OnAnalyzeMoves; the only difference is that the old analysis lines are
// removed first.
void CKavlindView::OnActivateThinking() {
  m_analysisList->clear();
  HandleMove(0, 0, 1);
}

void CKavlindView::OnAnalyzeMoves() { HandleMove(0, 0, 1); }

void CKavlindView::OnBreakThinking() {
  theEngine.RequestStop();
  // The engine's stop request is cleared when Think starts another search, so it cannot by itself
  // mark the end of a whole run; this separate flag is raised with it.
  m_stopBatch = 1;
}

// Toggles the pause. Going on resumes just the clocks that HoldRunningClocks flagged, then clears
// the flags so that they cannot be used twice.
void CKavlindView::OnPause() {
  g_paused = g_paused == 1 ? 0 : 1;
  if (g_paused == 1) {
    HoldRunningClocks();
  } else {
    if (m_pausedEngineClock) g_engineClock.Resume();
    if (m_pausedPlayerClock) g_playerClock.Resume();
    if (m_pausedMoveClock) g_moveClock.Resume();
    m_pausedEngineClock = m_pausedPlayerClock = m_pausedMoveClock = false;
  }
}

// Each call overwrites all three flags. With the engine's clock running and the player's stopped,
// only the engine's flag is set, and OnPause later resumes that clock alone.
void CKavlindView::HoldRunningClocks() {
  // Only the clocks that run now are stopped, and only they go on later.
  m_pausedEngineClock = g_engineClock.m_running == 1;
  m_pausedPlayerClock = g_playerClock.m_running == 1;
  m_pausedMoveClock = g_moveClock.m_running == 1;
  // The pausing comes after all the flags are taken, since m_running has to be read while the
  // clocks are still as the user left them.
  if (m_pausedEngineClock) g_engineClock.Pause();
  if (m_pausedPlayerClock) g_playerClock.Pause();
  if (m_pausedMoveClock) g_moveClock.Pause();
}

void CKavlindView::OnGoBack() {
  theEngine.StepMoves(-1);
  Controls().SetCheck(kCtlBlackToMove, 1 - theEngine.m_viewSideToMove);
  // UpdateStatus, which otherwise refreshes this mark, is not called on this path, so the mark is
  // set here. OnGoForward does the same.
  ShowSideToMove();
  InvalidateAll();
}

void CKavlindView::OnGoForward() {
  theEngine.StepMoves(1);
  Controls().SetCheck(kCtlBlackToMove, 1 - theEngine.m_viewSideToMove);
  ShowSideToMove();
  InvalidateAll();
}

void CKavlindView::OnSetupPosition() {
  if (WindowBusy()) return;
  g_setupMode = 1;
  // Colour 0 goes with the Black box checked below; the two have to agree, because the edits use
  // the number and the user sees the box.
  m_setupColour = 0;
  Controls().SetCheck(kCtlDiscBlack, 1);
  Controls().SetCheck(kCtlDiscWhite, 0);
  Controls().SetCheck(kCtlDiscNone, 0);
  // The edits and Finish setup read the side to move from the box.
  Controls().SetCheck(kCtlBlackToMove, 1 - theEngine.m_viewSideToMove);
  ShowSetupPanel(1);
}

void CKavlindView::OnClearBoard() {
  if (WindowBusy()) return;
  const int colour = m_setupColour;
  // The loop borrows the setup colour: 2 stands in for the user's choice while the squares are
  // edited, and the saved value returns afterwards, so the form's disc boxes stay true.
  m_setupColour = 2;
  for (int col = 0; col < 8; ++col)
    for (int row = 0; row < 8; ++row) {
      // Columns and rows count from 0, so the four middle squares are those with both numbers 3 or
      // 4. They are left as they are, and the other 60 go through HandleMove one by one.
      const bool centre = (col == 3 || col == 4) && (row == 3 || row == 4);
      if (!centre) HandleMove(col, row, 0);
    }
  m_setupColour = colour;
}

// Puts the disc choice back to Black, as OnSetupPosition sets it. The side-to-move box is left
// alone on purpose of order: OnFinishSetup reads it after this call.
void CKavlindView::CloseSetupPanel() {
  g_setupMode = 0;
  m_setupColour = 0;
  Controls().SetCheck(kCtlDiscBlack, 1);
  Controls().SetCheck(kCtlDiscWhite, 0);
  Controls().SetCheck(kCtlDiscNone, 0);
  ShowSetupPanel(0);
}

void CKavlindView::OnFinishSetup() {
  if (WindowBusy()) return;
  CloseSetupPanel();
  // The reverse of the conversion used to fill the box: checked gives 1 - 1 = 0, Black to move;
  // unchecked gives 1, White.
  theEngine.ApplyEditedPosition(1 - Controls().Check(kCtlBlackToMove));
  // The box may have changed after the last edit: the hints and the side mark
  // follow the side now to move.
  InvalidateAll();
  UpdateStatus(g_hViewWnd);
}

void CKavlindView::OnResetHash() { theEngine.ClearHashTables(); }

void CKavlindView::OnHash(int bits) {
  theEngine.HashBitsSetting(bits);
  UpdateHashMenuChecks();
}

void CKavlindView::OnOpeningBook() {
  // The flip works only while the value is 0 or 1.
  theEngine.m_useBook = 1 - theEngine.m_useBook;
  if (g_pMainFrame)
    g_pMainFrame->Commands().SetItemCheck(kCmdOpeningBook, theEngine.m_useBook == 1);
}

// Does what OnBreakThinking does and ends the pause state too.
void CKavlindView::OnStopKey() {
  theEngine.RequestStop();
  m_stopBatch = 1;
  g_paused = 0;
}

// Only asks the search to stop; the closing itself is not done here.
void CKavlindView::OnAppExit() { theEngine.RequestStop(); }

// Steps 0 to 3 are left, up, right and down, and 4 plays on the cursor's square. Cursor
// coordinates run from 1 to 8, up raises y, and a step past the edge changes nothing.
void CKavlindView::MoveCursor(int d) {
  CLogika& e = theEngine;
  // The old square must be stored before the switch, because x and y below are references into
  // m_cursor and change it directly.
  e.m_prevCursor[0] = e.m_cursor[0];
  e.m_prevCursor[1] = e.m_cursor[1];
  int& x = e.m_cursor[0];
  int& y = e.m_cursor[1];
  switch (d) {
    case 0:
      if (x > 1) --x;
      break;
    case 1:
      if (y < 8) ++y;
      break;
    case 2:
      if (x < 8) ++x;
      break;
    case 3:
      if (y > 1) --y;
      break;
    // The cursor counts from 1 and HandleMove from 0, so the cursor at (4, 6) plays HandleMove(3,
    // 5, 0).
    case 4:
      // The game under a running move or run is not the user's to play on.
      if (!WindowBusy()) HandleMove(x - 1, y - 1, 0);
      break;
  }
  // Both squares are repainted, the old one to remove the cursor and the new one to draw it; at an
  // edge they are the same square.
  InvalidateSquare(g_hViewWnd, e.m_prevCursor[0], e.m_prevCursor[1]);
  InvalidateSquare(g_hViewWnd, e.m_cursor[0], e.m_cursor[1]);
}

void CKavlindView::OnKeyDown(int key) {
  switch (key) {
    case Qt::Key_Left:
      MoveCursor(0);
      break;
    case Qt::Key_Up:
      MoveCursor(1);
      break;
    case Qt::Key_Right:
      MoveCursor(2);
      break;
    case Qt::Key_Down:
      MoveCursor(3);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      MoveCursor(4);
      break;
    // Raises the engine's stop alone; m_stopBatch is left as it is, unlike in OnBreakThinking.
    case Qt::Key_F8:
      theEngine.RequestStop();
      break;
    default:
      break;
  }
}

// Switching on also moves the form from time mode to fixed mode and applies the settings;
// switching off leaves the form in fixed mode. UpdateStatus fills the analysis list outside
// scripts only while this mode is on.
void CKavlindView::OnTrainingMode() {
  g_trainingMode = Controls().Check(kCtlTrainingMode) ? 1 : 0;
  if (g_trainingMode == 1) {
    Controls().SetCheck(kCtlTimeMode, 0);
    Controls().SetCheck(kCtlFixedMode, 1);
    ApplySearchSettings();
  }
}

void CKavlindView::OnQuickestWipeout() {
  theEngine.m_quickestWipeout = Controls().Check(kCtlQuickestWipeout);
}

void CKavlindView::OnSaveToBook() {
  if (WindowBusy()) return;
  const std::string move = Controls().Text(kCtlBookMove).substr(0, 2);
  const std::string valueText = Controls().Text(kCtlBookValue).substr(0, 8);
  // Stays 0 when the text does not start with a number, so an empty field saves the move with
  // value 0. Only the first eight characters count: "1.23456789" is read as 1.234567.
  float value = 0;
  std::sscanf(valueText.c_str(), "%f", &value);
  theEngine.SaveMoveToBook(move.c_str(), value);
}

void CKavlindView::OnDebugAction1() {
  if (WindowBusy()) return;
  FileRewrite out("rnd.txt");
  FILE* f = out.File();
  if (!f) return;
  for (int line = 0; line < 100; ++line) {
    for (int i = 0; i < 50; ++i) {
      // Two draws make one number: the first picks the shift, the second the bits. A first draw of
      // 20 shifts by (20 + 16) % 32 = 4. Separate statements fix the order of the draws, and the
      // unsigned type lets high bits fall off without undefined behaviour.
      const int s = NextRandom();
      const uint32_t v = static_cast<uint32_t>(NextRandom()) << ((s + 16) % 32);
      TextPrintf(f, "%d,", static_cast<int32_t>(v));
    }
    TextPrintf(f, "\n");
  }
  out.Commit();
}

// Raises g_thinking around the call as OnRunEndgameScript does and takes the same kind of file,
// but does not repaint the view afterwards.
void CKavlindView::OnEndgameTuning() {
  if (WindowBusy()) return;
  const std::string path = platform::AskFileName(this, OpenScriptDialog());
  if (path.empty()) return;
  CommandScope running;
  g_thinking = 1;
  UpdateToolBar();
  theEngine.EndgameTuning(path.c_str());
  g_thinking = 0;
}

void CKavlindView::OnSavePatterns() {
  if (WindowBusy()) return;
  theEngine.SaveEvalN3();
}

void CKavlindView::OnTestFlip() {
  if (WindowBusy()) return;
  theEngine.TestBoardToBitboards(0, 0);
}

// The engine call here is WriteZebraFlipList, which the handler's name does not suggest.
void CKavlindView::OnGenLzeHrat59() {
  if (WindowBusy()) return;
  theEngine.WriteZebraFlipList();
}

void CKavlindView::OnGenFlipZV() {
  if (WindowBusy()) return;
  theEngine.GenerateHrajKoncBBInit();
}

void CKavlindView::OnGenParita() {
  if (WindowBusy()) return;
  theEngine.GenerateParita();
}

void CKavlindView::OnTestIndex() {
  if (WindowBusy()) return;
  theEngine.DumpPositionCsv();
}

void CKavlindView::OnRePrint() {
  if (WindowBusy()) return;
  theEngine.WriteStrU8();
}

void CKavlindView::OnImportBooks() {
  if (WindowBusy()) return;
  theEngine.ImportZebraBooks();
  // The import ends in a game of its own: the board, its hints and the
  // cursor are painted anew.
  InvalidateAll();
}

void CKavlindView::OnImportAutoplay() {
  if (WindowBusy()) return;
  // Still alive when OnNewGame runs at the end, so the window counts as busy until the new game is
  // in place.
  CommandScope running;
  g_thinking = 1;
  UpdateToolBar();
  theEngine.LearnFromAutoplay();
  g_thinking = 0;
  // The run leaves the last record's rows, side and empties on the board
  // and nothing else of that position: it ends as New ends.
  OnNewGame();
}

void CKavlindView::OnGenKonc59() {
  if (WindowBusy()) return;
  theEngine.GenerateKonc59();
}

void CKavlindView::OnGenABKonc() {
  if (WindowBusy()) return;
  theEngine.GenerateAbKonc();
}

// Handler and engine names differ among the BB items: this one runs GenerateHrajKoncBB32,
// OnGenKonc59BB runs GenerateKonc59BB32 and OnGenKonc58BB runs GenerateHrajKoncBB58.
void CKavlindView::OnGenKoncBB() {
  if (WindowBusy()) return;
  theEngine.GenerateHrajKoncBB32();
}

void CKavlindView::OnGenKonc59BB() {
  if (WindowBusy()) return;
  theEngine.GenerateKonc59BB32();
}

void CKavlindView::OnGenLzeHrat() {
  if (WindowBusy()) return;
  theEngine.GenerateLzeHrat();
}

void CKavlindView::OnGenKonc58BB() {
  if (WindowBusy()) return;
  theEngine.GenerateHrajKoncBB58();
}
