// The one road by which a move reaches the engine from the window: a click
// turned into a square, a set-up edit, or the user's move followed by the
// engine's answer, with the passes, the game's end and its notice, the three
// clocks, the wait cursor and the repaints kept in step. The engine thinks on
// the window's thread and pumps messages meanwhile, so nothing here may start
// while g_thinking is 1.
#include <QListWidget>
#include <cstdio>

#include "app/kavlindview.h"
#include "app/mainframe.h"
#include "app/platform/eventpump.h"
#include "app/platform/messagebox.h"
#include "app/platform/waitcursor.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/board.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/stopwatch.h"

namespace {

bool ClosePending() { return g_pMainFrame && g_pMainFrame->ClosePending(); }

// The move driver's notices are not shown during runs and in the screen link.
// A close request ends the driver at a notice: none is shown once the request
// waits, and one that is up ends with it. False when the driver must stop.
bool DriverNotice(QWidget* owner, const char* text, const char* caption) {
  if (g_batchMode != 0 || g_kurnikMode != 0) return true;
  if (!ClosePending()) platform::ShowMessageBox(owner, text, caption);
  return !ClosePending();
}

// The zero-based column and row (row 0 at the bottom) of a point, -1 off the
// board. Truncation toward zero puts the strips left of and above the board
// on column A and the top row.
void ClickToSquare(int px, int py, int X, int Y, int c, int* col, int* row) {
  *col = (px - X - 6) / c;
  if (*col < 0 || *col > 7) *col = -1;
  *row = 7 - (py - Y - 6 + c) / c;
  if (*row < 0 || *row > 7) *row = -1;
}

}  // namespace

// A click while the window is busy (a search, or a run between its games)
// finds nothing to act on.
void CKavlindView::OnLButtonUp(int px, int py) {
  if (WindowBusy()) return;
  g_rightClick = 0;
  int col, row;
  ClickToSquare(px, py, m_boardX, m_boardY, m_cellSize, &col, &row);
  HandleMove(col, row, 0);
}

void CKavlindView::OnRButtonUp(int px, int py) {
  if (WindowBusy()) return;
  g_rightClick = 1;
  int col, row;
  ClickToSquare(px, py, m_boardX, m_boardY, m_cellSize, &col, &row);
  HandleMove(col, row, 0);
}

void CKavlindView::RepaintChanged() {
  if (g_noRedraw == 1) return;
  CLogika& e = theEngine;
  for (int i = 0; i < e.m_shownChangedCount && i < 64; ++i)
    InvalidateSquare(g_hViewWnd, e.m_shownChanged[i] / 10, e.m_shownChanged[i] % 10);
  InvalidateHintSquares(g_hViewWnd);
  InvalidateSquare(g_hViewWnd, e.m_prevCursor[0], e.m_prevCursor[1]);
  // The cursor may have moved onto a square nothing else changed (the
  // analysed best move in training mode).
  InvalidateSquare(g_hViewWnd, e.m_cursor[0], e.m_cursor[1]);
}

void CKavlindView::HandleMove(int col, int row, int engineOnly) {
  if (g_thinking == 1) return;
  CommandScope running;
  CLogika& e = theEngine;

  if (g_batchMode == 0) Controls().Focus(kCtlTimeMode);
  g_hideHints = 0;

  if (g_setupMode != 0) {
    if (col == -1 || row == -1) return;
    e.SetSquare(col, row, m_setupColour);
    m_naradeB = 1 - Controls().Check(kCtlBlackToMove);
    e.UpdateViewSnapshot();
    e.RebuildAfterEdit(m_naradeB);
    e.UpdateViewSnapshot();
    RepaintChanged();
    UpdateStatus(g_hViewWnd);
    return;
  }

  if (engineOnly == 0) {
    if (g_noRedraw != 1) m_analysisList->clear();
    e.SetSelectedMove(col + 1, row + 1);
    if (e.PlaySelectedMove() == 0) return;
    e.UpdateViewSnapshot();
    RepaintChanged();
    // The user's disc is painted before the engine starts.
    platform::SleepMilliseconds(50);
    PumpMessagesAndUpdateStatus();
    if (g_rightClick == 1) {
      // A move without an answer; if the other side cannot move, the same
      // side moves again.
      e.RefreshLegalMoves();
      if (e.m_moveCount == 0) {
        m_naradeB = 1 - m_naradeB;
        e.RefreshLegalMoves();
      }
      e.UpdateViewSnapshot();
      RepaintChanged();
      UpdateStatus(g_hViewWnd);
      return;
    }
  }

  bool gameOver = false;
  for (;;) {
    g_busyCursor = 1;
    platform::ShowWaitCursor();
    g_moveClock.Start();
    g_engineClock.Resume();
    g_playerClock.Pause();
    if (g_paused == 1) HoldRunningClocks();
    g_thinking = 1;
    UpdateToolBar();

    e.Think();

    g_thinking = 0;
    g_moveClock.Stop();
    g_engineClock.Pause();
    g_playerClock.Resume();
    if (g_paused == 1) HoldRunningClocks();
    platform::RestoreCursor();
    g_busyCursor = 0;

    if (g_trainingMode == 1) {
      // The analysis is shown; no move is played and the side stays.
      FillAnalysisList();
      e.UpdateViewSnapshot();
      RepaintChanged();
      UpdateStatus(g_hViewWnd);
      return;
    }

    if (e.m_hintCount != 0) {
      e.PlaySelectedMove();
      g_hideHints = 1;
      e.UpdateViewSnapshot();
      RepaintChanged();
      UpdateStatus(g_hViewWnd);
      if (e.m_hintCount != 0) break;
      // The user has no move: the engine moves again, or the game is over.
      m_naradeB = 1 - m_naradeB;
      e.RefreshLegalMoves();
      e.UpdateViewSnapshot();
      if (e.m_hintCount == 0) {
        gameOver = true;
        break;
      }
      const bool goOn = DriverNotice(this, "You must pass", "Action");
      g_hideHints = 0;
      if (g_kurnikMode != 0 || !goOn) return;
      continue;
    }

    // The engine has no move.
    m_naradeB = 1 - m_naradeB;
    e.RefreshLegalMoves();
    e.UpdateViewSnapshot();
    RepaintChanged();
    UpdateStatus(g_hViewWnd);
    if (e.m_hintCount == 0) {
      gameOver = true;
      break;
    }
    DriverNotice(this, "Pass", "Action");
    // The keyboard cursor stays where the user left it, and its frame is
    // painted there again and taken off the square the snapshot put it on.
    if (g_noRedraw != 1) InvalidateSquare(g_hViewWnd, e.m_cursor[0], e.m_cursor[1]);
    e.m_cursor[0] = e.m_prevCursor[0];
    e.m_cursor[1] = e.m_prevCursor[1];
    if (g_noRedraw != 1) InvalidateSquare(g_hViewWnd, e.m_cursor[0], e.m_cursor[1]);
    break;
  }

  if (!gameOver) {
    g_hideHints = 0;
    return;
  }

  // Neither side can move: the score from Black's side, the empty squares
  // credited to the winner.
  g_hideHints = 0;
  m_naradeB = 0;
  e.m_gameResult = e.OcenPoziciKonc();
  const int black = (64 + e.m_gameResult) / 2, white = 64 - black;
  char text[64];
  std::snprintf(text, sizeof text, "Result:  %d : %d", black, white);
  g_engineClock.Stop();
  g_playerClock.Stop();
  if (g_paused == 1) HoldRunningClocks();
  DriverNotice(this, text, "End");
}
