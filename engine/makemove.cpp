// Making a move on the line words with an undo record, taking it back, and
// stepping back and forth through the game's history. PlayMoveOnLines and
// TakeBackMove run at every node of the midgame search: eight bounded walks,
// constant-time list edits, no allocation.
#include "engine/board.h"
#include "engine/book.h"
#include "engine/logika.h"

namespace {

// As in movegen.cpp: squares beside the board read as empty, so walks stop at
// the edge without bounds tests.
inline int FileField(int xm, int ym) { return ((m_r[xm + 1] << 2) >> (2 * ym + 2)) & 3; }

// Turns the run of opponent's discs from the neighbour in (dx, dy) when an
// own disc closes it, nearest first, recording each turned disc.
template <int dx, int dy>
inline void FlipRun(int xm, int ym, int own, int opp, UndoRecord& rec, int& n) {
  int x = xm + dx, y = ym + dy, run = 0;
  while (FileField(x, y) == opp) {
    x += dx;
    y += dy;
    ++run;
  }
  if (run == 0 || FileField(x, y) != own) return;
  x = xm;
  y = ym;
  for (int k = 0; k < run; ++k) {
    x += dx;
    y += dy;
    XorSquare(x, y, 3);
    rec[UndoRecord::kFlipX + n] = x;
    rec[UndoRecord::kFlipY + n] = y;
    ++n;
  }
}

}  // namespace

int CLogika::PlayMoveOnLines(int pole, UndoRecord& rec) {
  const int xm = m_poleRow[pole], ym = m_poleCol[pole];
  const int s = m_naradeB, own = s + 1, opp = 2 - s;
  rec[UndoRecord::kWhiteBefore] = m_pocetB;
  rec[UndoRecord::kMoveX] = xm;
  rec[UndoRecord::kMoveY] = ym;
  int n = 0;
  // The order fixes the order of the record's turned discs.
  FlipRun<0, 1>(xm, ym, own, opp, rec, n);
  FlipRun<-1, 1>(xm, ym, own, opp, rec, n);
  FlipRun<1, 1>(xm, ym, own, opp, rec, n);
  FlipRun<0, -1>(xm, ym, own, opp, rec, n);
  FlipRun<1, -1>(xm, ym, own, opp, rec, n);
  FlipRun<-1, -1>(xm, ym, own, opp, rec, n);
  FlipRun<1, 0>(xm, ym, own, opp, rec, n);
  FlipRun<-1, 0>(xm, ym, own, opp, rec, n);
  rec[UndoRecord::kFlips] = n;
  if (n == 0) return 0;

  if (s == 1)
    m_pocetB += n + 1;
  else
    m_pocetB -= n;
  rec[UndoRecord::kPole] = pole;
  --m_cislotahu;
  OrSquare(xm, ym, own);
  m_naradeB = 1 - s;
  m_prazdnedalsi[m_emptyPrev[pole]] = m_prazdnedalsi[pole];
  m_emptyPrev[m_prazdnedalsi[pole]] = m_emptyPrev[pole];
  return n;
}

void CLogika::TakeBackMove(const UndoRecord& rec) {
  const int xm = rec[UndoRecord::kMoveX], ym = rec[UndoRecord::kMoveY];
  // The side that made the move, whatever passes came after it.
  const int mover = SquareCode(xm, ym) - 1;
  ++m_cislotahu;
  ClearSquare(xm, ym);
  for (int k = 0, n = rec[UndoRecord::kFlips]; k < n; ++k)
    XorSquare(rec[UndoRecord::kFlipX + k], rec[UndoRecord::kFlipY + k], 3);
  m_pocetB = rec[UndoRecord::kWhiteBefore];
  m_naradeB = mover;
  const int q = rec[UndoRecord::kPole];
  m_emptyPrev[m_prazdnedalsi[q]] = q;
  m_prazdnedalsi[m_emptyPrev[q]] = q;
}

// Go back replays nothing of its own: it takes back the game's records. Go
// forward replays only records that a take-back left and no new move has
// replaced (m_replayable); any other slot may hold a move of an earlier line
// or game that would land on an occupied square and break the empty list.
int CLogika::StepMoves(int n) {
  if (n < 0) {
    if (m_cislotahu - n > m_gameRecord.startEmpties) return 0;
    for (int k = 0; k < -n; ++k) {
      TakeBackMove(m_history[m_cislotahu]);
      GenerateLegalMoves();
      if (!g_bookOff) g_bookTree.Descend(0, 0, -1);
    }
    m_replayable -= n;
  } else if (n > 0) {
    if (m_cislotahu - n < 0 || n > m_replayable) return 0;
    for (int k = 0; k < n; ++k) {
      UndoRecord& rec = m_history[m_cislotahu - 1];
      const int q = rec[UndoRecord::kPole];
      // The move is replayed for the side that made it: its first turned disc
      // was the other side's. A loaded record may hold two moves of one side
      // in a row where the other side could have moved.
      const int turned = SquareCode(rec[UndoRecord::kFlipX], rec[UndoRecord::kFlipY]);
      if (turned == 1 || turned == 2) m_naradeB = 2 - turned;
      PlayMoveOnLines(q, rec);
      if (!g_bookOff) g_bookTree.Descend(m_poleRow[q] + 1, m_poleCol[q] + 1, 1);
      GenerateLegalMoves();
      if (m_moveCount == 0) {
        // A pass: the list then belongs to the side that moves next.
        m_naradeB = 1 - m_naradeB;
        GenerateLegalMoves();
      }
    }
    m_replayable -= n;
  }
  UpdateViewSnapshot();
  return 1;
}
