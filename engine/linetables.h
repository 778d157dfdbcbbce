// Per-configuration tables of single lines of 3 to 8 squares, indexed by the
// raw line word (so an L-square table has 4^L entries, 3^L of them real), and
// LineIndexTable, which turns a line word into its base-3 pattern index.
#pragma once

#include <cstdint>

// What one line alone tells: where each colour captures along it, and counts
// of discs, frontier discs and quiet discs. Only the move masks are read by
// the engine; the other fields are kept for their widths and wrap-around.
struct LineEntry {
  uint32_t whiteQuiet : 2;
  uint32_t blackQuiet : 2;
  uint32_t blackFlanks : 2;
  uint32_t whiteFlanks : 2;
  uint32_t blackMoves : 8;
  uint32_t whiteMoves : 8;
  uint32_t blackFull : 4;
  uint32_t whiteFull : 4;

  uint32_t unused0 : 8;
  uint32_t blackFrontier : 3;
  uint32_t whiteFrontier : 3;
  uint32_t blackDiscs : 3;
  uint32_t whiteDiscs : 3;
  uint32_t unused1 : 12;
};
static_assert(sizeof(LineEntry) == 8);

// Base-3 index of a line word, position 0 least significant; 0 for words
// holding the value 3.
extern int LineIndexTable[65536];

class CLineTables {
 public:
  CLineTables();
  virtual ~CLineTables() = default;

  void Clear();
  void Enumerate(int depth);
  void BuildEntry(int code, int lastPos, LineEntry* entry);

  // The entry table of a line of `length` squares (3..8).
  const LineEntry* Entries(int length) const;

  LineEntry m_entries8[65536];
  LineEntry m_entries7[16384];
  LineEntry m_entries6[4096];
  LineEntry m_entries5[1024];
  LineEntry m_entries4[256];
  LineEntry m_entries3[64];
  int m_indexToLine[6561];
  int m_enumLastPos;
  int m_enumCode;
};
