// Game-file reader against arbitrary bytes: whatever the file holds, the
// loaded position must be whole (the four line-word arrays agree, counts and
// the empty list follow the board) and its move list legal.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/board.h"
#include "engine/book.h"
#include "engine/datafile.h"
#include "engine/logika.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckPosition() {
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
  Check(theEngine.m_moveCount >= 0 && theEngine.m_moveCount <= empties);
  for (int k = 0; k < theEngine.m_moveCount; ++k) {
    const int code = theEngine.m_moveList[k];
    Check(SquareCode(code / 10 - 1, code % 10 - 1) == 0);
    Check(theEngine.IsLegalMove(code / 10 - 1, code % 10 - 1) == 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    char dir[] = "/tmp/kavfuzz-game-XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    std::snprintf(g_basePath, sizeof g_basePath, "%s", dir);
    theEngine.m_hashBits = 4;  // NewGame clears the tables at every load
    theEngine.AllocateHashTables();
    return std::string(dir) + "/game.txt";
  }();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  theEngine.ReadGameFile(path.c_str());
  CheckPosition();
  Check(g_bookTree.m_pathDepth >= 0 && g_bookTree.m_pathDepth <= 64);
  // The loaded game takes back to its start and replays to its end.
  const int start = theEngine.m_gameRecord.startEmpties, now = m_cislotahu;
  Check(now <= start);
  for (int k = now; k < start; ++k) Check(theEngine.StepMoves(-1) == 1);
  Check(theEngine.StepMoves(-1) == 0);
  CheckPosition();
  for (int k = now; k < start; ++k) Check(theEngine.StepMoves(1) == 1);
  Check(m_cislotahu == now);
  CheckPosition();
  theEngine.WriteLastGame();
  return 0;
}
