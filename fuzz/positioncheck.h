// Shared by the fuzz targets that load a position: the position on the board
// must be whole. The four line-word arrays agree with the file words, no field
// holds 3, the counts and the side follow the board and the empty list holds
// exactly the empty squares in pole order. Any fault aborts.
#pragma once

#include <cstdlib>

#include "engine/board.h"

inline void Check(bool ok) {
  if (!ok) std::abort();
}

inline void CheckWholePosition() {
  int r[10], cols[10], diags[17], anti[17];
  for (int i = 0; i < 10; ++i) r[i] = m_r[i], cols[i] = m_cols[i];
  for (int i = 0; i < 17; ++i) diags[i] = m_diags[i], anti[i] = m_antiDiags[i];
  ClearLineWords();
  int empties = 0, white = 0;
  for (int xm = 0; xm < 8; ++xm)
    for (int ym = 0; ym < 8; ++ym) {
      const int code = (r[xm + 1] >> (2 * ym)) & 3;
      Check(code != 3);
      if (code) PutDiscOnLines(xm, ym, code - 1);
      empties += code == 0;
      white += code == 2;
    }
  for (int i = 0; i < 10; ++i) Check(m_r[i] == r[i] && m_cols[i] == cols[i]);
  for (int i = 0; i < 17; ++i) Check(m_diags[i] == diags[i] && m_antiDiags[i] == anti[i]);
  Check(m_cislotahu == empties && m_pocetB == white);
  Check(m_naradeB == 0 || m_naradeB == 1);
  int listed = 0, last = 0;
  for (int p = m_prazdnedalsi[0]; p != 0; p = m_prazdnedalsi[p]) {
    Check(++listed <= 64 && p > last && p <= 64);
    Check(SquareCode(m_poleRow[p], m_poleCol[p]) == 0 && m_emptyPrev[p] == last);
    last = p;
  }
  Check(listed == empties);
}
