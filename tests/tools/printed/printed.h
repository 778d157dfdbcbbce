// KONC59.CPP and ABKONC.CPP, as their generators print them, compiled into
// the tests (konc59unit.cpp, abkoncunit.cpp) with the names the printed text
// leaves to its user. The program compiles neither file.
#pragma once

#include <cstdint>

// The printed tables of the last-move counts on the line words, by pole.
extern int (*HrajKonc59C_Pole[65])();
extern int (*HrajKonc59B_Pole[65])();

// The discs that a disc of `colour` (0 Black, 1 White) on (row, col) turns
// along its row towards column 0 (step -1) or column 7 (step 1) when the
// square is the last empty one, read from m_r[row + 1].
int KoncRowFlips(int row, int col, int colour, int step);

// Stands in for the engine class the printed search names: the printed
// methods, the last-square search they end in, the final score and the node
// counter. Moves are made on the line words with the engine's own make and
// take-back, so the process-wide position must be loaded (empty list too).
class PrintedSearch {
 public:
  int AlfaBetaKonc_55(int alfa, int beta, int apass);
  int AlfaBetaKonc_56(int alfa, int beta, int apass);
  int AlfaBetaKonc_57(int alfa, int beta, int apass);
  int AlfaBetaKonc_58(int alfa, int beta, int apass);
  // One empty square left: whoever can takes it, then the game is scored.
  int AlfaBetaKonc_59(int alfa, int beta);
  int OcenPoziciKonc();

  int64_t m_pocetpozic = 0;
};
