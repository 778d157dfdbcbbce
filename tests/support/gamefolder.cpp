/*
 * Runs each test on a new game in a scratch folder, and checks the engine's process-wide position
 * against a reference board. The check copies out the engine's arrays, counts and move list, lets
 * the reference board write its own position over them, and compares the two. The empty-list links
 * and counts are put back before the remaining comparisons.
 */
#include "tests/support/gamefolder.h"

#include <algorithm>
#include <vector>

#include "engine/board.h"
#include "engine/book.h"
#include "engine/datafile.h"

void GameFolderTest::SetUp() {
  cd_ = std::make_unique<ChdirGuard>(dir_.path());
  RecordBasePath();
  g_bookTree.LoadFrom("/nonexistent/KavBook.dat");
  theEngine.m_setupMoves = 0;
  theEngine.NewGame();
}

void GameFolderTest::TearDown() {
  // The guard is dropped before the path is recorded, so the base path does not stay on this
  // test's folder.
  cd_.reset();
  RecordBasePath();
}

::testing::AssertionResult EngineHoldsPosition(const RefBoard& want) {
  CLogika& e = theEngine;
  const RefBoard now = RefBoard::FromEngine();
  if (!(now == want)) return ::testing::AssertionFailure() << "board or side differs";
  for (int x = 1; x <= 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (((m_r[x] >> (2 * y)) & 3) == 3) return ::testing::AssertionFailure() << "code 3";
  int r[10], cols[10], diags[17], anti[17], next[65], prev[65];
  std::copy(m_r, m_r + 10, r);
  std::copy(m_cols, m_cols + 10, cols);
  std::copy(m_diags, m_diags + 17, diags);
  std::copy(m_antiDiags, m_antiDiags + 17, anti);
  std::copy(m_prazdnedalsi, m_prazdnedalsi + 65, next);
  std::copy(m_emptyPrev, m_emptyPrev + 65, prev);
  const int empties = m_cislotahu, white = m_pocetB;
  std::vector<int> poles;
  // The size limit ends the walk when the links run in a circle; the 65 entries collected then
  // fail the comparison.
  for (int p = m_prazdnedalsi[0]; p != 0 && poles.size() <= 64; p = m_prazdnedalsi[p])
    poles.push_back(p);
  std::vector<int> listed(e.m_moveList, e.m_moveList + e.m_moveCount);

  // The reference board loaded afresh gives the words and list to compare.
  want.Load();
  const bool same = std::equal(r, r + 10, m_r) && std::equal(cols, cols + 10, m_cols) &&
                    std::equal(diags, diags + 17, m_diags) &&
                    std::equal(anti, anti + 17, m_antiDiags);
  std::vector<int> wantPoles;
  for (int p = m_prazdnedalsi[0]; p != 0; p = m_prazdnedalsi[p]) wantPoles.push_back(p);
  std::copy(next, next + 65, m_prazdnedalsi);
  std::copy(prev, prev + 65, m_emptyPrev);
  m_cislotahu = empties;
  m_pocetB = white;
  if (!same) return ::testing::AssertionFailure() << "line words disagree";
  if (empties != want.Empties() || white != want.Count(2))
    return ::testing::AssertionFailure() << "counts " << empties << " " << white;
  if (poles != wantPoles) return ::testing::AssertionFailure() << "empty list";
  std::vector<int> moves;
  // Moves() gives these codes in ascending order, so only the engine's list needs sorting; (2, 3)
  // becomes 34.
  for (const auto& [x, y] : want.Moves()) moves.push_back((x + 1) * 10 + y + 1);
  std::sort(listed.begin(), listed.end());
  if (listed != moves) return ::testing::AssertionFailure() << "legal-move list";
  return ::testing::AssertionSuccess();
}
