// "kavlind.ini" reader against arbitrary bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/datafile.h"
#include "engine/logika.h"
#include "fuzz/scratchfolder.h"

// Each input overwrites the settings file in the scratch folder and is loaded into the same
// engine, whose hash tables must then exist, with a non-negative mask and a fixed-depth flag of 0
// or 1.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    g_hashMemoryLimit = size_t{1} << 20;
    UseScratchDataFolder();
    return true;
  }();
  (void)ready;
  FILE* f = OpenDataFile("kavlind.ini", "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  // Closing flushes the buffered bytes, so the load below finds the whole input on disk.
  std::fclose(f);
  theEngine.LoadSettings();
  if (theEngine.m_hashMask < 0 || !theEngine.m_midHash || !theEngine.m_endHash) std::abort();
  if (theEngine.m_fixedDepth != 0 && theEngine.m_fixedDepth != 1) std::abort();
  return 0;
}
