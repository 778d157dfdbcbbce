#include "bench/fixeddepth.h"

#include "engine/logika.h"
#include "tests/support/searchsupport.h"

void SetUpFixedDepthSearch(int depth) {
  CLogika& e = theEngine;
  FillRandomWeights(12345);
  e.HashBitsSetting(17);
  e.ReallocateHashIfChanged();
  e.m_useHash = 1;
  e.m_fixedDepth = 1;
  e.m_midDepth = depth;
  e.m_checkInterval = 1000000000;
  e.m_randomChoice = 0;
  e.m_endgameSearch = 0;
  e.m_scriptRun = 0;
  e.m_setupMoves = 0;
}
