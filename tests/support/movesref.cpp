#include "tests/support/movesref.h"

#include "engine/board.h"

std::vector<MoveCode> ReferencePoleOrderMoves(CLogika& e) {
  std::vector<MoveCode> moves;
  for (int q = m_prazdnedalsi[0]; q != 0 && moves.size() < 64; q = m_prazdnedalsi[q])
    if (e.IsLegalMove(m_poleRow[q], m_poleCol[q]))
      moves.push_back((m_poleRow[q] + 1) * 10 + m_poleCol[q] + 1);
  return moves;
}
