// The link to the board of the Kurnik game service shown elsewhere on the
// screen, at a fixed place: the view's timer reads 64 screen pixels; when the
// picture changed, the position goes through "kurnik.txt" into the current
// game, the engine thinks, and the mouse pointer is put on its move for the
// user to click there. It never clicks itself. The view's handlers of the
// two (hidden) boxes switch it on and choose the side.
#pragma once

// The last capture: [0] the side to move (1 Black, 2 White); [9 col + row]
// screen square (col, row), both 1..8, row 1 at the top: 0 empty, 1 Black,
// 2 White. The other elements stay 0.
extern int g_kurnikCapture[81];
// The capture last acted upon; all 0 at start, so the first poll acts.
extern int g_kurnikPrevCapture[81];
// The geometry of the last capture in screen pixels: the square's size and
// the board's origin.
extern int g_kurnikCell, g_kurnikX0, g_kurnikY0;

// The capture file. The link writes it and loads it back as a game file: one
// line without a line end, the 64 squares from the top screen row down, then
// " X" or " O" for the side to move.
inline constexpr char kKurnikFile[] = "kurnik.txt";

// Takes one capture at g_kurnikScale and writes the capture file; false when
// the file could not be written (an old one then stays as it was).
bool KurnikCaptureBoard();

// The screen pixel sampled for square (col, row) of the last capture's
// geometry; the pointer is put on the same pixel.
int KurnikPixelX(int col);
int KurnikPixelY(int row);
