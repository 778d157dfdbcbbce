// Think, the endgame driver and the search level set from the window.
//
// Think answers from the book, answers forced moves and the first move
// without searching, sets the move's time budget from the game time left and
// hands the position to the midgame root search or, from the WLD limit down
// (or always with "Quickest wipeout"), to the endgame driver. The driver
// estimates the position with a short midgame search and then solves it for
// win/loss/draw or the exact disc difference. Solved values leave Think with
// an offset of 5000 so that the window can tell them from heuristic values.
#include <cmath>
#include <cstdio>

#include "engine/board.h"
#include "engine/book.h"
#include "engine/datafile.h"
#include "engine/filewrite.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/random.h"
#include "engine/stopwatch.h"

namespace {

constexpr int kSolvedOffset = 5000;
constexpr int kBookValued = -98;  // a truncated book value at least this counts

// A book value as the int Think reports, or kBookNoValue's int when the value
// is not a number or lies beyond any search value (a tool may store anything).
int BookValueToInt(float value) {
  if (!(value >= -kBookValueLimit && value <= kBookValueLimit))
    return static_cast<int>(kBookNoValue);
  return static_cast<int>(value);
}

bool IsListed(const MoveCode* moves, int count, MoveCode move) {
  for (int i = 0; i < count; ++i)
    if (moves[i] == move) return true;
  return false;
}

// Adds one sample to a group: plain mean of x, second mean of y.
void AddSample(EndgameStatsGroup& g, double x, double y) {
  const double n = g.count;
  g.mean = static_cast<float>((n * g.mean + x) / (n + 1));
  g.mean2 = static_cast<float>((n * g.mean2 + y) / (n + 1));
}

double AbsTruncated(double v) { return std::fabs(std::trunc(v)); }

}  // namespace

int CheckIntervalForTime(int time) {
  int interval = 100000;
  if (time < 60) interval = 50000;
  if (time < 10) interval = 10000;
  if (time < 2) interval = 2000;
  if (time == 0) interval = 500000;
  return interval;
}

void CLogika::SetSearchLevel(int time, int mid, int wld, int exact) {
  m_timeLimit = time;
  m_checkInterval = CheckIntervalForTime(time);
  m_midDepth = mid;
  m_wldEmpties = wld;
  m_exactEmpties = exact;
  m_fixedDepth = time == 0 ? 1 : 0;
}

int CLogika::Think() {
  const int e = m_cislotahu;
  m_userStop = 0;
  // Every answer shows its own node count, also one that searched nothing
  // (book, forced move, no move); a script run counts across positions.
  if (m_scriptRun == 0) {
    m_pocetpozic = 0;
    m_nodesAtLastCheck = 0;
  }
  m_wipeoutScoring = 0;
  GenerateLegalMoves();
  m_bookMove = 0;
  if (g_batchMode != 0) g_bookOff = 1;
  m_expectedResult = 0;

  if (m_useBook != 0 && m_scriptRun == 0 && g_bookOff == 0 && g_trainingMode == 0) {
    g_bookTree.GetBookMoves();
    const int n = g_bookTree.m_bookMoveCount;
    if (n > 0) {
      const int i = RandomIndex(n);
      m_selectedMove = 10 * g_bookTree.m_bookMoveXY[i][0] + g_bookTree.m_bookMoveXY[i][1];
      m_bestValue = BookValueToInt(g_bookTree.m_bookMoveValues[i]);
      // A damaged or hand-made book may name a square that cannot be played
      // here; such an entry is passed over like one without a value.
      if (m_bestValue >= kBookValued && IsListed(m_moveList, m_moveCount, m_selectedMove)) {
        m_bookMove = 1;
        return m_selectedMove;
      }
    }
  }

  ReallocateHashIfChanged();
  m_analysis.count = 0;
  m_analysisReady = 0;
  m_shownSelectivity = 0;
  m_searchStart = g_engineClock.Elapsed();

  // With no legal move there is nothing to search in any mode. A single move
  // is searched in self-play, in script runs (whose report needs its value)
  // and at 10 or fewer empties (to learn its endgame value).
  if (m_moveCount == 0 || (m_moveCount == 1 && e > 10 && g_batchMode == 0 && m_scriptRun == 0)) {
    m_bestValue = g_lastBestValue;
    m_selectedMove = m_moveCount == 1 ? m_moveList[0] : 0;
    return m_selectedMove;
  }

  if (e >= 60) {
    m_selectedMove = m_moveList[RandomIndex(m_moveCount)];
    m_bestValue = 0;
    return m_selectedMove;
  }

  m_plyOneMove = 0;
  // A script run's count goes on across positions; keep its check rhythm.
  if (m_checkInterval > 0) m_nodesAtLastCheck = m_pocetpozic / m_checkInterval * m_checkInterval;
  PumpMessagesAndUpdateStatus();
  m_progressCounts[1] = m_moveCount;
  m_bestRootMove = m_selectedMove = m_moveList[0];
  // A stop the user asked for, also in the pump just above, is kept.
  m_stop = m_userStop;
  m_endgameSearch = 0;
  m_endgameMode = 0;

  if (m_quickestWipeout == 0 && e > m_wldEmpties) {
    m_rootEmpties = e;
    m_wldSearch = 0;
    m_searchDepth = e;
    // About half of the e - WLD moves before the endgame are the engine's;
    // they share 70 % of the game's time, the rest is the endgame's.
    m_timeBudget = 2 * (0.7 * m_timeLimit - g_engineClock.Elapsed()) / (e - m_wldEmpties);
    const int v = SearchRoot();
    m_nodesAtLastCheck = m_pocetpozic;
    // Only a search stopped before its first root move had a value lands
    // outside; its -9999 is reported for forced moves too.
    if (v < -kSolvedOffset || v > kSolvedOffset) g_lastBestValue = m_bestValue;
    return m_selectedMove;
  }

  // Entering the endgame: no midgame entries in the tables.
  if (e == m_wldEmpties || e == m_wldEmpties - 1) ClearHashTables();
  m_stop = m_userStop;
  if (m_scriptRun == 0) m_pocetpozic = m_nodesAtLastCheck = 0;
  PumpMessagesAndUpdateStatus();
  const int shownDepth = m_searchDepth;
  m_exactZone = e <= m_exactEmpties ? 1 : 0;
  m_timeBudget = 0.5 * (m_timeLimit - g_engineClock.Elapsed());
  const int r = RunEndgameSearch(m_exactZone);
  m_nodesAtLastCheck = m_pocetpozic;
  if (m_stop) {
    // An interrupted solve proves nothing: keep the move, not the value.
    m_endgameSearch = 0;
    m_searchDepth = shownDepth;
    g_lastBestValue = m_bestValue;
    return m_selectedMove;
  }
  if (r > 0) {
    m_bestValue = kSolvedOffset + r;
  } else if (r == 0) {
    m_bestValue = kSolvedOffset;
  } else {
    m_bestValue = r - kSolvedOffset;
    g_lastBestValue = m_bestValue;
  }
  return m_selectedMove;
}

int CLogika::RunEndgameSearch(int exact) {
  const int e = m_cislotahu;
  m_rootEmpties = e;
  m_endgameSearch = 1;
  m_analysis.count = 0;
  m_wldSearch = 1;
  m_timeBudget = m_timeBudget / 6;
  m_searchDepth = e;
  m_selectivity = 255;
  m_endgameMode = 0;

  // The estimate: a midgame search on a sixth of the budget from Think's start.
  const int estimate = SearchRoot();
  // The user's stop ends the driver here; Think does not take the value.
  if (m_userStop) return estimate;

  // The passes: the other five sixths, from now. The estimate's running out
  // of its time does not stop them.
  m_selectivity = 255;
  m_endgameMode = 1;
  m_searchDepth = e;
  m_searchStart = g_engineClock.Elapsed();
  m_timeBudget = 5 * m_timeBudget;
  m_stop = 0;

  MoveCode saved[kMaxMoves];
  const int savedCount = m_moveCount;
  for (int i = 0; i < savedCount; ++i) saved[i] = m_moveList[i];
  for (int i = 0; i < savedCount; ++i) m_analysisBook[i] = 0;
  auto restoreList = [&] {
    for (int i = 0; i < savedCount; ++i) m_moveList[i] = saved[i];
    m_moveCount = savedCount;
  };

  int r;
  if (g_trainingMode == 1) {
    unsigned char pole = 0;
    int sel;
    m_wldSearch = 1;
    m_analysis.count = 0;
    r = AlphaBeta(-2, 2, e, 0, &pole, &sel);
    // The second pass only fills the analysis list with exact values; the
    // answer's value stays the win/loss/draw one.
    m_wldSearch = 0;
    m_analysis.count = 0;
    restoreList();
    pole = 0;
    // A stop by the user in the first pass leaves out the second.
    if (m_userStop == 0) {
      if (r >= 0)
        AlphaBeta(-64, 64, e, 0, &pole, &sel);
      else
        AlphaBeta(-64, -2, e, 0, &pole, &sel);
    }
  } else {
    r = SearchRootSelective(estimate, exact);
  }

  // The statistics row is indexed by the empties below 60; a set-up board
  // with more is not counted.
  if (m_autoplay.endgameEval && g_batchMode == 1 && e >= 0 && e < 60) {
    const int sign = m_naradeB == 1 ? -1 : 1;
    const double R = sign * r;
    const double E3 = sign * EvaluateN3();
    const double EN = sign * EvaluateN();
    const double ES = sign * estimate;
    EndgameStatsRow& row = m_endgameStats[e];
    AddSample(row.group[0], R, AbsTruncated(R));
    AddSample(row.group[1], E3, E3);
    AddSample(row.group[2], EN, EN);
    AddSample(row.group[3], ES, ES);
    AddSample(row.group[4], R - E3, AbsTruncated(R - E3));
    AddSample(row.group[5], R - EN, AbsTruncated(R - EN));
    AddSample(row.group[6], R - ES, AbsTruncated(R - ES));
    for (EndgameStatsGroup& g : row.group) ++g.count;

    char name[32];
    std::snprintf(name, sizeof name, "stateval%d.txt", e);
    FileRewrite out(name);
    if (FILE* f = out.File()) {
      const EndgameStatsGroup* g = row.group;
      TextPrintf(f, "%d,%2.2f,%2.2f,%2.2f,%2.2f\n", g[0].count, g[0].mean, g[1].mean, g[2].mean,
                 g[3].mean);
      TextPrintf(f, "%2.2f,%2.2f,%2.2f,%2.2f\n", g[0].mean2, g[1].mean2, g[2].mean2, g[3].mean2);
      TextPrintf(f, "%2.2f,%2.2f,%2.2f,%2.2f\n", g[0].mean2, g[4].mean2, g[5].mean2, g[6].mean2);
      out.Commit();
    }
    g_trainingMode = 0;
  }

  m_gameResult = m_naradeB == 1 ? -r : r;
  restoreList();
  return r;
}

void CLogika::FormatResultText(char* out) {
  if (m_shownSelectivity == 0) m_shownSelectivity = 2;
  char suffix[24] = "";
  if (m_shownSelectivity < 128 && m_selectivity != 7 && m_selectivity != 0)
    std::snprintf(suffix, sizeof suffix, " sel %d", m_shownSelectivity);
  const int v = m_bestValue;
  if (v > kSolvedOffset) {
    if (m_wldSearch == 1)
      std::sprintf(out, "win%s", suffix);
    else
      std::sprintf(out, "win %d %s", v - kSolvedOffset, suffix);
  } else if (v < -kSolvedOffset) {
    if (m_wldSearch == 1)
      std::sprintf(out, "loss%s", suffix);
    else
      std::sprintf(out, "loss %d %s", v + kSolvedOffset, suffix);
  } else if (v == kSolvedOffset) {
    std::sprintf(out, "draw%s", suffix);
  } else if (m_wldSearch == 1) {
    if (v > 0)
      std::sprintf(out, "win%s", suffix);
    else
      std::sprintf(out, "loss +%s", suffix);
  } else if (m_endgameMode == 1) {
    if (v > 0)
      std::sprintf(out, "win %d+%s", v, suffix);
    else if (v < 0)
      std::sprintf(out, "loss %d+%s", v, suffix);
    else
      std::sprintf(out, "draw +%s", suffix);
  } else {
    std::sprintf(out, "%d %s", v, suffix);
  }
}
