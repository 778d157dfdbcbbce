/*
 * Times single root searches on the shared engine object. SetUpFixedDepthSearch writes the
 * settings once and SearchFixedDepth relies on them for each position, so the setup has to run
 * first.
 */
#include "bench/fixeddepth.h"

#include "bench/bench.h"
#include "engine/book.h"
#include "engine/logika.h"
#include "tests/support/refboard.h"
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

long long SearchFixedDepth(const RefBoard& b, double* seconds) {
  CLogika& e = theEngine;
  e.NewGame();
  g_bookOff = 1;
  b.Load();
  e.GenerateLegalMoves();
  // Zeroed per position, so the count returned below covers this search alone.
  e.m_pocetpozic = e.m_nodesAtLastCheck = 0;
  e.m_stop = 0;
  const double t0 = BenchSeconds();
  e.SearchRoot();
  *seconds = BenchSeconds() - t0;
  return e.m_pocetpozic;
}
