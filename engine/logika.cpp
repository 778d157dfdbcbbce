// The engine object: construction in its fixed order, destruction at exit.
#include "engine/logika.h"

#include "engine/book.h"
#include "engine/datafile.h"
#include "engine/hostlink.h"
#include "engine/linecodes.h"
#include "engine/patterns.h"

// The book tree comes first: the engine's constructor starts a new game, which
// puts the book cursor on the root. Both objects live in this one unit so that
// their order of construction is fixed; the book registers no destruction.
CBookTree g_bookTree;
CLogika theEngine;

int g_lastBestValue;

CLogika::CLogika() {
  // m_lineTables has been built by now: it is the only member with a
  // constructor of its own.
  g_paused = 0;
  m_quickestWipeout = 0;
  m_useBook = 1;
  BuildColourSwapIndex();
  m_showProgress = 0;
  RecordBasePath();
  m_autoplayParity = 0;
  InitLineCodeTables();
  InitFlipZVTables();
  m_scriptRun = 0;
  m_setupMoves = 0;
  m_midHash = m_endHash = nullptr;
  LoadSettings();
  InitPhaseMap();
  InitSquareOrder();
  NewGame();
  m_randomChoice = 1;
  m_plyOneMove = 0;
  m_bestRootMove = 0;
  m_checkInterval = 500000;
  InitHashKeys();
  LoadEvalN();
  LoadEvalN2();
}

CLogika::~CLogika() {
  SaveSettings();
  delete[] m_midHash;
  delete[] m_endHash;
  m_midHash = m_endHash = nullptr;
}

void CLogika::InitSquareOrder() {
  InitPoleTables();
  for (int p = 1; p <= 64; ++p) m_squareToPole[PoleToSquare[p - 1]] = p;
}
