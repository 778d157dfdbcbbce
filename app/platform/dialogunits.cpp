// Dialog-unit conversion with rounding to the nearest pixel.
#include "app/platform/dialogunits.h"

#include <cstdlib>

namespace platform {

// Scales dialog units to pixels through one rounding division, and builds a control's rectangle
// from edges converted separately.
int MulDivRound(int a, int b, int c) {
  const long long p = static_cast<long long>(a) * b;
  const long long half = std::llabs(c) / 2;
  // Integer division truncates, so half the divisor is first added away from zero: 3 horizontal
  // units give (18 + 2) / 4 = 5.
  const long long q = ((p < 0) != (c < 0)) ? (p - half) / c : (p + half) / c;
  return static_cast<int>(q);
}

int DialogUnitsToPixelsX(int units) { return MulDivRound(units, kBaseUnitX, 4); }
int DialogUnitsToPixelsY(int units) { return MulDivRound(units, kBaseUnitY, 8); }

QRect DialogRect(int x, int y, int w, int h) {
  const int left = DialogUnitsToPixelsX(x), top = DialogUnitsToPixelsY(y);
  // With x = 1 and w = 1 the edges fall at 2 and 3, a width of 1, though one unit alone converts
  // to 2.
  const int right = DialogUnitsToPixelsX(x + w), bottom = DialogUnitsToPixelsY(y + h);
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace platform
