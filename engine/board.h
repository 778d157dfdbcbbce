// The position, held process-wide so that the engine, the per-square function
// families and the tools share one copy without passing it around.
//
// A square is (x, y), x = 1..8 the file (screen column from the left, letter
// 'A' + x - 1), y = 1..8 the position inside the file's line word plus one
// (screen row from the bottom, digit '9' - y). Its square number (bit) is
// b = 8 * (x - 1) + (y - 1). Every square field holds 2 bits: 0 empty,
// 1 Black ('X'), 2 White ('O').
//
// Four arrays of line words describe the same board: one word per file, rank,
// diagonal and anti-diagonal, two bits per square. Every change of a square
// updates its field in all four.
#pragma once

#include <cstdint>

// Two 32-bit words: `high` (squares 32..63) first in memory, then `low`.
struct SquareSet {
  uint32_t high;
  uint32_t low;
};

// Line words. m_r[x] for x = 1..8 (file x, square y at position y - 1);
// m_cols[y - 1] (rank, position x - 1); m_diags[(x-1)+(y-1)] at position
// min(x-1, 7-(y-1)); m_antiDiags[(x-1)-(y-1)+7] at position min(x-1, y-1).
// The extra words at both ends stay 0.
extern int m_r[10];
extern int m_cols[10];
extern int m_diags[17];
extern int m_antiDiags[17];

extern int m_naradeB;    // side to move: 1 White, 0 Black
extern int m_cislotahu;  // empty squares; 60 at the standard start
extern int m_pocetB;     // White's disc count

// The empty squares as a circular doubly linked list over poles, head 0, in
// ascending pole order. A removed pole keeps its own links for relinking.
extern int m_prazdnedalsi[65];
extern int m_emptyPrev[65];

// Pole p (1..64) is a square's place in the engine's move-ordering order:
// corners first, X-squares at 57..60, the centre at 61..64.
// clang-format off
inline constexpr int PoleToSquare[64] = {
    0,  7, 56, 63,                    // A8 A1 H8 H1
    18, 21, 42, 45,                   // C6 C3 F6 F3
    3,  4, 24, 31, 32, 39, 59, 60,    // A5 A4 D8 D1 E8 E1 H5 H4
    2,  5, 16, 23, 40, 47, 58, 61,    // A6 A3 C8 C1 F8 F1 H6 H3
    19, 20, 26, 29, 34, 37, 43, 44,   // C5 C4 D6 D3 E6 E3 F5 F4
    11, 12, 25, 30, 33, 38, 51, 52,   // B5 B4 D7 D2 E7 E2 G5 G4
    10, 13, 17, 22, 41, 46, 50, 53,   // B6 B3 C7 C2 F7 F2 G6 G3
    1,  6,  8, 15, 48, 55, 57, 62,    // A7 A2 B8 B1 G8 G1 H7 H2
    9, 14, 49, 54,                    // B7 B2 G7 G2
    27, 28, 35, 36,                   // D5 D4 E5 E4
};
// clang-format on
extern int m_poleRow[65];  // pole -> x - 1
extern int m_poleCol[65];  // pole -> y - 1

extern SquareSet m_bb0;  // Black's discs
extern SquareSet m_bb1;  // White's discs

// Position of square (xm, ym) = (x - 1, y - 1) inside each of its line words.
inline int DiagIndex(int xm, int ym) { return xm + ym; }
inline int AntiDiagIndex(int xm, int ym) { return xm - ym + 7; }
inline int DiagPos(int xm, int ym) { return xm < 7 - ym ? xm : 7 - ym; }
inline int AntiDiagPos(int xm, int ym) { return xm < ym ? xm : ym; }

// The 2-bit field of square (xm, ym), read from the file word.
inline int SquareCode(int xm, int ym) { return (m_r[xm + 1] >> (2 * ym)) & 3; }

// Where square b = 8 * xm + ym lies in the four arrays: the word's index and
// the field's shift, for the moves' per-disc updates.
struct SquareLines {
  uint8_t file, fileShift, rank, rankShift, diag, diagShift, anti, antiShift;
};
struct SquareLineTable {
  SquareLines at[64];
  constexpr SquareLineTable() : at() {
    for (int b = 0; b < 64; ++b) {
      const int xm = b >> 3, ym = b & 7;
      at[b] = {
          static_cast<uint8_t>(xm + 1),      static_cast<uint8_t>(2 * ym),
          static_cast<uint8_t>(ym),          static_cast<uint8_t>(2 * xm),
          static_cast<uint8_t>(xm + ym),     static_cast<uint8_t>(2 * (xm < 7 - ym ? xm : 7 - ym)),
          static_cast<uint8_t>(xm - ym + 7), static_cast<uint8_t>(2 * (xm < ym ? xm : ym))};
    }
  }
};
inline constexpr SquareLineTable kSquareLines;

// XOR a field value into square b of all four arrays.
inline void XorSquareBit(int b, int v) {
  const SquareLines& s = kSquareLines.at[b];
  m_r[s.file] ^= v << s.fileShift;
  m_cols[s.rank] ^= v << s.rankShift;
  m_diags[s.diag] ^= v << s.diagShift;
  m_antiDiags[s.anti] ^= v << s.antiShift;
}

// OR a field value into square b of all four arrays.
inline void OrSquareBit(int b, int v) {
  const SquareLines& s = kSquareLines.at[b];
  m_r[s.file] |= v << s.fileShift;
  m_cols[s.rank] |= v << s.rankShift;
  m_diags[s.diag] |= v << s.diagShift;
  m_antiDiags[s.anti] |= v << s.antiShift;
}

// XOR / OR / AND-NOT a field value into square (xm, ym) of all four arrays.
inline void XorSquare(int xm, int ym, int v) {
  m_r[xm + 1] ^= v << (2 * ym);
  m_cols[ym] ^= v << (2 * xm);
  m_diags[DiagIndex(xm, ym)] ^= v << (2 * DiagPos(xm, ym));
  m_antiDiags[AntiDiagIndex(xm, ym)] ^= v << (2 * AntiDiagPos(xm, ym));
}
inline void OrSquare(int xm, int ym, int v) {
  m_r[xm + 1] |= v << (2 * ym);
  m_cols[ym] |= v << (2 * xm);
  m_diags[DiagIndex(xm, ym)] |= v << (2 * DiagPos(xm, ym));
  m_antiDiags[AntiDiagIndex(xm, ym)] |= v << (2 * AntiDiagPos(xm, ym));
}
inline void ClearSquare(int xm, int ym) {
  m_r[xm + 1] &= ~(3 << (2 * ym));
  m_cols[ym] &= ~(3 << (2 * xm));
  m_diags[DiagIndex(xm, ym)] &= ~(3 << (2 * DiagPos(xm, ym)));
  m_antiDiags[AntiDiagIndex(xm, ym)] &= ~(3 << (2 * AntiDiagPos(xm, ym)));
}

// Puts a disc of `side` (0 Black, 1 White) on empty square (xm, ym) in all four
// arrays. Counts and the empty list are the caller's business.
void PutDiscOnLines(int xm, int ym, int side);

// Unlinks the square's pole from the empty list; nothing when it is not there.
void RemoveFromEmptyList(int xm, int ym);

// Clears the four line-word arrays.
void ClearLineWords();

// Rebuilds the empty list from m_r: every pole in ascending order, then the
// occupied squares unlinked.
void BuildEmptyList();

// Number of White fields in m_r[1..8].
int CountWhiteDiscs();

// Fills m_poleRow and m_poleCol (the engine's square-to-pole table is filled by
// CLogika::InitSquareOrder).
void InitPoleTables();

// Square texts. User-facing: letter 'A' + x - 1, digit '9' - y. Generator
// notation (per-square function names): letter 'a' + (b & 7), digit
// '1' + (b >> 3). `out` receives two characters and a NUL.
void SquareText(int x, int y, char out[3]);
void GeneratorSquareName(int b, char out[3]);

// Parses a user-facing square ("D3", "d3"); returns 0 when it is off the
// board, else fills x and y (1..8) and returns 1.
int ParseSquareText(const char* text, int* x, int* y);
