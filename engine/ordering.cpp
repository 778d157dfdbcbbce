// Move ordering: every move but the table's best is made once and scored, and
// the list is sorted by score, ties keeping their order. Runs at most interior
// nodes of the search: no allocation, the copies and scores are local arrays.
#include "engine/ordering.h"

#include "engine/bitboard.h"
#include "engine/keptposition.h"
#include "engine/logika.h"
#include "engine/stability.h"
#include "engine/tt.h"

int kmob[64] = {
    100, 100, 100, 100, 100, 100, 100, 100, 100, 100,  // 1-10 empties
    100, 100, 100, 100, 150, 140, 140, 140, 140, 120,  // 11-20
    100, 100, 100, 100, 100, 100, 100, 100, 100, 100,  // 21-30
    100, 100, 100, 100, 100, 100, 100, 100, 100, 100,  // 31-40
    100, 100, 100, 100, 100, 100, 100, 100, 100, 100,  // 41-50
    100, 100, 100, 100, 100, 100, 100, 100, 100, 100,  // 51-60
    100, 100, 100, 100,
};

int CLogika::OrderMovesPreSearch(int depth, int alpha, int beta, unsigned char* bestPole,
                                 int* selOut) {
  const int e = m_cislotahu;
  const bool endgame = m_endgameMode == 1;
  const int stabilityWeight = beta < -2 ? -64 * beta : 128;

  const int count = m_moveCount;
  MoveCode moves[kMaxMoves];
  int scores[kMaxMoves];
  double values[kMaxMoves];
  int mobilities[kMaxMoves];
  int stabilities[kMaxMoves];
  for (int i = 0; i < count; ++i) moves[i] = m_moveList[i];

  // In a midgame pass a move's score is its child's static value, worked out
  // from this position's kept copy without making the move whenever the copy
  // has what that needs, the child is within the pattern evaluation's range
  // and its node does not poll (a poll runs with the child on the board).
  const KeptPosition* const previewable =
      !endgame && e >= 2 && e - 1 <= 45 ? PreviewablePosition() : nullptr;

  for (int i = 0; i < count; ++i) {
    scores[i] = kOrderNoScore;
    const int pole = PoleOfSquare(moves[i] / 10, moves[i] % 10);
    if (pole == *bestPole) {
      scores[i] = kOrderBestScore;
      continue;
    }
    if (previewable && m_pocetpozic + 1 <= m_nodesAtLastCheck + m_checkInterval) {
      MovePreview child;
      PreviewMove(*previewable, pole, &child);
      if (child.flips > 0) {
        // The child's table entry, probed when the move is searched, on its
        // way into the cache from now on.
        PrefetchMidgameEntry(child.key[0], child.key[1], 1 - m_naradeB, 0);
        ++m_pocetpozic;
        PreviewIndices(*previewable, &child);
        scores[i] = static_cast<int>(EvaluateN2FromIndices(e - 1, 1 - m_naradeB, child.indices));
        scores[i] = -scores[i];
        continue;
      }
    }
    UndoRecord rec;
    PlayMoveOnLines(pole, rec);
    PollNode();
    bool refuted = false;
    if (!endgame) {
      scores[i] = -StaticEvaluation();
    } else {
      HashProbe probe;
      ProbeMidgameHash(&probe, 1);
      const int h = HashBoundCutoff(&probe, alpha, beta, depth);
      if (h != kHashNoCutoff) {
        scores[i] = h > alpha ? kOrderBestScore : 0;
        if (h >= beta) {
          refuted = true;
          *selOut = SelectivityLevels[probe.cls];
        }
        values[i] = 0;
        mobilities[i] = 10;
        stabilities[i] = 0;
      } else {
        // The shallow value comes from a midgame pass.
        m_endgameMode = 0;
        const int d = kShallowDepth[e];
        if (d > 1) {
          int scratch;
          values[i] = -AlphaBeta(-99, 99, d - 1, 0, &probe.pole, &scratch);
        } else {
          values[i] = -StaticValue();
        }
        m_endgameMode = 1;
        BoardToBitboards(&m_bb0, &m_bb1);
        const SquareSet& toMove = m_naradeB == 1 ? m_bb1 : m_bb0;
        const SquareSet& other = m_naradeB == 1 ? m_bb0 : m_bb1;
        mobilities[i] = CountMobility(toMove.high, toMove.low, other.high, other.low);
        stabilities[i] = StableDiscEstimate(1 - m_naradeB, false);
      }
    }
    TakeBackMove(rec);
    if (refuted) {
      for (int k = 0; k < count; ++k) m_moveList[k] = moves[k];
      m_moveCount = count;
      return beta;
    }
  }

  if (endgame) {
    for (int i = 0; i < count; ++i) {
      if (scores[i] == kOrderBestScore) continue;
      const int f = values[i] - beta > kValueThreshold[e] ? 250 : 200;
      const int k = kmob[e - 1] * f / 100;
      const int m = mobilities[i] < 0 ? 0 : mobilities[i] > 19 ? 19 : mobilities[i];
      scores[i] = static_cast<int>(values[i] * kOrderValueWeight[e] + kMobilityWeight[m] * k +
                                   stabilities[i] * stabilityWeight);
    }
  }

  // The shallow searches left their own lists behind.
  m_moveCount = count;
  for (int i = 0; i < count; ++i) {
    m_moveList[i] = moves[i];
    m_moveScores[i] = scores[i];
  }
  // Bubble passes until one makes no swap: equal scores keep their order.
  for (int pass = 0;; ++pass) {
    bool swapped = false;
    for (int j = 0; j + 1 < count - pass; ++j) {
      if (m_moveScores[j] < m_moveScores[j + 1]) {
        const int s = m_moveScores[j];
        m_moveScores[j] = m_moveScores[j + 1];
        m_moveScores[j + 1] = s;
        const MoveCode mv = m_moveList[j];
        m_moveList[j] = m_moveList[j + 1];
        m_moveList[j + 1] = mv;
        swapped = true;
      }
    }
    if (!swapped) break;
  }
  return alpha;
}
