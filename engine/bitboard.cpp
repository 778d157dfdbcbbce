// Bitboard primitives, the line words turned into bitboards, and the final
// score of a finished game.
#include "engine/bitboard.h"

#include "engine/keptposition.h"
#include "engine/logika.h"

namespace {

// The four corners: squares 0, 7, 56 and 63.
constexpr uint64_t kCorners = 0x8100000000000081ULL;

}  // namespace

SquareSet GetLegalMovesMask(uint32_t mybits_high, uint32_t mybits_low, uint32_t oppbits_high,
                            uint32_t oppbits_low) {
  const uint64_t moves =
      LegalMoveSet(JoinWords(mybits_high, mybits_low), JoinWords(oppbits_high, oppbits_low));
  return SquareSet{static_cast<uint32_t>(moves >> 32), static_cast<uint32_t>(moves)};
}

int CountMobility(uint32_t mybits_high, uint32_t mybits_low, uint32_t oppbits_high,
                  uint32_t oppbits_low) {
  const SquareSet moves = GetLegalMovesMask(mybits_high, mybits_low, oppbits_high, oppbits_low);
  const uint64_t m = JoinWords(moves.high, moves.low);
  return PopCount64(m) + PopCount64(m & kCorners);
}

int CountMobilityScaled(uint32_t mybits_high, uint32_t mybits_low, uint32_t oppbits_high,
                        uint32_t oppbits_low) {
  const SquareSet moves = GetLegalMovesMask(mybits_high, mybits_low, oppbits_high, oppbits_low);
  const uint64_t m = JoinWords(moves.high, moves.low);
  // Each 2-bit group first holds its own count (at most 2); adding a corner
  // of the group once more (at most 3) counts it twice within the one
  // population count. Corners 7 and 63 are the groups' high bits.
  uint64_t x = m - ((m >> 1) & 0x5555555555555555ULL) + (m & 0x0100000000000001ULL) +
               ((m >> 1) & 0x4000000000000040ULL);
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
  return static_cast<int>((x * 0x0101010101010101ULL) >> 56) << 7;
}

void CLogika::BoardToBitboards(SquareSet* black, SquareSet* white) {
  uint64_t b, w;
  PositionBitboards(&b, &w);
  *black = SquareSet{static_cast<uint32_t>(b >> 32), static_cast<uint32_t>(b)};
  *white = SquareSet{static_cast<uint32_t>(w >> 32), static_cast<uint32_t>(w)};
}

void CLogika::BoardToMoverBitboards(SquareSet* mover, SquareSet* other) {
  if (m_naradeB == 1)
    BoardToBitboards(other, mover);
  else
    BoardToBitboards(mover, other);
}

int CLogika::TestBoardToBitboards(int, int) {
  SquareSet black, white;
  BoardToBitboards(&black, &white);
  return 0;
}

int CLogika::OcenPoziciKonc() {
  const int white = m_pocetB, empties = m_cislotahu, black = 64 - empties - white;
  const int d = m_naradeB == 1 ? white - black : black - white;
  if (d > 0) return d + empties;
  if (d < 0) return d - empties;
  return 0;
}
