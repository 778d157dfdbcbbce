// Book-text reader against arbitrary bytes, replayed from memory on a new
// game and an empty book: the board must stay whole (the four line-word
// arrays, counts and empty list agree, every move taken back leads to the
// start) and the book a proper tree with its cursor in range.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/board.h"
#include "engine/book.h"
#include "engine/logika.h"
#include "tools/zebrabook.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckBoard() {
  int r[10], empties = 0, white = 0;
  std::memcpy(r, m_r, sizeof r);
  std::vector<int> poles;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      const int code = (r[x + 1] >> (2 * y)) & 3;
      Check(code != 3);
      empties += code == 0;
      white += code == 2;
    }
  Check(m_cislotahu == empties && m_pocetB == white);
  for (int p = m_prazdnedalsi[0]; p != 0; p = m_prazdnedalsi[p]) {
    Check(p >= 1 && p <= 64 && poles.size() < 64);
    Check(((r[m_poleRow[p] + 1] >> (2 * m_poleCol[p])) & 3) == 0);
    Check(poles.empty() || poles.back() < p);
    poles.push_back(p);
  }
  Check(static_cast<int>(poles.size()) == empties);
  // The other three arrays as the file words alone make them.
  int cols[10], diags[17], anti[17];
  std::memcpy(cols, m_cols, sizeof cols);
  std::memcpy(diags, m_diags, sizeof diags);
  std::memcpy(anti, m_antiDiags, sizeof anti);
  ClearLineWords();
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (const int code = (r[x + 1] >> (2 * y)) & 3) OrSquare(x, y, code);
  Check(std::memcmp(r, m_r, sizeof r) == 0 && std::memcmp(cols, m_cols, sizeof cols) == 0 &&
        std::memcmp(diags, m_diags, sizeof diags) == 0 &&
        std::memcmp(anti, m_antiDiags, sizeof anti) == 0);
}

void CheckBook() {
  const CBookTree& t = g_bookTree;
  Check(t.m_pocetuzlu >= 0 && t.m_pocetuzlu <= kBookFull);
  Check(t.m_currentNode >= 0 && t.m_currentNode <= t.m_pocetuzlu);
  Check(t.m_pathDepth >= 0 && t.m_pathDepth <= kBookPathRoom);
  for (int n = 1; n <= t.m_pocetuzlu; ++n) {
    const BookNode& b = t.strom[n];
    Check(b.i >= 1 && b.i <= 8 && b.j >= 1 && b.j <= 8);
    Check(std::isfinite(b.hodnoceni) && std::fabs(b.hodnoceni) <= kBookValueLimit);
    // Nodes are appended below or beside an earlier node.
    Check(b.dolu == 0 || (b.dolu > n && b.dolu <= t.m_pocetuzlu));
    Check(b.vedle == 0 || (b.vedle > n && b.vedle <= t.m_pocetuzlu));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    // Small tables keep the clearing of every new game cheap.
    theEngine.HashBitsSetting(10);
    theEngine.ReallocateHashIfChanged();
    return true;
  }();
  (void)ready;
  g_bookTree.LoadFrom("/nonexistent/KavBook.dat");
  g_bookTree.m_symmetry = 0;
  theEngine.m_setupMoves = 0;
  theEngine.NewGame();

  static char blank[1] = {' '};
  FILE* f = size ? fmemopen(const_cast<uint8_t*>(data), size, "r") : fmemopen(blank, 1, "r");
  if (!f) return 0;
  const int ended = ReplayZebraText(theEngine, f);
  std::fclose(f);
  Check(ended == 0 || m_cislotahu == 60);
  CheckBoard();
  CheckBook();

  // Every move the board kept can be taken back, down to the start.
  while (theEngine.StepMoves(-1)) CheckBoard();
  Check(m_cislotahu == 60 && m_naradeB == 0 && m_pocetB == 2);
  CheckBook();
  return 0;
}
