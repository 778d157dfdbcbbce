// ABKONC.CPP as GenerateAbKonc prints it, with the helpers it names: moves
// and take-backs on the line words by the engine's own operations, and the
// engine solvers' stability bound as its cut-off.
#include "engine/bitboard.h"
#include "engine/board.h"
#include "engine/endgame.h"
#include "engine/logika.h"
#include "tests/tools/printed/printed.h"

namespace {

// The solvers' rule: with alfa above 20, the opponent's stable discs bound
// the mover's score; 1 when that bound cuts the node off, else the bound may
// lower beta.
int StabilityCut(int alfa, int* beta) {
  if (alfa <= 20) return 0;
  SquareSet mover, other;
  theEngine.BoardToMoverBitboards(&mover, &other);
  const int r = StabilityBound(JoinWords(mover.high, mover.low), JoinWords(other.high, other.low));
  if (r >= 64) return 0;
  if (r <= alfa) return 1;
  if (r < *beta) *beta = r;
  return 0;
}

}  // namespace

using undokonc = UndoRecord;
#define HrajKonc(pole) theEngine.PlayMoveOnLines(pole, Undo)
#define ZpetKonc(undo) theEngine.TakeBackMove(undo)
#define ZpetKonc2() theEngine.TakeBackMove(Undo)
#define ODSEKNISTABILNI \
  if (StabilityCut(alfa, &beta)) return alfa;
// The undo record is filled by the move itself; nothing to store before.
#define ULOZSTAVKONC

// The printed declarations carry an unused local.
#pragma GCC diagnostic ignored "-Wunused-variable"
#define CLogika PrintedSearch
#include "ABKONC.CPP"
#undef CLogika

int PrintedSearch::AlfaBetaKonc_59(int alfa, int beta) {
  (void)alfa;
  (void)beta;
  ++m_pocetpozic;
  const int pole = m_prazdnedalsi[0];
  UndoRecord undo;
  int v;
  if (theEngine.PlayMoveOnLines(pole, undo)) {
    v = -OcenPoziciKonc();
    theEngine.TakeBackMove(undo);
    return v;
  }
  m_naradeB ^= 1;
  if (theEngine.PlayMoveOnLines(pole, undo)) {
    // The opponent's move gives the turn back to the side that passed.
    v = OcenPoziciKonc();
    theEngine.TakeBackMove(undo);
    m_naradeB ^= 1;
    return v;
  }
  m_naradeB ^= 1;
  return OcenPoziciKonc();
}

int PrintedSearch::OcenPoziciKonc() { return theEngine.OcenPoziciKonc(); }
