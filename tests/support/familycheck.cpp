#include "tests/support/familycheck.h"

#include <cinttypes>
#include <cstdio>

#include "engine/board.h"
#include "engine/parity.h"
#include "engine/rowtables.h"

namespace {

std::string Describe(const char* what, int square, uint64_t my, uint64_t opp, long long got,
                     long long want) {
  char text[256];
  std::snprintf(text, sizeof text,
                "%s square %d my 0x%016" PRIx64 " opp 0x%016" PRIx64
                ": got %lld (0x%llx), want %lld (0x%llx)",
                what, square, my, opp, got, static_cast<unsigned long long>(got), want,
                static_cast<unsigned long long>(want));
  return text;
}

}  // namespace

int RefParity(uint64_t bits, int square) {
  const int row = square >> 3, col = square & 7;
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc) {
      const int r = row + dr, c = col + dc;
      if ((dr || dc) && r >= 0 && r < 8 && c >= 0 && c < 8 && !((bits >> (8 * r + c)) & 1))
        return 1;
    }
  return 0;
}

int RefRowFlips(int mover, int opponent, int position) {
  int flips = 0;
  for (int d = -1; d <= 1; d += 2) {
    int run = 0, p = position + d;
    for (; p >= 1 && p <= 6 && ((opponent >> p) & 1); p += d) run |= 1 << p;
    if (run && p >= 0 && p <= 7 && ((mover >> p) & 1)) flips |= run;
  }
  return flips;
}

std::string CheckParityMembers(uint64_t bits) {
  for (int p = 1; p <= 64; ++p) {
    const int square = PoleToSquare[p - 1];
    const int got = Parita_Pole[p](RefBoard::Low(bits), RefBoard::High(bits));
    const int want = RefParity(bits, square);
    if (got != want) return Describe("Parita", square, bits, 0, got, want);
  }
  return "";
}

std::string CheckRowTables() {
  unsigned char(*const moves[8])[64] = {flipZV1, flipZV2, flipZV3, flipZV4,
                                        flipZV5, flipZV6, flipZV7, flipZV8};
  const int* const counts[8] = {flipZV1p, flipZV2p, flipZV3p, flipZV4p,
                                flipZV5p, flipZV6p, flipZV7p, flipZV8p};
  const int* const masks[8] = {flipZV1f, flipZV2f, flipZV3f, flipZV4f,
                               flipZV5f, flipZV6f, flipZV7f, flipZV8f};
  char text[160];
  for (int k = 0; k < 8; ++k) {
    for (int mover = 0; mover < 256; ++mover)
      for (int opponent = 0; opponent < 256; ++opponent) {
        const int want = RefRowFlips(mover, opponent, k);
        const int got = moves[k][mover][(opponent >> 1) & 63];
        if (got != want) {
          std::snprintf(text, sizeof text, "flipZV%d[0x%02x][0x%02x]: got 0x%02x, want 0x%02x",
                        k + 1, mover, (opponent >> 1) & 63, got, want);
          return text;
        }
      }
    // A full row: the mover holds every square but the opponent's and the move's.
    for (int opponent = 0; opponent < 256; ++opponent) {
      const int want = RefRowFlips(~opponent & 255, opponent, k);
      const int wantCount = __builtin_popcount(want);
      if (counts[k][opponent] != wantCount || masks[k][opponent] != want) {
        std::snprintf(text, sizeof text,
                      "flipZV%dp/f[0x%02x]: got %d and 0x%02x, want %d and 0x%02x", k + 1, opponent,
                      counts[k][opponent], masks[k][opponent], wantCount, want);
        return text;
      }
    }
  }
  return "";
}
