// Line-code tables, built by plain loops over every word at start-up.
#include "engine/linecodes.h"

uint8_t lzehrat_V[16384][2];
uint8_t lzehrat_Z[65536][2];
uint8_t EdgeStability[256][256];
uint8_t EdgeStableDiscs[65536][2];
uint8_t EdgeRunLength[65536][2];

namespace {

inline int Field(int word, int pos) { return (word >> (2 * pos)) & 3; }

// Walks from `pos` in steps of `step` over the fields of `word` (positions
// 0..7): 1 when the run of opponent's fields starting at `pos` is at least one
// long and is closed by an own field.
int Captures(int word, int pos, int step, int s) {
  const int own = s + 1, opp = 2 - s;
  int n = 0;
  while (pos >= 0 && pos <= 7 && Field(word, pos) == opp) {
    pos += step;
    ++n;
  }
  return n > 0 && pos >= 0 && pos <= 7 && Field(word, pos) == own;
}

int StableDiscs(int w, int s) {
  const int own = s + 1;
  bool full = true;
  for (int p = 0; p < 8; ++p) full = full && Field(w, p) != 0;
  if (full) {
    int v = 0;
    for (int p = 0; p < 8; ++p)
      if (Field(w, p) == own) v += (p == 0 || p == 7) ? 1 : 2;
    return v;
  }
  int b = 0, c = 0;
  while (b < 8 && Field(w, b) == own) ++b;
  while (c < 8 && Field(w, 7 - c) == own) ++c;
  return (b > 0 ? 2 * b - 1 : 0) + (c > 0 ? 2 * c - 1 : 0);
}

int RunLength(int w, int s) {
  const int own = s + 1;
  int b = 0, c = 0;
  while (b < 8 && Field(w, b) == own) ++b;
  while (c < 8 && Field(w, 7 - c) == own) ++c;
  return b + c;
}

}  // namespace

void InitLineCodeTables() {
  for (int s = 0; s < 2; ++s) {
    // v holds the fields above the tested position: field 0 is its neighbour.
    for (int v = 0; v < 16384; ++v) lzehrat_V[v][s] = static_cast<uint8_t>(Captures(v, 0, 1, s));

    // i holds the fields below a disc at position a = number of base-4 digits
    // of i; the marker bit 1 << 2a tells the lookup where the disc stands.
    for (int i = 0; i < 16384; ++i) {
      int a = 0;
      while (a < 8 && (i >> (2 * a)) != 0) ++a;
      const int flag = a > 0 ? Captures(i, a - 1, -1, s) : 0;
      lzehrat_Z[(1 << (2 * a)) + i][s] = static_cast<uint8_t>(flag);
    }

    for (int w = 0; w < 65536; ++w) {
      EdgeStableDiscs[w][s] = static_cast<uint8_t>(StableDiscs(w, s));
      EdgeRunLength[w][s] = static_cast<uint8_t>(RunLength(w, s));
    }
  }

  for (int p = 0; p < 256; ++p) {
    for (int q = 0; q < 256; ++q) {
      if (p & q) continue;
      int w = 0;
      for (int n = 0; n < 8; ++n) {
        if (p & (1 << n)) w |= 1 << (2 * n);
        if (q & (1 << n)) w |= 2 << (2 * n);
      }
      EdgeStability[p][q] = EdgeStableDiscs[w][0];
    }
  }
}
