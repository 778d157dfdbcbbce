// Helpers for the search tests and bench: weight tables filled with seeded
// random values (so the static evaluation is not all zeros), a copy of the
// whole process-wide position to compare before and after a search, board
// texts, random steps on the line words, the board of a position record, and
// a plain negamax over the engine's static evaluation.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/autoplay.h"
#include "engine/logika.h"
#include "tests/support/refboard.h"

// Fills every EvalN weight with a value in -range/100..range/100 discs and
// every EvalN2 weight with a value in -range..range hundredths, from `seed`.
void FillRandomWeights(uint32_t seed, int range = 300);
// Sets the EvalN, EvalN2 and EvalN3 weights back to zero.
void ClearAllWeights();

// A quiet search state for tests: 2^17-entry tables (cleared), the table off,
// midgame mode, no wipe-out scoring, no stop (the user's neither), fixed depth
// without polls, node counts at 0.
void ResetSearchState(CLogika& e);

// The position as the engine holds it: line words, counts, side, empty list.
struct BoardSnapshot {
  int r[10], cols[10], diags[17], antiDiags[17];
  int side, empties, white;
  int next[65], prev[65];

  static BoardSnapshot Take();
  bool operator==(const BoardSnapshot& o) const;
};

// A board text (64 characters '-', 'X', 'O', top row first, files A to H)
// with the side to move (0 Black, 1 White).
RefBoard BoardFromText(const char* text, int side);

// One random step on the line words, for tests that follow a value through
// play: a legal move (7 in 13), a take-back of the last move (3 in 13), the
// side to move changed, another random position of the same empties loaded,
// or one disc turned in place. `records` holds the moves that can be taken
// back; a load or an edit empties it.
void RandomLineStep(std::mt19937& rng, std::vector<UndoRecord>& records);

// The board and side a position record holds.
RefBoard BoardOfRecord(const AutoplayRecord& rec);

// Plain negamax to `depth` with the search's rules: a full board scores
// 2 x own discs - 64, depth 0 takes the engine's static evaluation (the
// position is loaded into the engine for it), a pass keeps the depth, and
// a position where neither side can move scores with the empties to the
// winner.
int RefSearch(const RefBoard& b, int depth, bool passed = false);

// The stable-disc estimate of `side` read off the board: the engine's edge
// table for each edge, then the corner strips (file edges, and rank edges
// with rankStrips) and the corner blocks square by square.
int ReferenceEstimate(const RefBoard& b, int side, bool rankStrips);

// Legal moves of the side to move, a corner counting twice.
int ReferenceMobility(const RefBoard& b);
