// The process-wide position and the square order.
#include "engine/board.h"

// Defines the shared position and the helpers that clear, fill and index it. The pole tables must
// be filled before the empty list is built or edited, because unlinking finds a square by its
// pole's coordinates, and building also needs finished file words.
int m_r[10];
int m_cols[10];
int m_diags[17];
int m_antiDiags[17];

int m_naradeB;
int m_cislotahu;
int m_pocetB;

int m_prazdnedalsi[65];
int m_emptyPrev[65];

int m_poleRow[65];
int m_poleCol[65];

SquareSet m_bb0;
SquareSet m_bb1;

// Side 0 or 1 becomes field code 1 or 2; OR onto the other colour would leave 3.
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
  // Closes the ring through head 0, replacing the out-of-range links the loop left at both ends.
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

// Letter and digit swap roles against SquareText: square 19 is "d3" here but "C5" there.
void GeneratorSquareName(int b, char out[3]) {
  out[0] = static_cast<char>('a' + (b & 7));
  out[1] = static_cast<char>('1' + (b >> 3));
  out[2] = 0;
}

int ParseSquareText(const char* text, int* x, int* y) {
  int c = text[0];
  if (c >= 'a' && c <= 'h') c -= 32;
  // An empty text fails on its first character, so the second is not read.
  if (c < 'A' || c > 'H' || text[1] < '1' || text[1] > '8') return 0;
  *x = c - 'A' + 1;
  *y = '9' - text[1];
  return 1;
}
