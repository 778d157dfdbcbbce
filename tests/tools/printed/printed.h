// KONC59.CPP, ABKONC.CPP and HRAJKONCBB58.CPP, as their generators print
// them, compiled into the tests (konc59unit.cpp, abkoncunit.cpp,
// hrajkoncbb58unit.cpp) with the names the printed text leaves to its user.
// The program compiles none of these files as printed.
#pragma once

#include <cstdint>

// The printed tables of the last-move counts on the line words, by pole.
extern int (*HrajKonc59C_Pole[65])();
extern int (*HrajKonc59B_Pole[65])();

// The printed moves on m_bb0 / m_bb1, by pole; the program compiles them in
// an older form of the same effect (tools/squaresetmoves.h).
namespace printed58 {
extern int (*HrajKoncBBC_Pole[65])();
extern int (*HrajKoncBBB_Pole[65])();
}  // namespace printed58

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
