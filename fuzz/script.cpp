// Endgame-script reader against arbitrary bytes: the table stays within its
// room and every entry holds bounded texts. Only the reading is fuzzed: a
// run searches every position it reads, which would leave the fuzzer a few
// inputs a second.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/logika.h"
#include "fuzz/scratchfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The data folder too, so that the settings saved at exit stay inside.
  static const std::string path = [] {
    UseScratchDataFolder();
    return std::string(ScratchFolder()) + "/script.txt";
  }();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  theEngine.ReadEndgameScript(path.c_str());
  if (theEngine.m_scriptCount < 0 || theEngine.m_scriptCount > kScriptRoom) std::abort();
  for (int k = 0; k < theEngine.m_scriptCount; ++k) {
    const ScriptPosition& p = theEngine.m_scriptPositions[k];
    if (strnlen(p.board, sizeof p.board) > 64 || strnlen(p.side, sizeof p.side) > 1) std::abort();
  }
  return 0;
}
