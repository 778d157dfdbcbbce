// Line tables, filled by enumerating every configuration of 1 to 8 squares.
#include "engine/linetables.h"

#include <cstring>

// Answers questions about a single line by lookup, each square a 2-bit field: 0 empty, 1 Black, 2
// White. The constructor first maps line words to base-3 indices and back, then clears the entry
// tables and walks the codes of each length recursively. Enumerate keeps its current code and last
// position in members, and BuildEntry fills the entry for each finished code.
int LineIndexTable[65536];

namespace {

inline int Field(int code, int pos) { return (code >> (2 * pos)) & 3; }

// Move mask and capture count of colour c (1 Black, 2 White) along a line of
// positions 0..last.
void Captures(int code, int last, int c, int* moves, int* flanks) {
  const int o = 3 - c;
  *moves = 0;
  *flanks = 0;
  for (int e = 0; e <= last; ++e) {
    if (Field(code, e) != 0) continue;
    for (int step = -1; step <= 1; step += 2) {
      int p = e + step, run = 0;
      while (p >= 0 && p <= last && Field(code, p) == o) {
        p += step;
        ++run;
      }
      if (run > 0 && p >= 0 && p <= last && Field(code, p) == c) {
        *moves |= 1 << e;
        // A square capturing both ways sets one mask bit but counts twice here.
        ++*flanks;
      }
    }
  }
}

}  // namespace

CLineTables::CLineTables() {
  for (int w = 0; w < 65535; ++w) {
    int index = 0;
    bool valid = true;
    for (int p = 7; p >= 0; --p) {
      const int v = Field(w, p);
      valid = valid && v != 3;
      // Going from position 7 down leaves position 0 least significant: fields 1, 2 and then
      // empties are word 9 and give index 1 + 3 * 2 = 7.
      index = 3 * index + v;
    }
    if (!valid) continue;
    LineIndexTable[w] = index;
    m_indexToLine[index] = w;
  }
  // Codes with a field of 3 are never enumerated, so their entries keep these zeros.
  Clear();
  for (int lastPos = 0; lastPos <= 7; ++lastPos) {
    m_enumLastPos = lastPos;
    m_enumCode = 0;
    Enumerate(0);
  }
}

void CLineTables::Clear() {
  std::memset(m_entries8, 0, sizeof m_entries8);
  std::memset(m_entries7, 0, sizeof m_entries7);
  std::memset(m_entries6, 0, sizeof m_entries6);
  std::memset(m_entries5, 0, sizeof m_entries5);
  std::memset(m_entries4, 0, sizeof m_entries4);
  std::memset(m_entries3, 0, sizeof m_entries3);
}

const LineEntry* CLineTables::Entries(int length) const {
  switch (length) {
    case 3:
      return m_entries3;
    case 4:
      return m_entries4;
    case 5:
      return m_entries5;
    case 6:
      return m_entries6;
    case 7:
      return m_entries7;
    default:
      return m_entries8;
  }
}

void CLineTables::Enumerate(int depth) {
  for (int v = 0; v <= 2; ++v) {
    // The field is cleared first because it still holds the value of the previous pass.
    m_enumCode = (m_enumCode & ~(3 << (2 * depth))) | (v << (2 * depth));
    if (depth < m_enumLastPos) {
      Enumerate(depth + 1);
      continue;
    }
    const int length = m_enumLastPos + 1;
    // Lengths 1 and 2 have no table; Entries would return the 8-square one for them.
    if (length < 3) continue;
    LineEntry* entry = const_cast<LineEntry*>(Entries(length)) + m_enumCode;
    BuildEntry(m_enumCode, m_enumLastPos, entry);
    entry->blackFull = 0;
    entry->whiteFull = 0;
    int blacks = 0, whites = 0, empties = 0;
    for (int p = 0; p < length; ++p) {
      const int f = Field(m_enumCode, p);
      blacks += f == 1;
      whites += f == 2;
      empties += f == 0;
    }
    if (empties == 0) {
      entry->blackFull = blacks;
      entry->whiteFull = whites;
    }
  }
}

// Needs fields of 0 to 2 only, as they index three-element arrays; blackFull and whiteFull are
// left to Enumerate.
void CLineTables::BuildEntry(int code, int lastPos, LineEntry* entry) {
  int frontier[3] = {0, 0, 0}, discs[3] = {0, 0, 0};
  for (int k = 0; k <= lastPos; ++k) {
    const int f = Field(code, k);
    discs[f]++;
    // End squares never count as frontier, so the count is at most 6 and fits 3 bits.
    if (f != 0 && k >= 1 && k < lastPos && (Field(code, k - 1) == 0 || Field(code, k + 1) == 0))
      frontier[f]++;
  }
  entry->blackFrontier = frontier[1];
  entry->whiteFrontier = frontier[2];
  // Eight discs of one colour wrap to 0 here.
  entry->blackDiscs = discs[1] & 7;
  entry->whiteDiscs = discs[2] & 7;

  int moves[3], flanks[3];
  Captures(code, lastPos, 1, &moves[1], &flanks[1]);
  Captures(code, lastPos, 2, &moves[2], &flanks[2]);
  entry->blackMoves = moves[1];
  entry->blackFlanks = flanks[1] & 3;
  entry->whiteMoves = moves[2];
  entry->whiteFlanks = flanks[2] & 3;

  // A disc is quiet when an empty neighbour on the line is no capture square
  // of the opponent.
  int quiet[3] = {0, 0, 0};
  for (int k = 1; k < lastPos; ++k) {
    const int c = Field(code, k);
    if (c == 0 || c == 3) continue;
    const int oppMoves = moves[3 - c];
    // Needs both move masks finished. In empty, Black, White, the disc is not quiet, since White
    // captures at position 0; in empty, Black, empty it is.
    if ((Field(code, k - 1) == 0 && !(oppMoves & (1 << (k - 1)))) ||
        (Field(code, k + 1) == 0 && !(oppMoves & (1 << (k + 1)))))
      quiet[c]++;
  }
  entry->blackQuiet = quiet[1] & 3;
  entry->whiteQuiet = quiet[2] & 3;
}
