// The process-wide position and the square order.
#include "engine/board.h"

int m_r[10];
int m_cols[10];
int m_diags[17];
int m_antiDiags[17];

int m_naradeB;
int m_cislotahu;
int m_pocetB;

int m_prazdnedalsi[65];
int m_emptyPrev[65];

// clang-format off
const int PoleToSquare[64] = {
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

int m_poleRow[65];
int m_poleCol[65];

SquareSet m_bb0;
SquareSet m_bb1;

void PutDiscOnLines(int xm, int ym, int side) { OrSquare(xm, ym, 1 << side); }

void RemoveFromEmptyList(int xm, int ym) {
  for (int p = m_prazdnedalsi[0]; p != 0; p = m_prazdnedalsi[p]) {
    if (m_poleRow[p] == xm && m_poleCol[p] == ym) {
      m_prazdnedalsi[m_emptyPrev[p]] = m_prazdnedalsi[p];
      m_emptyPrev[m_prazdnedalsi[p]] = m_emptyPrev[p];
      return;
    }
  }
}

void ClearLineWords() {
  for (int i = 0; i < 10; ++i) m_r[i] = m_cols[i] = 0;
  for (int i = 0; i < 17; ++i) m_diags[i] = m_antiDiags[i] = 0;
}

void BuildEmptyList() {
  for (int k = 0; k <= 64; ++k) {
    m_emptyPrev[k] = k - 1;
    m_prazdnedalsi[k] = k + 1;
  }
  m_prazdnedalsi[64] = 0;
  m_emptyPrev[0] = 64;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (SquareCode(x - 1, y - 1) != 0) RemoveFromEmptyList(x - 1, y - 1);
}

int CountWhiteDiscs() {
  int n = 0;
  for (int x = 1; x <= 8; ++x)
    for (int y = 0; y < 8; ++y) n += (m_r[x] >> (2 * y + 1)) & 1;
  return n;
}

void InitPoleTables() {
  m_poleRow[0] = m_poleCol[0] = 0;
  for (int p = 1; p <= 64; ++p) {
    const int b = PoleToSquare[p - 1];
    m_poleRow[p] = b >> 3;
    m_poleCol[p] = b & 7;
  }
}

void SquareText(int x, int y, char out[3]) {
  out[0] = static_cast<char>('A' + x - 1);
  out[1] = static_cast<char>('9' - y);
  out[2] = 0;
}

void GeneratorSquareName(int b, char out[3]) {
  out[0] = static_cast<char>('a' + (b & 7));
  out[1] = static_cast<char>('1' + (b >> 3));
  out[2] = 0;
}

int ParseSquareText(const char* text, int* x, int* y) {
  int c = text[0];
  if (c >= 'a' && c <= 'h') c -= 32;
  if (c < 'A' || c > 'H' || text[1] < '1' || text[1] > '8') return 0;
  *x = c - 'A' + 1;
  *y = '9' - text[1];
  return 1;
}
