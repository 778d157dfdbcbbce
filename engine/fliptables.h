// Constant tables of the flip-function families, computed by the compiler. A
// line through the played square is gathered into one byte, bit p for its
// position p; `position` is the played square's place in that byte.
#pragma once

#include <cstdint>

struct FlipLineTables {
  // outflank[position][opponent byte]: on each side of the position, the first
  // place after a run of at least one opponent disc (a candidate closing disc).
  uint8_t outflank[8][256];
  // flipped[position][closing discs]: the places strictly between the
  // position and each closing disc.
  uint8_t flipped[8][256];
  // count[position][closing discs]: the number of those places.
  uint8_t count[8][256];
  // lastCount[position][mover byte]: the places turned on a line on which
  // every place but the position and the mover's holds the opponent (places
  // beyond the line's ends count as the opponent's: a run reaching them has
  // no closing disc either way).
  uint8_t lastCount[8][256];

  constexpr FlipLineTables() : outflank(), flipped(), count(), lastCount() {
    for (int position = 0; position < 8; ++position) {
      for (int v = 0; v < 256; ++v) {
        int out = 0, turned = 0;
        for (int step = -1; step <= 1; step += 2) {
          int p = position + step;
          while (p >= 0 && p < 8 && ((v >> p) & 1)) p += step;
          if (p != position + step && p >= 0 && p < 8) out |= 1 << p;
          // For the flipped table v is the set of closing discs: the nearest
          // one on this side bounds the run.
          for (int q = position + step; q >= 0 && q < 8; q += step) {
            if ((v >> q) & 1) {
              for (int t = position + step; t != q; t += step) turned |= 1 << t;
              break;
            }
          }
        }
        outflank[position][v] = static_cast<uint8_t>(out);
        flipped[position][v] = static_cast<uint8_t>(turned);
        int n = 0;
        for (int t = turned; t; t &= t - 1) ++n;
        count[position][v] = static_cast<uint8_t>(n);
      }
    }
    for (int position = 0; position < 8; ++position)
      for (int mine = 0; mine < 256; ++mine) {
        const int opp = ~mine & 255 & ~(1 << position);
        lastCount[position][mine] = count[position][outflank[position][opp] & mine];
      }
  }
};

inline constexpr FlipLineTables kFlipLines;

// The mover's closing discs on a line, from the line's opponent and mover
// bytes.
inline uint32_t Closers(int position, uint32_t opp, uint32_t my) {
  return kFlipLines.outflank[position][opp] & my;
}

// Gathering a line into a byte and spreading a byte back onto the line.
// Squares 8i + c of column c: bit i of the byte (the partial products of the
// multiplication fall on distinct bits, so nothing carries).
inline uint32_t ColumnByte(uint64_t x, int column) {
  return static_cast<uint32_t>((((x >> column) & 0x0101010101010101ULL) * 0x0102040810204080ULL) >>
                               56);
}
// Back onto column 0: only bits 1..6 are ever spread (the ends of a line never
// turn), and those never meet in the multiplication.
inline uint64_t ColumnBits(uint32_t byte) {
  return (byte * 0x0002040810204081ULL) & 0x0101010101010101ULL;
}
// A diagonal holds one square per column: the OR of its bytes, by column.
inline uint32_t DiagonalByte(uint64_t x, uint64_t diagonal) {
  return static_cast<uint32_t>(((x & diagonal) * 0x0101010101010101ULL) >> 56);
}
inline uint64_t DiagonalBits(uint32_t byte, uint64_t diagonal) {
  return (byte * 0x0101010101010101ULL) & diagonal;
}
