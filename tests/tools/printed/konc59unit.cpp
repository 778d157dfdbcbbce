// KONC59.CPP as GenerateKonc59 prints it, with its two row macros.
#include <cstddef>

#include "engine/board.h"
#include "tests/tools/printed/printed.h"

int KoncRowFlips(int row, int col, int colour, int step) {
  const int word = m_r[row + 1], opponent = 2 - colour;
  int run = 0, c = col + step;
  for (; c >= 0 && c <= 7 && ((word >> (2 * c)) & 3) == opponent; c += step) ++run;
  // A run that reaches the edge has no closing disc; any other square is the mover's.
  return c >= 0 && c <= 7 ? run : 0;
}

#define HRAJKONCCAST59Z(row, col, colour) pom3 += KoncRowFlips(row, col, colour, -1);
#define HRAJKONCCAST59V(row, col, colour) pom3 += KoncRowFlips(row, col, colour, 1);

#include "KONC59.CPP"
