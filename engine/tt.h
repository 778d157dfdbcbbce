// Transposition-table entries and selectivity classes, shared by the midgame
// search, its move ordering and the deep endgame solver.
//
// A HashEntry's data word packs: lower bound (bits 0-7, signed), upper bound
// (bits 8-15, signed), depth (bits 16-20), best-move pole (bits 21-27) and
// selectivity class (bits 28-31). The setters store any int safely: bounds
// are clamped into -128..127 (a too-low upper bound rises and a too-high
// lower bound falls, so either stays a valid bound) and depths above 31 are
// stored as 31.
#pragma once

#include <cstdint>

#include "engine/types.h"

// Pruning margin of each selectivity class; 128 is a full-width result. The
// entry -8 is a level that no result is ever given.
inline constexpr int SelectivityLevels[5] = {2, 6, -8, 10, 128};

// The class of a result found with selectivity value sel: the largest k in
// 1..4 with 0 < SelectivityLevels[k] <= sel, else 0.
inline int SelectivityClass(int sel) {
  if (sel >= SelectivityLevels[4]) return 4;
  if (sel >= SelectivityLevels[3]) return 3;
  if (sel >= SelectivityLevels[1]) return 1;
  return 0;
}

// Value of HashBoundCutoff that means "search the position".
constexpr int kHashNoCutoff = 0xffff;

// Bounds of a probe that found nothing.
constexpr int kHashMissLower = -127;
constexpr int kHashMissUpper = 127;

constexpr int kHashMaxDepth = 31;

inline int ClampHashBound(int v) { return v < -128 ? -128 : v > 127 ? 127 : v; }
inline int ClampHashDepth(int d) { return d < 0 ? 0 : d > kHashMaxDepth ? kHashMaxDepth : d; }

inline int EntryLower(const HashEntry& e) { return static_cast<int8_t>(e.data & 0xff); }
inline int EntryUpper(const HashEntry& e) { return static_cast<int8_t>((e.data >> 8) & 0xff); }
inline int EntryDepth(const HashEntry& e) { return (e.data >> 16) & 0x1f; }
inline int EntryPole(const HashEntry& e) { return (e.data >> 21) & 0x7f; }
inline int EntryClass(const HashEntry& e) { return (e.data >> 28) & 0xf; }

inline void SetEntryField(HashEntry& e, int shift, uint32_t mask, uint32_t v) {
  e.data = (e.data & ~(mask << shift)) | ((v & mask) << shift);
}
inline void SetEntryLower(HashEntry& e, int v) {
  SetEntryField(e, 0, 0xff, static_cast<uint32_t>(ClampHashBound(v)));
}
inline void SetEntryUpper(HashEntry& e, int v) {
  SetEntryField(e, 8, 0xff, static_cast<uint32_t>(ClampHashBound(v)));
}
inline void SetEntryDepth(HashEntry& e, int d) {
  SetEntryField(e, 16, 0x1f, static_cast<uint32_t>(ClampHashDepth(d)));
}
inline void SetEntryPole(HashEntry& e, int pole) {
  SetEntryField(e, 21, 0x7f, static_cast<uint32_t>(pole));
}
inline void SetEntryClass(HashEntry& e, int cls) {
  SetEntryField(e, 28, 0xf, static_cast<uint32_t>(cls));
}

// The data word holding all five fields.
inline uint32_t PackEntryData(int lower, int upper, int depth, int pole, int cls) {
  HashEntry e{0, 0};
  SetEntryLower(e, lower);
  SetEntryUpper(e, upper);
  SetEntryDepth(e, depth);
  SetEntryPole(e, pole);
  SetEntryClass(e, cls);
  return e.data;
}
