// The alpha-beta search on the line words, for both kinds of pass: midgame
// passes to a fixed depth with the pattern evaluation at the leaves, and
// endgame passes to the end of the game that hand positions of 14 or fewer
// empties to the bitboard solver. Around it: the stability cut-off, the
// selective cuts, the progress display. Fail-hard: a searched node returns
// its alpha or beta; the shortcuts return their own values.
#include <algorithm>
#include <cmath>

#include "engine/bitboard.h"
#include "engine/hostlink.h"
#include "engine/keptposition.h"
#include "engine/logika.h"
#include "engine/patterns.h"
#include "engine/stability.h"
#include "engine/tt.h"

namespace {

constexpr int kFullWidth = 128;  // selectivity value of a result without selective cuts

inline int DiscsOfSideToMove() { return m_naradeB == 1 ? m_pocetB : 64 - m_cislotahu - m_pocetB; }

}  // namespace

double CLogika::StaticValue() {
  const int e = m_cislotahu;
  if (e > 45) return std::trunc(EvaluateN());
  return EvaluateN2ForMover(e);
}

int CLogika::StaticEvaluation() { return static_cast<int>(StaticValue()); }

void CLogika::StabilityCutoff(int alpha, int* beta, int* cut) {
  *cut = 0;
  if (m_endgameMode != 1 || alpha <= 20) return;
  // The side not to move keeps its stable discs whatever happens.
  const int c = 64 - StableDiscEstimate(1 - m_naradeB, true);
  if (c < 64) {
    if (c <= alpha)
      *cut = 1;
    else if (c < *beta)
      *beta = c;
  }
}

void CLogika::SelectivePrune(int alpha, int beta, int v, int* cut, int* selOut, int* result) {
  *cut = 0;
  const int e = m_cislotahu, ply = m_rootEmpties - e;
  int level = m_selectivity;
  const bool endgame = m_endgameMode == 1;

  if (m_wipeoutScoring == 1 && (beta < -61 || alpha > 61)) {
    if (!endgame) return;
    if (m_selectivity == 128) level = 15;
    if (beta < -61 && v > level - 55) {
      *cut = 1;
      *selOut = level;
      *result = v - level;
    } else if (alpha > 61 && v < 55 - level) {
      *cut = 1;
      *selOut = level;
      *result = v + level;
    }
    return;
  }

  if (!endgame) {
    if (ply != 8) return;
    if (v > beta + level) {
      *cut = 1;
      *selOut = v - beta - 1;
      *result = beta;
    } else if (v < alpha - level) {
      *cut = 1;
      *selOut = alpha - v - 1;
      *result = alpha;
    }
    return;
  }

  if (level < 128 && e == 15 && ply > 3) {
    if (v > beta + level) {
      *cut = 1;
      *selOut = v - beta - 1;
      *result = v - level;
      return;
    }
    if (v < alpha - level) {
      *cut = 1;
      *selOut = alpha - v - 1;
      *result = v + level;
      return;
    }
  }
  if (level == 2 && ply == 8) {
    if (v > beta + 10) {
      *cut = 1;
      *selOut = v - beta - 8;
      *result = v - 2;
      return;
    }
    if (v < alpha - 10) {
      *cut = 1;
      *selOut = alpha - v - 8;
      *result = v + 2;
      return;
    }
  }
  if (level == 6 && ply == 8) {
    if (v > beta + 18) {
      *cut = 1;
      *selOut = v - beta - 12;
      *result = v - 6;
    } else if (v < alpha - 18) {
      *cut = 1;
      *selOut = alpha - v - 12;
      *result = v + 6;
    }
  }
}

void CLogika::UpdateSearchProgress(int move, int index, int count) {
  UpdateSearchProgressAt(move, index, count, m_cislotahu);
}

void CLogika::UpdateSearchProgressAt(int move, int index, int count, int empties) {
  const int k = m_rootEmpties - empties;
  if (k == 1) {
    m_plyOneMove = move;
    m_progressCounts[0] = index + 1;
  }
  if (k == 2) {
    m_progressCounts[2] = index + 1;
    m_progressCounts[3] = count;
  }
  if (k >= 1 && k < 7) {
    m_searchLine[2 * (k - 1)] = static_cast<char>('A' + move / 10 - 1);
    m_searchLine[2 * (k - 1) + 1] = static_cast<char>('9' - move % 10);
  }
  m_searchLine[12] = 0;
}

int CLogika::AlphaBeta(int alpha, int beta, int depth, int passed, unsigned char* bestPole,
                       int* selOut) {
  *selOut = kFullWidth;
  int sel = kFullWidth;
  PollNode();
  const int e = m_cislotahu;
  if (e == 0) return 2 * DiscsOfSideToMove() - 64;
  if (depth == 0) return StaticEvaluation();
  if (m_wipeoutScoring == 1) {
    if (DiscsOfSideToMove() == 0) return -64 - e;
    if (64 + e <= alpha + 1) return alpha;
    if (-64 - e >= beta - 1) return beta;
  }
  int cut;
  StabilityCutoff(alpha, &beta, &cut);
  if (cut) return alpha;
  const int v = StaticEvaluation();
  int pruned;
  SelectivePrune(alpha, beta, v, &cut, selOut, &pruned);
  if (cut) return pruned;

  const int ply = m_rootEmpties - e;
  const bool endgame = m_endgameMode == 1;
  const bool endgameRoot = endgame && ply == 0;
  if (ply > 0) {
    GenerateLegalMoves();
    if (v > alpha - 120 && m_moveCount > 1 && depth > 2 && m_rootEmpties > 6 && e > 6 &&
        (m_wipeoutScoring != 1 || (e >= alpha - 59 && e >= -59 - beta))) {
      if (OrderMovesPreSearch(depth, alpha, beta, bestPole, &sel) >= beta) {
        *selOut = sel;
        return beta;
      }
    }
  }

  const int count = m_moveCount;
  if (count == 0) {
    if (passed == 1) {
      // Neither side can move: the empty squares go to the winner.
      const int own = DiscsOfSideToMove(), other = 64 - e - own;
      int score = own > other ? own - other + e : own < other ? own - other - e : 0;
      if (m_wipeoutScoring == 1) {
        if (score == 64) score = 64 + e;
        if (score == -64) score = -64 - e;
      }
      return score;
    }
    // A pass keeps the depth and the node's own window.
    m_naradeB = 1 - m_naradeB;
    HashProbe probe;
    ProbeMidgameHash(&probe, m_endgameMode);
    const int value = -AlphaBeta(-beta, -alpha, depth, 1, &probe.pole, &sel);
    m_naradeB = 1 - m_naradeB;
    *selOut = sel;
    return value;
  }

  MoveCode moves[kMaxMoves];
  for (int i = 0; i < count; ++i) moves[i] = m_moveList[i];
  int a = alpha;
  MoveCode best = m_moveList[0];
  const bool analysing = endgameRoot && g_trainingMode == 1;

  // At the last ply of a midgame pass the children are evaluated where they
  // stand: each is worked out from this position's kept copy without making
  // the move, whenever the copy has what that needs, the child is within the
  // pattern evaluation's range and its node does not poll (a poll runs with
  // the child on the board).
  const KeptPosition* const previewable =
      depth == 1 && !endgame && e >= 2 && e - 1 <= 45 ? PreviewablePosition() : nullptr;

  // The next two children are worked out ahead, so that their table entries
  // are on their way into the cache while this one is finished.
  MovePreview previews[3];
  int previewed = -1;  // the last child worked out; child k is in previews[k % 3]
  auto preview = [&](int k) {
    MovePreview& p = previews[k % 3];
    PreviewMove(*previewable, PoleOfSquare(moves[k] / 10, moves[k] % 10), &p);
    if (p.flips > 0) PrefetchMidgameEntry(p.key[0], p.key[1], 1 - m_naradeB, 0);
    previewed = k;
  };

  for (int i = 0; i < count; ++i) {
    const MoveCode move = moves[i];
    const int pole = PoleOfSquare(move / 10, move % 10);
    if (previewable && m_pocetpozic + 1 <= m_nodesAtLastCheck + m_checkInterval) {
      if (previewed < i) preview(i);
      MovePreview& child = previews[i % 3];
      if (previewed < i + 1 && i + 1 < count) preview(i + 1);
      if (previewed < i + 2 && i + 2 < count) preview(i + 2);
      if (child.flips > 0) {
        UpdateSearchProgressAt(move, i, count, e - 1);
        HashProbe probe;
        ProbeMidgameHashOf(&probe, child.key[0], child.key[1], 1 - m_naradeB, 0);
        const int h = HashBoundCutoff(&probe, a, beta, 0);
        int f;
        if (h != kHashNoCutoff) {
          f = h;
          sel = SelectivityLevels[probe.cls];
        } else {
          // The child's node: counted, full width, its static value.
          ++m_pocetpozic;
          sel = kFullWidth;
          PreviewIndices(*previewable, &child);
          f = -static_cast<int>(EvaluateN2FromIndices(e - 1, 1 - m_naradeB, child.indices));
        }
        if (f >= beta || sel < *selOut) *selOut = sel;
        if (m_stop) {  // raised before this node's moves, by the ordering's polls
          m_selectedMove = best;
          return a;
        }
        if (ply == 0) {
          m_bestValue = f >= a ? f : a;
          if (f >= a) m_shownSelectivity = m_selectivity;
        }
        if (f > a) {
          *bestPole = static_cast<unsigned char>(pole);
          best = move;
          m_selectedMove = move;
          if (f >= beta) return beta;
          a = f;
        }
        continue;
      }
    }
    UndoRecord rec;
    PlayMoveOnLines(pole, rec);
    UpdateSearchProgress(move, i, count);
    if (analysing && m_wldSearch == 0) a = alpha;

    HashProbe probe;
    ProbeMidgameHash(&probe, m_endgameMode);
    const int h = HashBoundCutoff(&probe, a, beta, depth - 1);
    int f;
    if (h != kHashNoCutoff) {
      f = h;
      sel = SelectivityLevels[probe.cls];
    } else if (endgame && m_cislotahu <= 14) {
      m_endgameSearch = 1;
      SquareSet mine, theirs;
      BoardToMoverBitboards(&mine, &theirs);
      const int d0 = PopCount64(JoinWords(mine.high, mine.low)) -
                     PopCount64(JoinWords(theirs.high, theirs.low));
      const int vs = -StaticEvaluation();
      const int hint = vs > beta + 13 ? 2 : vs < a - 13 ? 1 : 0;
      const int empties = m_cislotahu;
      if (i > 0 && a < beta - 2) {
        // Final scores are even: (a, a + 2) is the null window.
        f = -SolveEndgame(-a - 2, -a, 0, &probe.pole, hint, mine.high, mine.low, theirs.high,
                          theirs.low, d0, empties);
        if (f > a + 1)
          f = -SolveEndgame(-beta, -a - 2, 0, &probe.pole, hint, mine.high, mine.low, theirs.high,
                            theirs.low, d0, empties);
      } else {
        f = -SolveEndgame(-beta, -a, 0, &probe.pole, hint, mine.high, mine.low, theirs.high,
                          theirs.low, d0, empties);
      }
      if (endgameRoot && f > 1 && f > a) m_expectedResult = 1;
    } else if (i > 0 && endgame && a < beta - 2) {
      f = -AlphaBeta(-a - 2, -a, depth - 1, 0, &probe.pole, &sel);
      if (f >= a + 2) {
        const int s1 = sel;
        f = -AlphaBeta(-beta, -a - 2, depth - 1, 0, &probe.pole, &sel);
        sel = std::min(s1, sel);
      }
    } else {
      f = -AlphaBeta(-beta, -a, depth - 1, 0, &probe.pole, &sel);
      if (endgameRoot && f > 1 && f > a) m_expectedResult = 1;
    }

    if (f >= beta || sel < *selOut) *selOut = sel;
    if (h == kHashNoCutoff) StoreMidgameHash(probe, f, a, beta, depth - 1, sel);
    TakeBackMove(rec);
    if (m_stop) {
      m_selectedMove = best;
      return a;
    }

    if (ply == 0) {
      if (f >= a) {
        m_bestValue = endgame && m_wldSearch == 1 && f == 0 ? 5000 : f;
        m_shownSelectivity = m_selectivity;
      } else {
        m_bestValue = a;
      }
    }
    if (analysing && !(m_wldSearch == 1 && m_exactZone == 1) && m_analysis.count < kMaxMoves) {
      m_analysisValues[i] = f;
      m_analysis.move[m_analysis.count++] = move;
      m_analysisReady = 1;
    }
    if (f > a) {
      *bestPole = static_cast<unsigned char>(pole);
      best = move;
      m_selectedMove = move;
      if (endgameRoot) m_bestRootMove = move;
      if (f >= beta && !(analysing && !(m_exactZone == 1 && m_wldSearch == 1))) return beta;
      a = f;
    }
  }
  m_selectedMove = best;
  return a;
}
