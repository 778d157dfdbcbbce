/*
 * Makes and takes back moves one disc at a time on the engine's global line words, with an undo
 * record in between. FlipRun handles one direction and appends the discs it turns to the record;
 * after eight such walks the counts, side and empty list are updated. Records must be taken back
 * newest first, because a square is relinked through the links it kept when it was removed.
 */
#include "tests/support/movesref.h"

#include "engine/board.h"

std::vector<MoveCode> ReferencePoleOrderMoves(CLogika& e) {
  std::vector<MoveCode> moves;
  for (int q = m_prazdnedalsi[0]; q != 0 && moves.size() < 64; q = m_prazdnedalsi[q])
    if (e.IsLegalMove(m_poleRow[q], m_poleCol[q]))
      moves.push_back((m_poleRow[q] + 1) * 10 + m_poleCol[q] + 1);
  return moves;
}

namespace {

// Squares beside the board read as empty: the border words m_r[0] and m_r[9]
// are 0, and positions -1 and 8 fall on zero bits.
int FileField(int xm, int ym) { return ((m_r[xm + 1] << 2) >> (2 * ym + 2)) & 3; }

void FlipRun(int xm, int ym, int dx, int dy, int own, int opp, UndoRecord& rec, int& n) {
  int x = xm + dx, y = ym + dy, run = 0;
  while (FileField(x, y) == opp) {
    x += dx;
    y += dy;
    ++run;
  }
  if (run == 0 || FileField(x, y) != own) return;
  for (int k = 1; k <= run; ++k) {
    // XOR with 3 swaps codes 1 and 2.
    XorSquare(xm + k * dx, ym + k * dy, 3);
    rec[UndoRecord::kFlipX + n] = xm + k * dx;
    rec[UndoRecord::kFlipY + n] = ym + k * dy;
    ++n;
  }
}

}  // namespace

int ReferencePlayMoveOnLines(int pole, UndoRecord& rec) {
  const int xm = m_poleRow[pole], ym = m_poleCol[pole];
  const int s = m_naradeB, own = s + 1, opp = 2 - s;
  rec[UndoRecord::kWhiteBefore] = m_pocetB;
  rec[UndoRecord::kMoveX] = xm;
  rec[UndoRecord::kMoveY] = ym;
  int n = 0;
  static const int kDirections[8][2] = {{0, 1},  {-1, 1},  {1, 1}, {0, -1},
                                        {1, -1}, {-1, -1}, {1, 0}, {-1, 0}};
  for (const auto& d : kDirections) FlipRun(xm, ym, d[0], d[1], own, opp, rec, n);
  rec[UndoRecord::kFlips] = n;
  // With nothing turned the position is still untouched, and no pole is recorded.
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

void ReferenceTakeBackMove(const UndoRecord& rec) {
  const int xm = rec[UndoRecord::kMoveX], ym = rec[UndoRecord::kMoveY];
  // The mover is read off the placed disc, so this must come before ClearSquare.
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
