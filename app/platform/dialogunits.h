// Dialog units to pixels. Form and dialog layouts are given in dialog units
// of the classic 8-point "MS Sans Serif", whose base units are 6 x 13 pixels:
// one horizontal unit is 1.5 px and one vertical unit 1.625 px. Every edge is
// converted on its own and rounded to the nearest pixel, so neighbouring
// controls keep their shared edges.
#pragma once

#include <QRect>

namespace platform {

constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 13;

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRound(int a, int b, int c);

int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);

// The pixel rectangle of a control at (x, y) with size (w, h) in dialog units.
QRect DialogRect(int x, int y, int w, int h);

}  // namespace platform
