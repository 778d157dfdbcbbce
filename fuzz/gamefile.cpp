// Game-file reader against arbitrary bytes: whatever the file holds, the
// loaded position must be whole (the four line-word arrays agree, counts and
// the empty list follow the board) and its move list legal.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/board.h"
#include "engine/book.h"
#include "engine/datafile.h"
#include "engine/logika.h"
#include "fuzz/positioncheck.h"
#include "fuzz/scratchfolder.h"

namespace {

// A whole position whose move list holds legal moves only.
void CheckPosition() {
  CheckWholePosition();
  Check(theEngine.m_moveCount >= 0 && theEngine.m_moveCount <= m_cislotahu);
  for (int k = 0; k < theEngine.m_moveCount; ++k) {
    const int code = theEngine.m_moveList[k];
    Check(SquareCode(code / 10 - 1, code % 10 - 1) == 0);
    Check(theEngine.IsLegalMove(code / 10 - 1, code % 10 - 1) == 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    UseScratchDataFolder();
    theEngine.m_hashBits = 4;  // NewGame clears the tables at every load
    theEngine.AllocateHashTables();
    return std::string(ScratchFolder()) + "/game.txt";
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
