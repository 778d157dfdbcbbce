// The two root drivers of the alpha-beta search and the analysis list's sort.
// SearchRoot deepens a midgame search iteration by iteration with aspiration
// windows, takes book values where the book has them and ends with a random
// pick among the near-best moves; SearchRootSelective runs the endgame passes
// over the selectivity levels, widening its window when a pass fails.
#include "engine/root.h"

#include <utility>

#include "engine/book.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/random.h"
#include "engine/tt.h"

namespace {

constexpr int kOpen = 9999;  // the open window's bound; also "no value yet"

// Moves the entry at i to the front of moves (and values), the entries before
// it shifting back by one.
void MoveToFront(MoveCode* moves, int* values, int i) {
  const MoveCode m = moves[i];
  const int v = values ? values[i] : 0;
  for (int k = i; k > 0; --k) {
    moves[k] = moves[k - 1];
    if (values) values[k] = values[k - 1];
  }
  moves[0] = m;
  if (values) values[0] = v;
}

void BringToFront(MoveCode* moves, int count, MoveCode move) {
  for (int i = 0; i < count; ++i)
    if (moves[i] == move) {
      MoveToFront(moves, nullptr, i);
      return;
    }
}

}  // namespace

void SelectiveWindow(int estimate, bool wipeout, int* lo, int* hi) {
  if (wipeout) {
    *lo = estimate - 6;
    *hi = estimate + 6;
    if (estimate < 0)
      *lo = -127;
    else
      *hi = 127;
    return;
  }
  int l = estimate - 4, h = estimate + 4;
  // Final scores are even.
  if (l % 2 != 0) --l;
  if (h % 2 != 0) ++h;
  if (l < -62) l = -64;
  if (h > 62) h = 64;
  if (l > 61) l = 62;
  if (h < -61) h = -62;
  *lo = l;
  *hi = h;
}

int CLogika::SearchRoot() {
  const int e = m_cislotahu;
  m_rootEmpties = e;

  int margin = 0;
  if (!m_endgameSearch) {
    margin = m_randomLoss < -2.0f ? 0 : 1;
    if (m_autoplay.getPositions) {
      margin = e > g_autoplayWindowStart ? m_autoplay.marginBefore : m_autoplay.marginInside;
      if (e == g_autoplayWindowStart + 1 || e == g_autoplayWindowStart + 2)
        margin = m_autoplay.marginEntry;
    }
  }

  const int n = m_moveCount;
  MoveCode moves[kMaxMoves];
  int values[kMaxMoves];
  for (int i = 0; i < n; ++i) {
    moves[i] = m_moveList[i];
    values[i] = -kOpen;
  }
  m_endgameMode = 0;
  m_bestValue = -kOpen;

  int limit = m_midDepth;
  if (g_batchMode != 0) {
    if (m_autoplay.getPositions && e <= g_autoplayWindowStart) limit = m_autoplay.windowMidDepth;
    if (m_autoplay.endgameEval && (e < m_autoplayParity + 22 || m_endgameSearch))
      limit = m_autoplay.windowMidDepth;
  }
  if (m_fixedDepth == 0) limit = 30;
  if (limit > e) limit = e;

  // Training mode gives every move its exact value and keeps the list order.
  const bool training = g_trainingMode == 1 && m_endgameSearch == 0;
  const bool bookOn = !g_bookOff && !m_scriptRun;
  m_selectivity = 7;
  int a = -kOpen, b = kOpen;
  for (int d = 1; d <= limit; ++d) {
    m_searchDepth = d;
    if (d == 1) {
      a = -kOpen;
      b = kOpen;
    } else {
      b = a + 3;
      a = a - 3;
    }
    m_bestRootMove = n > 0 ? moves[0] : 0;
    for (int i = 0; i < n; ++i) {
      if (training) {
        a = -kOpen;
        b = kOpen;
      }
      const MoveCode move = moves[i];
      const int x = move / 10, y = move % 10;
      m_selectedMove = move;
      const float bookValue = bookOn ? g_bookTree.GetMoveValue(x, y) : kBookNoValue;
      // A value beyond any search value (a tool may store anything) is none.
      const bool fromBook = bookValue > kBookNoValue && bookValue <= kBookValueLimit;

      ++m_pocetpozic;
      m_progressCounts[0] = i + 1;
      m_plyOneMove = move;
      UndoRecord rec;
      PlayMoveOnLines(PoleOfSquare(x, y), rec);
      HashProbe probe;
      ProbeMidgameHash(&probe, 0);
      m_searchLine[0] = static_cast<char>('A' + x - 1);
      m_searchLine[1] = static_cast<char>('9' - y);
      m_searchLine[12] = 0;

      int sel, f;
      if (i == 0) {
        if (fromBook) {
          f = static_cast<int>(bookValue);
        } else {
          f = -AlphaBeta(-b, -a, d - 1, 0, &probe.pole, &sel);
          if (f >= b)
            f = -AlphaBeta(-kOpen, -a, d - 1, 0, &probe.pole, &sel);
          else if (f <= a)
            f = -AlphaBeta(-b, kOpen, d - 1, 0, &probe.pole, &sel);
        }
        a = f;
        b = f + 4;
        if (!m_stop) {
          m_bestValue = f;
          values[i] = f;
        } else {
          values[i] = m_bestValue;
        }
      } else {
        // The window reaches margin below alpha so that near-best moves get
        // their values for the random pick.
        f = fromBook ? static_cast<int>(bookValue)
                     : -AlphaBeta(-b, margin - a, d - 1, 0, &probe.pole, &sel);
        if (f <= a || m_stop) {
          values[i] = f > a - margin && !m_stop ? f : -kOpen;
        } else {
          if (f >= b && !fromBook) f = -AlphaBeta(-kOpen, -f, d - 1, 0, &probe.pole, &sel);
          a = f;
          b = f + 1;
          values[i] = f;
          if (!m_stop) {
            m_bestValue = f;
            if (!training) MoveToFront(moves, values, i);
          }
        }
      }
      TakeBackMove(rec);
      if (m_stop) break;
      m_bestRootMove = moves[0];
      if (training) {
        m_analysis.move[i] = moves[i];
        m_analysisValues[i] = f;
        m_analysisBook[i] = fromBook ? 1 : 0;
        m_analysis.count = n;
        m_analysisReady = 1;
      }
    }
    for (int i = 0; i < n; ++i) m_moveList[i] = moves[i];
    m_moveCount = n;
    if (m_stop) break;
  }

  m_endgameMode = 0;
  if (n == 0) {
    m_selectedMove = 0;
    return m_bestValue;
  }
  // m_bestValue is always the value of a move in the list, so there is at
  // least one candidate.
  int candidates[kMaxMoves], found = 0;
  for (int i = 0; i < n; ++i)
    if (values[i] >= m_bestValue - margin) candidates[found++] = i;
  const int pick = candidates[m_randomChoice ? RandomIndex(found) : 0];
  m_selectedMove = moves[pick];
  m_bestValue = values[pick];
  m_randomLoss += static_cast<float>(values[pick] - values[candidates[0]]);
  return m_bestValue;
}

int CLogika::SearchRootSelective(int estimate, int exact) {
  const int e = m_cislotahu;
  m_wipeoutScoring = m_quickestWipeout && (estimate >= 64 || estimate <= -64) ? 1 : 0;
  const bool wipeout = m_wipeoutScoring == 1;
  int lo, hi;
  SelectiveWindow(estimate, wipeout, &lo, &hi);
  // A failed pass is searched again up to the end of the range. No score
  // reaches -127 or 127 (a wipe-out scores at most 64 + 60), so with wipe-out
  // scoring too the widened pass ends the loop.
  const int floor = wipeout ? -127 : -64, ceiling = wipeout ? 127 : 64;

  const int n = m_moveCount;
  MoveCode moves[kMaxMoves];
  for (int i = 0; i < n; ++i) moves[i] = m_moveList[i];
  auto restoreList = [&] {
    for (int i = 0; i < n; ++i) m_moveList[i] = moves[i];
    m_moveCount = n;
  };

  int r = 0;
  for (const int level : SelectivityLevels) {
    if (level < 0) continue;
    // The time budget's stop lets the levels left run (each returns at
    // once); the user's stop ends them here.
    if (m_userStop) break;
    BringToFront(moves, n, m_selectedMove);
    restoreList();
    m_selectivity = level;
    unsigned char pole = 0;
    int sel;
    if (!exact) {
      m_wldSearch = 1;
      r = AlphaBeta(-2, 2, e, 0, &pole, &sel);
      continue;
    }
    m_wldSearch = 0;
    r = AlphaBeta(lo, hi, e, 0, &pole, &sel);
    MoveCode best = m_selectedMove;
    if (m_stop) continue;
    while (r <= lo && (wipeout || lo > -64)) {
      lo = floor;
      restoreList();
      r = AlphaBeta(lo, hi, e, 0, &pole, &sel);
      best = m_selectedMove;
      if (m_stop) break;
    }
    if (!m_stop) {
      while (r >= hi && (wipeout || hi < 64)) {
        hi = ceiling;
        BringToFront(moves, n, m_selectedMove);
        restoreList();
        r = AlphaBeta(lo, hi, e, 0, &pole, &sel);
        // A move that failed high before stays the answer unless the wider
        // pass found clearly more. The full-width level proves the move it
        // finds at the value it returns, which the earlier move may not reach.
        if (r <= hi - 4 && level != SelectivityLevels[4])
          m_selectedMove = best;
        else
          best = m_selectedMove;
        if (m_stop) break;
      }
    }
    if (wipeout) {
      lo = r - 6;
      hi = r + 6;
    } else if (level == SelectivityLevels[3]) {
      lo = r - 6 < -64 ? -64 : r - 6;
      hi = r + 6 > 64 ? 64 : r + 6;
    } else {
      lo = -64;
      hi = 64;
    }
  }
  // The passes leave their deepest lists behind.
  restoreList();
  return r;
}

void CLogika::SortAnalysisList() {
  const int count = m_analysis.count;
  m_shownAnalysis = m_analysis;
  for (int i = 0; i < count && i < kMaxMoves; ++i) {
    m_shownAnalysisValues[i] = m_analysisValues[i];
    m_shownAnalysisBook[i] = m_analysisBook[i];
  }
  int* values = m_shownAnalysisValues;
  int* book = m_shownAnalysisBook;
  MoveCode* moves = m_shownAnalysis.move;
  const int n = count < kMaxMoves ? count : kMaxMoves;
  for (int pass = 0; pass < n - 1; ++pass)
    for (int j = 0; j + 1 < n - pass; ++j)
      if (values[j] < values[j + 1]) {
        std::swap(values[j], values[j + 1]);
        std::swap(book[j], book[j + 1]);
        std::swap(moves[j], moves[j + 1]);
      }
  m_analysisReady = 0;
}
