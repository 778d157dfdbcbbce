// Pieces shared by the exact endgame solvers (endgame.cpp, deependgame.cpp):
// the rules every solver node applies on entry, the score of a finished game,
// the edge and corner-triangle reads of the stability bound, and the small
// steps of the deep solver's move ordering.
#pragma once

#include <climits>
#include <cstdint>

#include "engine/bitboard.h"
#include "engine/flips.h"
#include "engine/linecodes.h"
#include "engine/types.h"

// The squares around each pole's square: a move there turns a disc only when
// one of them holds an opponent's disc, so a pole without one is skipped
// without trying the move (slot 0 is empty).
struct PoleNeighbourTable {
  uint64_t around[65];
  constexpr PoleNeighbourTable() : around() {
    for (int pole = 1; pole <= 64; ++pole) {
      const int b = PoleToSquare[pole - 1], x = b >> 3, y = b & 7;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if ((dx || dy) && x + dx >= 0 && x + dx < 8 && y + dy >= 0 && y + dy < 8)
            around[pole] |= uint64_t{1} << (8 * (x + dx) + y + dy);
    }
  }
};
inline constexpr PoleNeighbourTable kPoleNeighbours;

inline bool MayTurn(int pole, uint64_t opp) { return (opp & kPoleNeighbours.around[pole]) != 0; }

// Whether pole's square has an empty neighbour in the position whose discs
// are `occupied`: what Parita_Pole[pole] answers, from one mask.
inline bool HasEmptyNeighbour(int pole, uint64_t occupied) {
  return (~occupied & kPoleNeighbours.around[pole]) != 0;
}

// The move of the side with `my` on `pole`: the discs it turns (0 when it is
// illegal), with the mover's discs after it in `after` and in g_flips, as
// TestFlips_bitboard_Pole leaves them. The solvers take `after` from here and
// never read g_flips back.
inline int PlayOnBitboards(int pole, uint64_t my, uint64_t opp, uint64_t* after) {
  if (!MayTurn(pole, opp)) {
    *after = my | uint64_t{1} << PoleToSquare[pole - 1];
    g_flips = SquareSet{static_cast<uint32_t>(*after >> 32), static_cast<uint32_t>(*after)};
    return 0;
  }
  const MoveFlipsResult r = g_moveFlips[pole](my, opp);
  g_flips = SquareSet{static_cast<uint32_t>(r.after >> 32), static_cast<uint32_t>(r.after)};
  *after = r.after;
  return r.count;
}

// The deep solver keeps one record per move on the stack; the midgame search
// hands the solver no position with more empty squares than this, and the
// deep solver passes any larger one to the parity solver.
constexpr int kSolverMaxEmpties = 14;

// The entry rules' answer when the node has to be searched.
constexpr int kSolverSearch = INT_MIN;

// The four edges as bytes, bit i the edge's i-th square in square order.
inline uint32_t EdgeFileLow(uint64_t b) { return static_cast<uint32_t>(b & 0xff); }
inline uint32_t EdgeFileHigh(uint64_t b) { return static_cast<uint32_t>(b >> 56); }
inline uint32_t EdgeRank(uint64_t b, int y) {
  return static_cast<uint32_t>((((b >> y) & 0x0101010101010101ULL) * 0x0102040810204080ULL) >> 56);
}

// The six squares within two steps of each corner.
constexpr uint64_t kCornerTriangles[4] = {0x0000000000010307ULL, 0x000000000080c0e0ULL,
                                          0x0703010000000000ULL, 0xe0c0800000000000ULL};

inline int FullTriangles(uint64_t b) {
  return ((b & kCornerTriangles[0]) == kCornerTriangles[0]) +
         ((b & kCornerTriangles[1]) == kCornerTriangles[1]) +
         ((b & kCornerTriangles[2]) == kCornerTriangles[2]) +
         ((b & kCornerTriangles[3]) == kCornerTriangles[3]);
}

// Twice the discs of `own` that are stable by the edge rule, summed over the
// four edges (a corner counting once on each of its edges).
inline int EdgeStabilitySum(uint64_t own, uint64_t other) {
  return EdgeStability[EdgeFileLow(own)][EdgeFileLow(other)] +
         EdgeStability[EdgeFileHigh(own)][EdgeFileHigh(other)] +
         EdgeStability[EdgeRank(own, 0)][EdgeRank(other, 0)] +
         EdgeStability[EdgeRank(own, 7)][EdgeRank(other, 7)];
}

// Upper bound of the mover's final score from the opponent's stable discs;
// 64 when the opponent has none that the edges or triangles prove.
inline int StabilityBound(uint64_t mover, uint64_t opponent) {
  return 64 - 2 * FullTriangles(opponent) - EdgeStabilitySum(opponent, mover);
}

// Final score with the empty squares credited to the winner.
inline int GameEndScore(int diff, int empties) {
  return diff > 0 ? diff + empties : diff < 0 ? diff - empties : 0;
}

// Entry rules of a solver node with e empty squares (after the node count):
// the wipe-out rules, then the stability bound, which may lower beta for the
// rest of the node. Returns the node's result, or kSolverSearch.
inline int SolverEntryRules(int wipeoutScoring, int alfa, int* beta, uint64_t my, uint64_t opp,
                            int diff, int e) {
  if (wipeoutScoring) {
    if (diff == e - 64) return -(64 + e);
    if (alfa >= 63 + e) return alfa;
    if (*beta <= -(63 + e)) return *beta;
  }
  if (alfa > 20) {
    const int r = StabilityBound(my, opp);
    if (r < 64) {
      if (r <= alfa) return alfa;
      if (r < *beta) *beta = r;
    }
  }
  return kSolverSearch;
}

// Weight of the mover's stable discs in the deep solver's ordering score.
inline int StabilityWeight(int beta) { return beta >= -2 ? 2 : -beta / 2; }

// Ordering score of a move that turns f discs, leaving the mover with `mover`
// and the opponent with `opponent`; iso is 1 when the square had no empty
// neighbour. Higher is tried first.
inline int OrderingScore(int w, int f, int iso, uint64_t mover, uint64_t opponent) {
  const int s = EdgeStabilitySum(mover, opponent) + 2 * FullTriangles(mover);
  return w * s + 10 * iso + (f <= 2 ? 10 : 0) -
         CountMobilityScaled(static_cast<uint32_t>(opponent >> 32), static_cast<uint32_t>(opponent),
                             static_cast<uint32_t>(mover >> 32), static_cast<uint32_t>(mover));
}

// One step of the ordered loop's selection sort: the first record of the
// highest score among i..n-1 changes places with record i.
inline void SelectNextRecord(int i, int n, unsigned char* poles, int* scores, HashProbe* probes) {
  int best = i;
  for (int j = i + 1; j < n; ++j)
    if (scores[j] > scores[best]) best = j;
  if (best == i) return;
  const unsigned char pole = poles[i];
  poles[i] = poles[best];
  poles[best] = pole;
  const int score = scores[i];
  scores[i] = scores[best];
  scores[best] = score;
  const HashProbe probe = probes[i];
  probes[i] = probes[best];
  probes[best] = probe;
}

// A child's value taken from its table bounds, with no search: returns 1 and
// sets *v when the bounds decide it for the window (maxvysl, beta).
inline int TableValue(const HashProbe& p, int maxvysl, int beta, int* v) {
  if (p.upper <= maxvysl) {
    *v = p.upper;
    return 1;
  }
  if (p.lower >= beta || p.lower == p.upper) {
    *v = p.lower;
    return 1;
  }
  return 0;
}
