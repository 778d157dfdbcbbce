// What the moves on the line words keep of each position on the line of
// play, one copy per empties count: its bitboards, its two midgame-table
// hashes and the indices of the 46 base pattern instances, with the file
// words they stand for. A copy is used only while the board holds those file
// words, so any other change of the position (a loaded or edited board) makes
// it be built again from the line words. PlayMoveOnLines makes the child's
// copy from the parent's, and a take-back finds the parent's copy where it
// left it; the search also works out children from it without making the
// move (MovePreview).
//
// The four line-word arrays describe one position (engine/board.h), so the
// file words stand for all of it. The hashes stand for the table's keys as
// InitHashKeys drew them.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/bitboard.h"
#include "engine/board.h"
#include "engine/patterns.h"

// Room for the indices of the base instances and four spare ones: a square's
// unused entries in the tables below land on the spare instances, entry j on
// spare j % 4, so that they do not queue on one word.
constexpr int kIndexRoom = kBaseInstances + 4;

struct KeptPosition {
  int files[8];  // m_r[1..8]; files[0] = -1 marks a copy that stands for nothing
  uint64_t black, white;
  // 1 when `key` stands for the position too: the two midgame-table hashes
  // of the file words before the side to move enters them.
  int keyKept;
  uint32_t key[2];
  // 1 when `indices` stand for the position too: instance i's index as on the
  // board in bits 0-15, with the colours exchanged in bits 16-31.
  int indicesKept;
  uint32_t indices[kIndexRoom];  // and the spare instances
};
extern KeptPosition g_keptPositions[64];

inline KeptPosition& KeptSlot(int empties) { return g_keptPositions[empties & 63]; }

inline bool HoldsFileWords(const KeptPosition& k) {
  for (int i = 0; i < 8; ++i)
    if (k.files[i] != m_r[i + 1]) return false;
  return true;
}

// The copy of the position on the line words, its bitboards built now (and
// its indices dropped) when the board does not hold the one kept.
inline const KeptPosition& PositionKept() {
  KeptPosition& k = KeptSlot(m_cislotahu);
  if (!HoldsFileWords(k)) {
    LineWordsToBitboards(&k.black, &k.white);
    for (int i = 0; i < 8; ++i) k.files[i] = m_r[i + 1];
    k.keyKept = 0;
    k.indicesKept = 0;
  }
  return k;
}

// The kept keys stand for the table's keys at the time: new keys drop them.
inline void DropKeptKeys() {
  for (KeptPosition& k : g_keptPositions) k.keyKept = 0;
}

// Each file byte's squares spread onto the 2-bit fields of a line word with
// the value 3: what turning those discs XORs into the file word.
struct FieldSpreadTable {
  uint16_t turn[256];
  constexpr FieldSpreadTable() : turn() {
    for (int v = 0; v < 256; ++v)
      for (int k = 0; k < 8; ++k)
        if ((v >> k) & 1) turn[v] = static_cast<uint16_t>(turn[v] | (3 << (2 * k)));
  }
};
inline constexpr FieldSpreadTable kFieldSpread;

// Black's and White's discs of the position on the line words.
inline void PositionBitboards(uint64_t* black, uint64_t* white) {
  const KeptPosition& k = PositionKept();
  *black = k.black;
  *white = k.white;
}

// The packed change of a digit: +1 on the board's reading and -1 on the
// exchanged one for a disc turned from Black to White, the opposite from
// White to Black; a disc of code c put on an empty square adds c and 3 - c.
constexpr uint32_t kBlackTurnsWhite = 1u - (1u << 16);
constexpr uint32_t PlacedDigits(int code) {
  return static_cast<uint32_t>(code) + (static_cast<uint32_t>(3 - code) << 16);
}

// For each square, the base instances it belongs to, eight entries (the
// unused ones on the spare instances), with the packed change of each
// instance's index when a disc on the square turns from Black to White
// (`turn`; the opposite turn subtracts it) and when a Black or White disc is
// put on it (`placed`).
struct SquareInstanceTable {
  uint8_t instance[64][8];
  uint32_t turn[64][8];
  uint32_t placed[2][64][8];
  constexpr SquareInstanceTable() : instance(), turn(), placed() {
    int used[64] = {};
    for (int b = 0; b < 64; ++b)
      for (int j = 0; j < 8; ++j) instance[b][j] = static_cast<uint8_t>(kBaseInstances + j % 4);
    for (int i = 0; i < kBaseInstances; ++i)
      for (int k = 0, p = 1; k < kPatternInstances[i].size; ++k, p *= 3) {
        const int b = kPatternInstances[i].square[k];
        const int j = used[b]++;
        instance[b][j] = static_cast<uint8_t>(i);
        turn[b][j] = static_cast<uint32_t>(p) * kBlackTurnsWhite;
        placed[0][b][j] = static_cast<uint32_t>(p) * PlacedDigits(1);
        placed[1][b][j] = static_cast<uint32_t>(p) * PlacedDigits(2);
      }
  }
};
inline constexpr SquareInstanceTable kSquareInstances;

// The indices after a disc on square b turned, from Black to White when
// kToWhite, in a packed index array with room for the spare instances.
template <bool kToWhite>
inline void TurnSquareInIndices(uint32_t* indices, int b) {
  for (int j = 0; j < 8; ++j) {
    if (kToWhite)
      indices[kSquareInstances.instance[b][j]] += kSquareInstances.turn[b][j];
    else
      indices[kSquareInstances.instance[b][j]] -= kSquareInstances.turn[b][j];
  }
}

// The indices after a disc of `side` (0 Black, 1 White) was put on empty
// square b.
inline void PlaceSquareInIndices(uint32_t* indices, int b, int side) {
  for (int j = 0; j < 8; ++j)
    indices[kSquareInstances.instance[b][j]] += kSquareInstances.placed[side][b][j];
}

// What a move of the side to move would lead to, worked out from the kept
// copy of the position without making the move: the number of discs it turns,
// which discs, and the hashes of the position it leaves; its indices on
// request (PreviewIndices), since a child cut off by its table entry needs
// none (the search evaluates the positions at the end of its lines this way).
struct MovePreview {
  int flips;
  uint32_t key[2];
  int square;  // the move's square number
  int side;    // the mover, 0 Black, 1 White
  uint64_t turned;
  uint32_t indices[kIndexRoom];  // and the spare instances
};

// The preview's indices: the copy's, changed by the turned discs and the
// placed one. For a preview with flips > 0 of the same copy.
inline void PreviewIndices(const KeptPosition& kept, MovePreview* p) {
  std::memcpy(p->indices, kept.indices, sizeof(uint32_t) * kBaseInstances);
  if (p->side == 1)
    for (uint64_t t = p->turned; t; t &= t - 1)
      TurnSquareInIndices<true>(p->indices, __builtin_ctzll(t));
  else
    for (uint64_t t = p->turned; t; t &= t - 1)
      TurnSquareInIndices<false>(p->indices, __builtin_ctzll(t));
  PlaceSquareInIndices(p->indices, p->square, p->side);
}
