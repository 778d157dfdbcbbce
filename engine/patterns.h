// Patterns: fixed groups of squares that the evaluation reads as base-3
// numbers. Every placement of a pattern on the board (an instance) turns the
// codes of its squares (0 empty, 1 Black, 2 White) into an index, the first
// square being the least significant digit. The instance table below is the
// one definition of every instance's squares; the index builders and the
// tests are checked against it.
#pragma once

#include <cstdint>

#include "engine/board.h"

enum PatternId : int {
  kRC1,
  kRC2,
  kRC3,
  kRC4,
  k3x3,
  k2x5,
  kU8,
  kU7,
  kU6,
  kU5,
  kU4,
  kEdge8,
  kRC1Mirror,
  k3x3Mirror,
  kPatternCount
};

struct PatternInfo {
  const char* name;
  int squares;
  int instances;
};

inline constexpr PatternInfo kPatterns[kPatternCount] = {
    {"RC1", 10, 4}, {"RC2", 8, 4},   {"RC3", 8, 4},        {"RC4", 8, 4},       {"3x3", 9, 4},
    {"2x5", 10, 8}, {"U8", 8, 2},    {"U7", 7, 4},         {"U6", 6, 4},        {"U5", 5, 4},
    {"U4", 4, 4},   {"Edge8", 8, 4}, {"RC1Mirror", 10, 4}, {"3x3Mirror", 9, 4},
};

// Position of a pattern's first instance in PatternIndices.
constexpr int PatternFirst(int pattern) {
  int first = 0;
  for (int p = 0; p < pattern; ++p) first += kPatterns[p].instances;
  return first;
}

constexpr int kBaseInstances = PatternFirst(kEdge8);  // read by every evaluation
constexpr int kAllInstances = PatternFirst(kPatternCount);
static_assert(kBaseInstances == 46 && kAllInstances == 58);

constexpr int Power3(int n) { return n == 0 ? 1 : 3 * Power3(n - 1); }

struct PatternInstance {
  int pattern;
  int size;
  int square[10];  // square numbers 8 * (x - 1) + (y - 1), digit 0 first
};

// Squares in the user's notation ("A8 B7 ..."): letter 'A' + x - 1, digit
// '9' - y.
constexpr PatternInstance MakePatternInstance(int pattern, const char* text) {
  PatternInstance instance{pattern, 0, {}};
  for (int i = 0; text[i] != 0; ++i) {
    if (text[i] == ' ') continue;
    const int letter = text[i] - 'A';
    const int row = '8' - text[i + 1];
    instance.square[instance.size++] = 8 * letter + row;
    ++i;
  }
  return instance;
}

// Every instance, in the order of PatternIndices.
inline constexpr PatternInstance kPatternInstances[kAllInstances] = {
    MakePatternInstance(kRC1, "A8 A7 A6 A5 A4 A3 A2 A1 B7 B2"),
    MakePatternInstance(kRC1, "H8 H7 H6 H5 H4 H3 H2 H1 G7 G2"),
    MakePatternInstance(kRC1, "A8 B8 C8 D8 E8 F8 G8 H8 B7 G7"),
    MakePatternInstance(kRC1, "A1 B1 C1 D1 E1 F1 G1 H1 B2 G2"),
    MakePatternInstance(kRC2, "B8 B7 B6 B5 B4 B3 B2 B1"),
    MakePatternInstance(kRC2, "G8 G7 G6 G5 G4 G3 G2 G1"),
    MakePatternInstance(kRC2, "A7 B7 C7 D7 E7 F7 G7 H7"),
    MakePatternInstance(kRC2, "A2 B2 C2 D2 E2 F2 G2 H2"),
    MakePatternInstance(kRC3, "C8 C7 C6 C5 C4 C3 C2 C1"),
    MakePatternInstance(kRC3, "F8 F7 F6 F5 F4 F3 F2 F1"),
    MakePatternInstance(kRC3, "A6 B6 C6 D6 E6 F6 G6 H6"),
    MakePatternInstance(kRC3, "A3 B3 C3 D3 E3 F3 G3 H3"),
    MakePatternInstance(kRC4, "D8 D7 D6 D5 D4 D3 D2 D1"),
    MakePatternInstance(kRC4, "E8 E7 E6 E5 E4 E3 E2 E1"),
    MakePatternInstance(kRC4, "A5 B5 C5 D5 E5 F5 G5 H5"),
    MakePatternInstance(kRC4, "A4 B4 C4 D4 E4 F4 G4 H4"),
    MakePatternInstance(k3x3, "A8 A7 A6 B8 B7 B6 C8 C7 C6"),
    MakePatternInstance(k3x3, "H8 H7 H6 G8 G7 G6 F8 F7 F6"),
    MakePatternInstance(k3x3, "A1 A2 A3 B1 B2 B3 C1 C2 C3"),
    MakePatternInstance(k3x3, "H1 H2 H3 G1 G2 G3 F1 F2 F3"),
    MakePatternInstance(k2x5, "A8 A7 A6 A5 A4 B8 B7 B6 B5 B4"),
    MakePatternInstance(k2x5, "H8 H7 H6 H5 H4 G8 G7 G6 G5 G4"),
    MakePatternInstance(k2x5, "A1 A2 A3 A4 A5 B1 B2 B3 B4 B5"),
    MakePatternInstance(k2x5, "H1 H2 H3 H4 H5 G1 G2 G3 G4 G5"),
    MakePatternInstance(k2x5, "A8 B8 C8 D8 E8 A7 B7 C7 D7 E7"),
    MakePatternInstance(k2x5, "A1 B1 C1 D1 E1 A2 B2 C2 D2 E2"),
    MakePatternInstance(k2x5, "H8 G8 F8 E8 D8 H7 G7 F7 E7 D7"),
    MakePatternInstance(k2x5, "H1 G1 F1 E1 D1 H2 G2 F2 E2 D2"),
    MakePatternInstance(kU8, "A8 B7 C6 D5 E4 F3 G2 H1"),
    MakePatternInstance(kU8, "A1 B2 C3 D4 E5 F6 G7 H8"),
    MakePatternInstance(kU7, "B8 C7 D6 E5 F4 G3 H2"),
    MakePatternInstance(kU7, "A7 B6 C5 D4 E3 F2 G1"),
    MakePatternInstance(kU7, "B1 C2 D3 E4 F5 G6 H7"),
    MakePatternInstance(kU7, "A2 B3 C4 D5 E6 F7 G8"),
    MakePatternInstance(kU6, "C8 D7 E6 F5 G4 H3"),
    MakePatternInstance(kU6, "A6 B5 C4 D3 E2 F1"),
    MakePatternInstance(kU6, "C1 D2 E3 F4 G5 H6"),
    MakePatternInstance(kU6, "A3 B4 C5 D6 E7 F8"),
    MakePatternInstance(kU5, "D8 E7 F6 G5 H4"),
    MakePatternInstance(kU5, "A5 B4 C3 D2 E1"),
    MakePatternInstance(kU5, "D1 E2 F3 G4 H5"),
    MakePatternInstance(kU5, "A4 B5 C6 D7 E8"),
    MakePatternInstance(kU4, "E8 F7 G6 H5"),
    MakePatternInstance(kU4, "A4 B3 C2 D1"),
    MakePatternInstance(kU4, "E1 F2 G3 H4"),
    MakePatternInstance(kU4, "A5 B6 C7 D8"),
    MakePatternInstance(kEdge8, "A8 A7 A6 A5 A4 A3 A2 A1"),
    MakePatternInstance(kEdge8, "H8 H7 H6 H5 H4 H3 H2 H1"),
    MakePatternInstance(kEdge8, "A8 B8 C8 D8 E8 F8 G8 H8"),
    MakePatternInstance(kEdge8, "A1 B1 C1 D1 E1 F1 G1 H1"),
    MakePatternInstance(kRC1Mirror, "A1 A2 A3 A4 A5 A6 A7 A8 B2 B7"),
    MakePatternInstance(kRC1Mirror, "H1 H2 H3 H4 H5 H6 H7 H8 G2 G7"),
    MakePatternInstance(kRC1Mirror, "H8 G8 F8 E8 D8 C8 B8 A8 G7 B7"),
    MakePatternInstance(kRC1Mirror, "H1 G1 F1 E1 D1 C1 B1 A1 G2 B2"),
    MakePatternInstance(k3x3Mirror, "A8 B8 C8 A7 B7 C7 A6 B6 C6"),
    MakePatternInstance(k3x3Mirror, "H8 G8 F8 H7 G7 F7 H6 G6 F6"),
    MakePatternInstance(k3x3Mirror, "A1 B1 C1 A2 B2 C2 A3 B3 C3"),
    MakePatternInstance(k3x3Mirror, "H1 G1 F1 H2 G2 F2 H3 G3 F3"),
};

constexpr bool InstanceTableConsistent() {
  for (int p = 0; p < kPatternCount; ++p)
    for (int i = 0; i < kPatterns[p].instances; ++i) {
      const PatternInstance& instance = kPatternInstances[PatternFirst(p) + i];
      if (instance.pattern != p || instance.size != kPatterns[p].squares) return false;
      for (int k = 0; k < instance.size; ++k)
        if (instance.square[k] < 0 || instance.square[k] > 63) return false;
    }
  return true;
}
static_assert(InstanceTableConsistent());

// The current index of every instance, in table order; scratch for the
// position of the most recent builder call.
extern int PatternIndices[kAllInstances];

// Entry i: i's base-3 digits 0-9 with 1 and 2 exchanged (digit 10 dropped),
// so that ColourSwapIndex[index] reads an instance with the colours swapped.
constexpr int kColourSwapEntries = Power3(11);
extern int ColourSwapIndex[kColourSwapEntries];
void BuildColourSwapIndex();

// The 46 base instances from the four line-word arrays; the search's builder.
void ComputePatternIndices();

// Base-3 digits of the four 2-bit fields of one byte of a line word, for the
// builders that read whole lines: [colours][byte], colours 0 as on the board,
// 1 with Black and White exchanged. `natural` reads field 0 as digit 0,
// `reversed` field 3 as digit 0 (a line read from its far end).
struct LineDigitTables {
  uint8_t natural[2][256];
  uint8_t reversed[2][256];

  constexpr LineDigitTables() : natural(), reversed() {
    for (int swap = 0; swap < 2; ++swap)
      for (int v = 0; v < 256; ++v) {
        int n = 0, r = 0;
        for (int k = 3; k >= 0; --k) {
          int c = (v >> (2 * k)) & 3;
          if (swap && (c == 1 || c == 2)) c = 3 - c;
          n = 3 * n + c;
          int d = (v >> (2 * (3 - k))) & 3;
          if (swap && (d == 1 || d == 2)) d = 3 - d;
          r = 3 * r + d;
        }
        natural[swap][v] = static_cast<uint8_t>(n);
        reversed[swap][v] = static_cast<uint8_t>(r);
      }
  }
};
inline constexpr LineDigitTables kLineDigits;

// LineIndexTable as 16-bit values for each reading: [0][w] as on the board,
// [1][w] with Black and White exchanged (0 for words holding the value 3).
// LineIndexReversed the same with the fields read from position 7 down (field
// 7 the lowest digit), for lines read from their far end. Built with
// ColourSwapIndex.
extern uint16_t LineIndexByColours[2][65536];
extern uint16_t LineIndexReversed[2][65536];

// The 46 base instances of the position on the line words, in the order of
// PatternIndices: visit(i, index) for instance i = 0..45 in turn. With kSwap
// the colours read exchanged (the indices of the side to move when White
// moves). Whole lines are one lookup in LineIndexByColours; line ends and
// the corner blocks are a few lookups in kLineDigits. Each index is handed on
// as soon as it is known, so a visitor that sums weights keeps few values
// alive.
template <bool kSwap, class Visit>
[[gnu::always_inline]] inline void VisitBaseIndices(Visit visit) {
  const uint8_t* const lo = kLineDigits.natural[kSwap];
  const uint8_t* const rev = kLineDigits.reversed[kSwap];
  const uint16_t* const whole = LineIndexByColours[kSwap];
  const uint16_t* const wholeReversed = LineIndexReversed[kSwap];
  // Positions 0..7 of a word, position 0 the lowest digit.
  auto line = [whole](int w) { return static_cast<int>(whole[w]); };
  // Positions 0..4 of a, then 0..4 of b: the first eight fields as one word.
  auto first5x2 = [lo, whole](int a, int b) {
    return whole[(a & 0x3ff) | ((b & 0x3f) << 10)] + 6561 * lo[(b >> 6) & 0xf];
  };
  // Positions 7 down to 3 of a, then of b: the first eight read in one word
  // from its far end.
  auto last5x2 = [rev, wholeReversed](int a, int b) {
    return wholeReversed[(a & 0xffc0) | ((b >> 10) & 0x3f)] + 6561 * rev[(b >> 2) & 0xf0];
  };
  // Positions 0..2, and 7 down to 5.
  auto first3 = [lo](int w) { return static_cast<int>(lo[w & 0x3f]); };
  auto last3 = [rev](int w) { return static_cast<int>(rev[(w >> 8) & 0xfc]); };
  // The field at a position as a digit.
  auto field = [lo](int w, int p) { return static_cast<int>(lo[(w >> (2 * p)) & 3]); };

  const int r1 = m_r[1], r2 = m_r[2], r3 = m_r[3], r4 = m_r[4];
  const int r5 = m_r[5], r6 = m_r[6], r7 = m_r[7], r8 = m_r[8];
  const int c0 = m_cols[0], c1 = m_cols[1], c2 = m_cols[2], c3 = m_cols[3];
  const int c4 = m_cols[4], c5 = m_cols[5], c6 = m_cols[6], c7 = m_cols[7];
  const int b7 = field(r2, 1), b2 = field(r2, 6), g7 = field(r7, 1), g2 = field(r7, 6);

  visit(0, line(r1) + 6561 * b7 + 19683 * b2);  // RC1
  visit(1, line(r8) + 6561 * g7 + 19683 * g2);
  visit(2, line(c0) + 6561 * b7 + 19683 * g7);
  visit(3, line(c7) + 6561 * b2 + 19683 * g2);
  visit(4, line(r2));  // RC2
  visit(5, line(r7));
  visit(6, line(c1));
  visit(7, line(c6));
  visit(8, line(r3));  // RC3
  visit(9, line(r6));
  visit(10, line(c2));
  visit(11, line(c5));
  visit(12, line(r4));  // RC4
  visit(13, line(r5));
  visit(14, line(c3));
  visit(15, line(c4));
  visit(16, first3(r1) + 27 * first3(r2) + 729 * first3(r3));  // 3x3
  visit(17, first3(r8) + 27 * first3(r7) + 729 * first3(r6));
  visit(18, last3(r1) + 27 * last3(r2) + 729 * last3(r3));
  visit(19, last3(r8) + 27 * last3(r7) + 729 * last3(r6));
  visit(20, first5x2(r1, r2));  // 2x5
  visit(21, first5x2(r8, r7));
  visit(22, last5x2(r1, r2));
  visit(23, last5x2(r8, r7));
  visit(24, first5x2(c0, c1));
  visit(25, first5x2(c7, c6));
  visit(26, last5x2(c0, c1));
  visit(27, last5x2(c7, c6));
  // The diagonal of n squares: [0] anti-diagonal 15 - n, [1] anti-diagonal
  // n - 1, [2] diagonal 15 - n, [3] diagonal n - 1; the fields above a short
  // diagonal's end are 0.
  visit(28, line(m_antiDiags[7]));  // U8
  visit(29, line(m_diags[7]));
  visit(30, line(m_antiDiags[8]));  // U7
  visit(31, line(m_antiDiags[6]));
  visit(32, line(m_diags[8]));
  visit(33, line(m_diags[6]));
  visit(34, line(m_antiDiags[9]));  // U6
  visit(35, line(m_antiDiags[5]));
  visit(36, line(m_diags[9]));
  visit(37, line(m_diags[5]));
  visit(38, line(m_antiDiags[10]));  // U5
  visit(39, line(m_antiDiags[4]));
  visit(40, line(m_diags[10]));
  visit(41, line(m_diags[4]));
  visit(42, lo[m_antiDiags[11] & 0xff]);  // U4
  visit(43, lo[m_antiDiags[3] & 0xff]);
  visit(44, lo[m_diags[11] & 0xff]);
  visit(45, lo[m_diags[3] & 0xff]);
}
// All 58 instances from m_r alone.
void ComputeAllPatternIndices();

// The base instances' indices as texts ('-', 'X', 'O', digit 0 first).
extern char PatternTexts[kBaseInstances][11];
void MakePatternTexts();
// Writes `length` characters of `index` and a NUL into `buffer`.
void PatternIndexToText(int index, char* buffer, int length);
