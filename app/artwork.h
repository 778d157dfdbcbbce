// The program's pictures, drawn at start-up: the board tile, the cursor's
// ground, the two discs, the side-to-move mark, the nine toolbar images and
// the window icons.
#pragma once

#include <QImage>

// The tiles' green (red 0, green 128, blue 0).
constexpr QRgb kTileGreen = 0xFF008000;

// A 24-bit bitmap by id (131, 132, 129, 133, 148); null for an unknown id.
QImage LoadBitmap(int id);

// The toolbar images in one row, 16 x 15 pixels each, in button order.
constexpr int kToolImageWidth = 16;
constexpr int kToolImageHeight = 15;
constexpr int kToolImageCount = 9;
QImage ToolBarStrip();

// An icon by id (128, 137, 138, 139) at `size` x `size` pixels, with alpha.
QImage LoadIconImage(int id, int size);
