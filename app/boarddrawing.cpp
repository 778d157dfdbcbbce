// The board as the view paints it: background, tiles, grid, bevel, keyboard
// cursor, discs, legal-move dots and the coordinates, all from the engine's
// view snapshot; and the rectangles that repaint single squares.
#include <algorithm>

#include "app/kavlindview.h"
#include "app/windowstate.h"
#include "engine/logika.h"

// Each paint redraws the whole board from the engine's state, layer over layer: background, tiles,
// grid, bevel, cursor, then discs or hint dots, and the coordinates last. While g_noRedraw is 1
// nothing is painted. The two Invalidate methods only mark rectangles for a later paint, and they
// must use the same square geometry as DrawBoard.
void CKavlindView::OnDraw(platform::PaintSurface& dc) {
  if (g_noRedraw == 1) return;
  DrawBoard(dc);
}

void CKavlindView::DrawBoard(platform::PaintSurface& dc) {
  const int X = m_boardX, Y = m_boardY, c = m_cellSize;
  // Columns and rows count from 1, with row 8 at the top. With X = 15, Y = 60 and c = 48, square
  // (1, 8) starts at (21, 18) and square (8, 1) at (357, 354).
  auto ox = [&](int x) { return X + 6 + (x - 1) * c; };
  auto oy = [&](int y) { return Y + 6 + (7 - y) * c; };
  const platform::Pen whitePen{0xFFFFFF, 2}, blackPen{0x000000, 2};
  const platform::Pen defaultPen = platform::PaintSurface::DefaultPen();
  const platform::Brush defaultBrush = platform::PaintSurface::DefaultBrush();

  // Background behind the board (the part below the form is clipped away).
  dc.SelectBrush(platform::Brush{g_boardColour});
  dc.Rectangle(1, 1, 425, 480);
  dc.SelectBrush(defaultBrush);

  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) dc.DrawBitmap(m_tile, ox(x), oy(y));

  if (g_gridLines == 1) {
    // Nine lines bound eight rows: k = 7 is the bottom edge and k = -1 the top. They follow the
    // tiles, which would otherwise cover them.
    for (int k = 7; k >= -1; --k) {
      dc.MoveTo(X + 6, Y + 6 + k * c);
      dc.LineTo(X + 6 + 8 * c, Y + 6 + k * c);
    }
    for (int a = 0; a <= 8; ++a) {
      dc.MoveTo(X + 6 + a * c, Y + 6 + 7 * c);
      dc.LineTo(X + 6 + a * c, Y + 6 - c);
    }
  }

  // Bevel: dark bottom and right edges, light top and left.
  dc.SelectPen(blackPen);
  dc.MoveTo(X + 6, Y + 6 + 7 * c);
  dc.LineTo(X + 6 + 8 * c, Y + 6 + 7 * c);
  dc.LineTo(X + 6 + 8 * c, Y + 7 - c);
  dc.SelectPen(whitePen);
  // The white line continues from where the black one ended, at the top right corner, so no MoveTo
  // may come between them.
  dc.LineTo(X + 5, Y + 7 - c);
  dc.LineTo(X + 5, Y + 6 + 7 * c);
  dc.SelectPen(defaultPen);

  // The cursor's old square loses its frame; the new one gets it.
  if (theEngine.m_prevCursor[0] != 0) {
    const int px = theEngine.m_prevCursor[0], py = theEngine.m_prevCursor[1];
    dc.DrawBitmap(m_cursorGround, ox(px) + 3, oy(py) + 3);
  }
  // Column 0 means no cursor, as real columns start at 1.
  if (theEngine.m_cursor[0] != 0) {
    const int cx = theEngine.m_cursor[0], cy = theEngine.m_cursor[1];
    dc.Rectangle(ox(cx) + 2, oy(cy) + 2, ox(cx) + c - 1, oy(cy) + c - 1);
    // The 43-pixel ground covers offsets 3 to 45 of the square, inside the rectangle just drawn,
    // so only its frame remains. Discs are painted later, or this would hide them.
    dc.DrawBitmap(m_cursorGround, ox(cx) + 3, oy(cy) + 3);
  }

  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const int cell = theEngine.GetBoardCell(x, y);
      if (cell == 1) {
        dc.DrawBitmap(m_blackDisc, ox(x) + 3, oy(y) + 3);
      } else if (cell == 2) {
        dc.DrawBitmap(m_whiteDisc, ox(x) + 3, oy(y) + 3);
      } else if (cell == 0 && g_hideHints == 0 && theEngine.m_legalGrid[x - 1][y - 1] != 0) {
        // For a cell of 48, r is 20, so the dot fills the 8 pixels from offset 20 to 28.
        const double r = c * 5 / 12.0;
        dc.Ellipse(static_cast<int>(ox(x) + r), static_cast<int>(oy(y) + c - r),
                   static_cast<int>(ox(x) + c - r), static_cast<int>(oy(y) + r));
      }
    }

  DrawCoordinates(dc);
}

void CKavlindView::DrawCoordinates(platform::PaintSurface& dc) {
  const int X = m_boardX, Y = m_boardY, c = m_cellSize;
  dc.SetTransparentText(true);
  for (int i = 0; i < 8; ++i) {
    const char letter[2] = {static_cast<char>('A' + i), 0};
    dc.TextOut(static_cast<int>((i + 0.5) * c + X), 0, letter);
    const char digit[2] = {static_cast<char>('1' + i), 0};
    // Digits run downwards, so the top row, y = 8 in the engine, is labelled 1.
    dc.TextOut(X - 7, static_cast<int>((i - 0.5) * c + Y - 2), digit);
  }
}

void CKavlindView::InvalidateSquare(QWidget* hwnd, int x, int y) {
  const int c = m_cellSize;
  const int ox = m_boardX + 6 + (x - 1) * c, oy = m_boardY + 6 + (7 - y) * c;
  // The rectangle reaches one pixel past the square on each side, which takes in the neighbouring
  // grid lines: 50 x 50 pixels for a cell of 48.
  const QRect r(QPoint(ox - 1, oy - 1), QPoint(ox + c, oy + c));  // right, bottom inclusive
  if (hwnd == this) Invalidate(r);
}

void CKavlindView::InvalidateHintSquares(QWidget* hwnd) {
  if (hwnd != this) return;
  const int X = m_boardX, Y = m_boardY, c = m_cellSize;
  // A code is 10 * column + row. Code 34 gives x from 137 to 144 and y from 230 to 237, exactly
  // the dot DrawBoard paints. The offsets 26 and 14 fit a cell of 48 and must change with it.
  auto dotBox = [&](int code) {
    const int x = code / 10, y = code % 10;
    return QRect(QPoint((x - 1) * c + X + 26, (7 - y) * c + Y + 26),
                 QPoint(x * c + X - 14 - 1, (8 - y) * c + Y - 14 - 1));
  };
  // Counts are held to 0 to 64, the number of squares, before they bound the loops.
  const int stale = std::clamp(theEngine.m_staleHintCount, 0, 64);
  const int hints = std::clamp(theEngine.m_hintCount, 0, 64);
  for (int i = 0; i < stale; ++i) {
    const int code = theEngine.m_staleHints[i];
    bool stillHint = false;
    for (int j = 0; j < hints; ++j)
      if (theEngine.m_hintMoves[j] == code) stillHint = true;
    // A square that is still a hint is skipped here because the last loop repaints it anyway.
    if (!stillHint) Invalidate(dotBox(code));
  }
  for (int j = 0; j < hints; ++j) Invalidate(dotBox(theEngine.m_hintMoves[j]));
}
