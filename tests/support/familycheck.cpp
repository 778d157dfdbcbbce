/*
 * Compares the engine's fast flip, move-mask, parity and row-table routines with slow answers
 * worked out square by square. A check gets its wanted value from RefBoard or from the small walks
 * here, calls the engine on the same sets, split into 32-bit halves where needed, and returns a
 * text at the first difference. CheckFlipMembers also overwrites the engine's g_flips, so a caller
 * cannot keep a result there across it.
 */
#include "tests/support/familycheck.h"

#include <cinttypes>
#include <cstdio>

#include "engine/bitboard.h"
#include "engine/board.h"
#include "engine/flips.h"
#include "engine/parity.h"
#include "engine/rowtables.h"

namespace {

// Results are printed in decimal and in hex, so that counts and whole square sets share one
// format. Checks of the whole board pass square -1.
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

// Inverts PoleToSquare by linear search; poles count from 1, so 0 means that no pole has this
// square.
int PoleOf(int square) {
  for (int p = 1; p <= 64; ++p)
    if (PoleToSquare[p - 1] == square) return p;
  return 0;
}

struct PoleOfSquare {
  int pole[64];
  PoleOfSquare() {
    for (int s = 0; s < 64; ++s) pole[s] = PoleOf(s);
  }
};
const PoleOfSquare kPoles;

}  // namespace

// Up to 70 percent of the squares stay empty and the mover gets 5 to 95 percent of the rest: empty
// 0.35 and mine 0.5 give some 21 discs a side. The second draw happens only for occupied squares,
// so the number of draws varies.
SetPair RandomSetPair(std::mt19937_64& rng) {
  std::uniform_real_distribution<double> u(0, 1);
  const double empty = u(rng) * 0.7, mine = 0.05 + 0.9 * u(rng);
  SetPair s{0, 0};
  for (int b = 0; b < 64; ++b) {
    const double r = u(rng);
    if (r < empty) continue;
    if (u(rng) < mine)
      s.my |= uint64_t{1} << b;
    else
      s.opp |= uint64_t{1} << b;
  }
  return s;
}

// side keeps its default 0, which makes code 1 the side to move; the Play and Moves calls below
// rely on that.
RefBoard BoardOfSets(uint64_t my, uint64_t opp) {
  RefBoard b;
  for (int s = 0; s < 64; ++s) b.cell[s >> 3][s & 7] = (my >> s) & 1 ? 1 : (opp >> s) & 1 ? 2 : 0;
  return b;
}

uint64_t RefTurned(uint64_t my, uint64_t opp, int square) {
  RefBoard b = BoardOfSets(my, opp);
  b.Play(square >> 3, square & 7);
  // Black now holds the old discs, the new one and the turned ones; removing the first two leaves
  // the turned discs.
  return b.Bits(1) & ~my & ~(uint64_t{1} << square);
}

uint64_t RefLegalMoves(uint64_t my, uint64_t opp) {
  const RefBoard b = BoardOfSets(my, opp);
  uint64_t legal = 0;
  for (const auto& [xm, ym] : b.Moves()) legal |= uint64_t{1} << (8 * xm + ym);
  return legal;
}

// Neighbours off the board do not count: square 0 looks only at 1, 8 and 9, so bits with just 9
// missing gives 1.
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

// With mover 0x08, opponent 0x06 and position 0, the run covers 1 and 2, ends on the mover's disc
// at 3 and gives 0x06. Positions 0 and 7 can only close a run, as nothing beyond them could
// enclose a disc there.
int RefRowFlips(int mover, int opponent, int position) {
  int flips = 0;
  for (int d = -1; d <= 1; d += 2) {
    int run = 0, p = position + d;
    for (; p >= 1 && p <= 6 && ((opponent >> p) & 1); p += d) run |= 1 << p;
    if (run && p >= 0 && p <= 7 && ((mover >> p) & 1)) flips |= run;
  }
  return flips;
}

bool BitDepositInstructions() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
}

std::string CheckFlipMembers(uint64_t my0, uint64_t opp0) {
  const RefBoard whole = BoardOfSets(my0, opp0);
  for (int square = 0; square < 64; ++square) {
    const uint64_t bit = uint64_t{1} << square;
    // Emptying the square in both sets lets one position exercise the members of all 64 squares,
    // whatever stood there.
    const uint64_t my = my0 & ~bit, opp = opp0 & ~bit;
    RefBoard b = whole;
    b.cell[square >> 3][square & 7] = 0;
    const int wantCount = b.Play(square >> 3, square & 7);
    const uint64_t wantAfter = b.Bits(1);
    const int pole = kPoles.pole[square];
    // Junk goes in first so that a member which leaves g_flips unwritten cannot pass on the
    // previous square's result; the set is compared even when the count is 0.
    g_flips = SquareSet{0xdeadbeef, 0xdeadbeef};
    const int count = TestFlips_bitboard_Pole[pole](RefBoard::High(my), RefBoard::Low(my),
                                                    RefBoard::High(opp), RefBoard::Low(opp));
    if (count != wantCount) return Describe("TestFlips count", square, my, opp, count, wantCount);
    const uint64_t after = JoinWords(g_flips.high, g_flips.low);
    if (after != wantAfter)
      return Describe("TestFlips g_flips", square, my, opp, static_cast<long long>(after),
                      static_cast<long long>(wantAfter));
    // The bit-deposit members, where the processor has the instructions.
    if (BitDepositInstructions()) {
      const MoveFlipsResult r = MoveFlipsBmi2_Pole[pole](my, opp);
      if (r.count != wantCount)
        return Describe("MoveFlipsBmi2 count", square, my, opp, r.count, wantCount);
      if (r.after != wantAfter)
        return Describe("MoveFlipsBmi2 after", square, my, opp, static_cast<long long>(r.after),
                        static_cast<long long>(wantAfter));
    }

    // The last empty square: the opponent holds everything else.
    const uint64_t rest = ~my & ~bit;
    RefBoard last = BoardOfSets(my, rest);
    const int wantLast = last.FlipCount(square >> 3, square & 7, 1);
    // These members take only the mover's words, since on a board with one empty square the
    // opponent's set follows from them.
    const int lastCount = LastEmptyFlipCount_Pole[pole](RefBoard::High(my), RefBoard::Low(my));
    if (lastCount != wantLast)
      return Describe("LastEmptyFlipCount", square, my, rest, lastCount, wantLast);
    if (BitDepositInstructions()) {
      const int n = LastEmptyFlipCountBmi2_Pole[pole](RefBoard::High(my), RefBoard::Low(my));
      if (n != wantLast) return Describe("LastEmptyFlipCountBmi2", square, my, rest, n, wantLast);
    }
    const int viaTest = TestFlips_bitboard_Pole[pole](RefBoard::High(my), RefBoard::Low(my),
                                                      RefBoard::High(rest), RefBoard::Low(rest));
    if (viaTest != lastCount)
      return Describe("LastEmptyFlipCount against TestFlips", square, my, rest, lastCount, viaTest);
  }
  return "";
}

std::string CheckMoveMasks(uint64_t my, uint64_t opp) {
  const uint64_t want = RefLegalMoves(my, opp);
  const uint32_t mh = RefBoard::High(my), ml = RefBoard::Low(my);
  const uint32_t oh = RefBoard::High(opp), ol = RefBoard::Low(opp);
  const SquareSet got = GetLegalMovesMask(mh, ml, oh, ol);
  const uint64_t legal = JoinWords(got.high, got.low);
  if (legal != want)
    return Describe("GetLegalMovesMask", -1, my, opp, static_cast<long long>(legal),
                    static_cast<long long>(want));
  // A corner move counts twice: five legal moves with one corner among them make 6, and the scaled
  // form must then be 768.
  int mobility = 0;
  for (int s = 0; s < 64; ++s)
    if ((want >> s) & 1) mobility += (s == 0 || s == 7 || s == 56 || s == 63) ? 2 : 1;
  const int count = CountMobility(mh, ml, oh, ol);
  if (count != mobility) return Describe("CountMobility", -1, my, opp, count, mobility);
  const int scaled = CountMobilityScaled(mh, ml, oh, ol);
  if (scaled != 128 * mobility)
    return Describe("CountMobilityScaled", -1, my, opp, scaled, 128 * mobility);
  return "";
}

std::string CheckParityMembers(uint64_t bits) {
  for (int p = 1; p <= 64; ++p) {
    const int square = PoleToSquare[p - 1];
    // Unlike the flip members, these take the low word before the high one.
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
        // The last index drops the opponent's end bits, which never join a run: 0x06 and 0x87 both
        // read entry 3.
        const int got = moves[k][mover][(opponent >> 1) & 63];
        if (got != want) {
          std::snprintf(text, sizeof text, "flipZV%d[0x%02x][0x%02x]: got 0x%02x, want 0x%02x",
                        k + 1, mover, (opponent >> 1) & 63, got, want);
          return text;
        }
      }
    // A full row: the mover holds every square but the opponent's and the move's.
    for (int opponent = 0; opponent < 256; ++opponent) {
      // The mover also gets the bit of position k, which the walk never reads. Opponent 0x0E at k
      // = 0 gives mover 0xF1, mask 0x0E and count 3.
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
