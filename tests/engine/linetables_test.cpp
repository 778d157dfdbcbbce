// Line tables against a plain walk over every configuration of 3 to 8 squares.
#include <gtest/gtest.h>

#include <string>

#include "engine/linetables.h"
#include "engine/logika.h"

namespace {

const CLineTables& Tables() { return theEngine.m_lineTables; }

// Slot 0 stands for empty squares, so only discs ever counts there; the checks read slots 1
// (Black) and 2 (White).
struct LineRef {
  int moves[3] = {0, 0, 0};  // by colour code
  int flanks[3] = {0, 0, 0};
  int frontier[3] = {0, 0, 0};
  int discs[3] = {0, 0, 0};
  int quiet[3] = {0, 0, 0};
  int full[3] = {0, 0, 0};
};

// Needs two passes: the quiet test looks up the opponent's captures on both neighbours of a disc,
// so the move masks must be complete before any disc is classified.
LineRef Reference(const int* v, int len) {
  LineRef r;
  for (int e = 0; e < len; ++e) {
    if (v[e] != 0) continue;
    for (int c = 1; c <= 2; ++c) {
      // Each direction is counted by itself, while the mask holds one bit per square. In X O - O
      // X, Black at 2 captures both ways: one bit in moves, but two flanks.
      for (int step : {-1, 1}) {
        int q = e + step, run = 0;
        while (q >= 0 && q < len && v[q] == 3 - c) q += step, ++run;
        if (run && q >= 0 && q < len && v[q] == c) {
          r.moves[c] |= 1 << e;
          r.flanks[c]++;
        }
      }
    }
  }
  bool anyEmpty = false;
  for (int k = 0; k < len; ++k) {
    r.discs[v[k]]++;
    anyEmpty = anyEmpty || v[k] == 0;
    // Discs on the two end squares are left out of frontier and quiet, which also keeps k - 1 and
    // k + 1 inside the line.
    if (v[k] && k > 0 && k < len - 1) {
      const int c = v[k];
      if (v[k - 1] == 0 || v[k + 1] == 0) r.frontier[c]++;
      // An empty neighbour is quiet when the opponent captures nothing along this line by moving
      // there. In O X - O, White can take the X from 2, so the X is frontier but not quiet.
      const bool quietLow = v[k - 1] == 0 && !(r.moves[3 - c] & (1 << (k - 1)));
      const bool quietHigh = v[k + 1] == 0 && !(r.moves[3 - c] & (1 << (k + 1)));
      if (quietLow || quietHigh) r.quiet[c]++;
    }
  }
  if (!anyEmpty) {
    r.full[1] = r.discs[1];
    r.full[2] = r.discs[2];
  }
  return r;
}

TEST(LineTables, EveryConfigurationMatchesAPlainWalk) {
  for (int len = 3; len <= 8; ++len) {
    int count = 1;
    for (int i = 0; i < len; ++i) count *= 3;
    for (int index = 0; index < count; ++index) {
      int v[8] = {}, word = 0;
      // Base-3 digits of index become squares, lowest digit at position 0, so code 3 never arises.
      // Index 5 gives v[0] = 2, v[1] = 1 and word 2 + (1 << 2) = 6.
      for (int p = 0, rest = index; p < len; ++p, rest /= 3) {
        v[p] = rest % 3;
        word |= v[p] << (2 * p);
      }
      const LineEntry& e = Tables().Entries(len)[word];
      const LineRef r = Reference(v, len);
      const std::string ctx = "len " + std::to_string(len) + " word " + std::to_string(word);
      ASSERT_EQ(e.blackMoves, r.moves[1]) << ctx;
      ASSERT_EQ(e.whiteMoves, r.moves[2]) << ctx;
      // Flanks and quiet are compared modulo 4 and discs modulo 8, so four quiet discs, as in - X
      // X - X X - -, read as 0.
      ASSERT_EQ(e.blackFlanks, r.flanks[1] & 3) << ctx;
      ASSERT_EQ(e.whiteFlanks, r.flanks[2] & 3) << ctx;
      ASSERT_LE(r.flanks[1], 3) << ctx;
      ASSERT_EQ(e.blackFrontier, r.frontier[1]) << ctx;
      ASSERT_EQ(e.whiteFrontier, r.frontier[2]) << ctx;
      ASSERT_EQ(e.blackDiscs, r.discs[1] & 7) << ctx;
      ASSERT_EQ(e.whiteDiscs, r.discs[2] & 7) << ctx;
      ASSERT_EQ(e.blackQuiet, r.quiet[1] & 3) << ctx;
      ASSERT_EQ(e.whiteQuiet, r.quiet[2] & 3) << ctx;
      ASSERT_EQ(e.blackFull, r.full[1]) << ctx;
      ASSERT_EQ(e.whiteFull, r.full[2]) << ctx;
      ASSERT_EQ(LineIndexTable[word], index) << ctx;  // shorter words index it directly
    }
  }
}

TEST(LineTables, IndexTableExamples) {
  EXPECT_EQ(LineIndexTable[0], 0);
  EXPECT_EQ(LineIndexTable[0x5555], 3280);
  EXPECT_EQ(LineIndexTable[0xAAAA], 6560);
  // A word with code 3 in any of these positions shares index 0 with the empty line, so index 0
  // alone doesn't prove a line empty.
  EXPECT_EQ(LineIndexTable[3], 0);
  EXPECT_EQ(LineIndexTable[0xC000], 0);
  EXPECT_EQ(LineIndexTable[0xFFFF], 0);
  EXPECT_EQ(Tables().m_indexToLine[3280], 0x5555);
  EXPECT_EQ(Tables().m_enumLastPos, 7);
  EXPECT_EQ(Tables().m_enumCode, 0xAAAA);
}

TEST(LineTables, WordsHoldingThreeStayEmpty) {
  const LineEntry& e = Tables().m_entries8[0x3];
  EXPECT_EQ(e.blackMoves | e.whiteMoves | e.blackDiscs | e.whiteDiscs, 0u);
}

struct EntryCase {
  int word;
  int blackMoves, whiteMoves, blackFlanks, whiteFlanks;
};

TEST(LineTables, EntryExamples) {
  const EntryCase cases[] = {
      {0x240, 1 << 5, 1 << 2, 1, 1},
      {0x189, 1 << 2, 1 << 5, 2, 1},
      {0x86, 0, 1 << 2, 0, 1},
      {0x1556, 0, 1 << 7, 0, 1},  // O X X X X X X - : only White captures at 7
  };
  for (const EntryCase& c : cases) {
    const LineEntry& e = Tables().m_entries8[c.word];
    EXPECT_EQ(e.blackMoves, static_cast<unsigned>(c.blackMoves)) << c.word;
    EXPECT_EQ(e.whiteMoves, static_cast<unsigned>(c.whiteMoves)) << c.word;
    EXPECT_EQ(e.blackFlanks, static_cast<unsigned>(c.blackFlanks)) << c.word;
    EXPECT_EQ(e.whiteFlanks, static_cast<unsigned>(c.whiteFlanks)) << c.word;
  }
  // The word reads - X - X - X - X: the discs at 1, 3 and 5 count, the one at end square 7
  // doesn't.
  EXPECT_EQ(Tables().m_entries8[0x4444].blackQuiet, 3u);
  EXPECT_EQ(Tables().m_entries8[0x4444].blackFrontier, 3u);
  EXPECT_EQ(Tables().m_entries8[0x86].whiteQuiet, 1u);
  EXPECT_EQ(Tables().m_entries8[0x86].blackQuiet, 0u);
  // Eight discs wrap to 0 in blackDiscs, and blackFull still gives 8.
  EXPECT_EQ(Tables().m_entries8[0x5555].blackFull, 8u);
  EXPECT_EQ(Tables().m_entries8[0x5555].blackDiscs, 0u);
  // X - O on three squares: the empty square touches both colours, but neither run has a disc
  // behind it to close a capture.
  EXPECT_EQ(Tables().m_entries3[0x21].blackMoves | Tables().m_entries3[0x21].whiteMoves, 0u);
}

}  // namespace
