// The screen link: the capture, its file, the poll the view's timer drives
// and the handlers of the link's two boxes.
#include "app/kurnik.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/kavlindview.h"
#include "app/platform/screen.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/filewrite.h"
#include "engine/hostlink.h"
#include "engine/logika.h"

int g_kurnikCapture[81];
int g_kurnikPrevCapture[81];
int g_kurnikCell, g_kurnikX0, g_kurnikY0;

namespace {

// The square's sampled pixel lies two thirds of a square before the
// square's far corner.
int Inset() { return 2 * g_kurnikCell / 3; }

// Pure black and pure white are discs; every other colour, and a pixel that
// cannot be read, is an empty square.
int SquareValue(int x, int y) {
  unsigned rgb = 0;
  if (!platform::ReadScreenPixel(x, y, &rgb)) return 0;
  if (rgb == 0x000000u) return 1;
  if (rgb == 0xFFFFFFu) return 2;
  return 0;
}

}  // namespace

int KurnikPixelX(int col) { return col * g_kurnikCell + g_kurnikX0 - Inset(); }
int KurnikPixelY(int row) { return row * g_kurnikCell + g_kurnikY0 - Inset(); }

bool KurnikCaptureBoard() {
  const double s = g_kurnikScale;
  g_kurnikCell = static_cast<int>(53 * s);
  g_kurnikX0 = static_cast<int>(26 * s);
  g_kurnikY0 = static_cast<int>(54 * s);
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      g_kurnikCapture[9 * col + row] = SquareValue(KurnikPixelX(col), KurnikPixelY(row));
  g_kurnikCapture[0] = 2 - g_kurnikSide;

  // The position line of a game file: screen row r is the board's row with
  // digit r, screen column c its column with letter 'A' + c - 1.
  char line[66];
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= 8; ++col) {
      const int v = g_kurnikCapture[9 * col + row];
      line[8 * (row - 1) + col - 1] = v == 1 ? 'X' : v == 2 ? 'O' : '-';
    }
  line[64] = ' ';
  line[65] = g_kurnikCapture[0] == 1 ? 'X' : 'O';
  // Written at every poll: not worth a wait for the disk.
  return RewriteFile(kKurnikFile, std::string(line, sizeof line), FileRewrite::kUnsynced);
}

void CKavlindView::OnKurnik() {
  // Cleared: off; ticked: on at scale 1.25; indeterminate: on at scale 1.0.
  const int state = Controls().Check(kCtlKurnik);
  g_kurnikMode = state;
  g_kurnikScale = 1.25;
  if (state == 2) {
    g_kurnikScale = 1.0;
    g_kurnikMode = 1;
  }
}

void CKavlindView::OnKurnikColour() { g_kurnikSide = Controls().Check(kCtlKurnikBlack); }

void CKavlindView::KurnikPoll() {
  // The link's own think pumps messages; its timer ticks start nothing.
  if (g_kurnikBusy == 1) return;
  // While the set-up panel is open the board is the user's: the capture
  // waits, unhandled, for the panel to close.
  if (g_setupMode != 0) return;
  // A capture that did not reach the file stays unhandled too: loading the
  // file would bring back an older board, or none.
  if (!KurnikCaptureBoard()) return;
  if (std::equal(g_kurnikCapture, g_kurnikCapture + 81, g_kurnikPrevCapture)) return;
  std::copy(g_kurnikCapture, g_kurnikCapture + 81, g_kurnikPrevCapture);

  CLogika& e = theEngine;
  e.ReadGameFile(kKurnikFile);
  Controls().SetCheck(kCtlBlackToMove, 1 - e.m_viewSideToMove);
  InvalidateAll();
  UpdateStatus(g_hViewWnd);

  g_kurnikBusy = 1;
  HandleMove(0, 0, 1);
  g_kurnikBusy = 0;

  // In training mode the best move of the analysis; 0 (no move) puts the
  // pointer below the captured board.
  int code = e.m_selectedMove;
  if (g_trainingMode == 1) code = e.m_shownAnalysis.count > 0 ? e.m_shownAnalysis.move[0] : 0;
  platform::PlacePointer(KurnikPixelX(code / 10), KurnikPixelY(9 - code % 10));
}
