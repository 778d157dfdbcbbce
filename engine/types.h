// Types shared across the engine, the window and the tools.
#pragma once

#include <cstdint>

// A move as x * 10 + y (11..88); 0 = none.
using MoveCode = int;

// Room for every legal move of any position: a move needs an empty square,
// and a position has at most 60.
constexpr int kMaxMoves = 64;

struct MoveList {
  MoveCode move[kMaxMoves];
  int count;
};

// What a move made on the line words changed, so that it can be taken back.
struct UndoRecord {
  enum : int {
    kFlipX = 0,         // [0..19]  x - 1 of each turned disc, in turning order
    kFlipY = 20,        // [20..39] y - 1 of the same discs
    kMoveX = 40,        // x - 1 of the move
    kMoveY = 41,        // y - 1 of the move
    kFlips = 42,        // number of turned discs
    kWhiteBefore = 43,  // m_pocetB before the move
    kPole = 44,         // the move's pole
  };
  int v[45];
  int& operator[](int i) { return v[i]; }
  int operator[](int i) const { return v[i]; }
};

// A game in memory: an optional start board, its side, the moves from there.
struct GameRecord {
  char board[130];   // 64-character board text, or empty
  char side[2];      // "O" = White to move, anything else Black; empty without a board
  char moves[130];   // letter-digit pairs without separators
  int startEmpties;  // empties of the record's first position
};

// One position of an endgame script.
struct ScriptPosition {
  char board[65];
  char side[2];
};

// 8 bytes: check key, then lower bound (bits 0-7), upper bound (8-15),
// depth (16-20), best-move pole (21-27), selectivity class (28-31).
struct HashEntry {
  uint32_t check;
  uint32_t data;
};
static_assert(sizeof(HashEntry) == 8);

struct HashProbe {
  int index;
  uint32_t check;
  int16_t lower;
  int16_t upper;
  uint8_t depth;
  uint8_t pole;
  uint8_t cls;
};

// Endgame statistics of self-play runs, per empties count: seven groups of
// (count, mean, second mean).
struct EndgameStatsGroup {
  int32_t count;
  float mean;
  float mean2;
};
struct EndgameStatsRow {
  EndgameStatsGroup group[7];
};

// Self-play settings.
struct AutoplaySettings {
  int unusedDepth;
  int windowMidDepth;
  int endDepth;
  int marginBefore;
  int marginEntry;
  int marginInside;
  int getPositions;
  int compareVersions;
  int endgameEval;
  int windowEnd;
  int windowStart;
};
