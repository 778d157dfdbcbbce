// Patterns: the instance table against the rules it follows, both index
// builders against the table on random positions, the colour-swap table and
// the index texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/logika.h"
#include "engine/patterns.h"
#include "tests/support/patternref.h"
#include "tests/support/refboard.h"

namespace {

// Files and ranks count from 1 here, with y running down the board, so A8 is (1, 1) and square 0,
// A1 is (1, 8) and square 7, and B8 is (2, 1) and square 8. Squares therefore run file by file,
// not rank by rank.
int Sq(int x, int y) { return 8 * (x - 1) + (y - 1); }

std::vector<int> Squares(int i) {
  const PatternInstance& in = kPatternInstances[i];
  return std::vector<int>(in.square, in.square + in.size);
}

// Turns a pattern and a position within that pattern into an index into kPatternInstances and
// PatternIndices. Nothing checks i against the pattern's number of instances, so a value too large
// would read the next pattern's entries.
int Instance(int pattern, int i) { return PatternFirst(pattern) + i; }

// The squares of a line word in position order, from the board model's
// placement rules.
std::vector<int> FileSquares(int x) {
  std::vector<int> s;
  for (int y = 1; y <= 8; ++y) s.push_back(Sq(x, y));
  return s;
}
// Unlike FileSquares, which takes 1 to 8, this takes the zero-based word number: rank 0 is y = 1,
// the line from A8 to H8. Callers holding a line number from 1 subtract one first.
std::vector<int> RankSquares(int rank) {  // m_cols[rank]
  std::vector<int> s;
  for (int x = 1; x <= 8; ++x) s.push_back(Sq(x, rank + 1));
  return s;
}
// Collects the squares whose line index equals `word`. The board is scanned file by file, which
// need not be the order of positions along the line, so the map keyed by position does the
// sorting. If two squares claimed one position, the later would replace the earlier and the list
// would come out short.
std::vector<int> DiagonalSquares(bool anti, int word) {
  std::map<int, int> byPosition;
  for (int xm = 0; xm < 8; ++xm)
    for (int ym = 0; ym < 8; ++ym) {
      if ((anti ? AntiDiagIndex(xm, ym) : DiagIndex(xm, ym)) != word) continue;
      byPosition[anti ? AntiDiagPos(xm, ym) : DiagPos(xm, ym)] = 8 * xm + ym;
    }
  std::vector<int> s;
  for (const auto& [position, square] : byPosition) s.push_back(square);
  return s;
}

// Corners in instance order A8, H8, A1, H1 as (x, y, inward dx, inward dy).
struct Corner {
  int x, y, dx, dy;
};
const Corner kCorners[4] = {{1, 1, 1, 1}, {8, 1, -1, 1}, {1, 8, 1, -1}, {8, 8, -1, -1}};

// Meaningful for corner squares only: it gives the diagonal neighbour towards the centre. Square 0
// (A8) gives 9 (B7), and square 63 (H1) gives 54 (G2).
int XSquareOf(int square) {
  const int x = square / 8 + 1, y = square % 8 + 1;
  return Sq(x == 1 ? 2 : 7, y == 1 ? 2 : 7);
}

TEST(PatternTable, LineInstancesReadTheirLineWordsFromPositionZero) {
  const std::vector<int> files[4] = {FileSquares(1), FileSquares(8), RankSquares(0),
                                     RankSquares(7)};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Squares(Instance(kEdge8, i)), files[i]) << i;
  const int lines[3][2] = {{2, 7}, {3, 6}, {4, 5}};
  for (int r = 0; r < 3; ++r) {
    // Relies on the three inner-line patterns having consecutive numbers from kRC2 on, in the
    // order of the rows of `lines`.
    const int pattern = kRC2 + r;
    EXPECT_EQ(Squares(Instance(pattern, 0)), FileSquares(lines[r][0]));
    EXPECT_EQ(Squares(Instance(pattern, 1)), FileSquares(lines[r][1]));
    EXPECT_EQ(Squares(Instance(pattern, 2)), RankSquares(lines[r][0] - 1));
    EXPECT_EQ(Squares(Instance(pattern, 3)), RankSquares(lines[r][1] - 1));
  }
  EXPECT_EQ(Squares(Instance(kU8, 0)), DiagonalSquares(true, 7));
  EXPECT_EQ(Squares(Instance(kU8, 1)), DiagonalSquares(false, 7));
  for (int n = 4; n <= 7; ++n) {
    // The short diagonals are numbered the other way round from their length: kU4 has the highest
    // number and n = 7 lands on kU4 - 3. The two lines of length n are the words 15 - n and n - 1,
    // on either side of the long diagonal at word 7; n = 7 gives words 8 and 6.
    const int pattern = kU4 - (n - 4);
    EXPECT_EQ(kPatterns[pattern].squares, n);
    EXPECT_EQ(Squares(Instance(pattern, 0)), DiagonalSquares(true, 15 - n)) << n;
    EXPECT_EQ(Squares(Instance(pattern, 1)), DiagonalSquares(true, n - 1)) << n;
    EXPECT_EQ(Squares(Instance(pattern, 2)), DiagonalSquares(false, 15 - n)) << n;
    EXPECT_EQ(Squares(Instance(pattern, 3)), DiagonalSquares(false, n - 1)) << n;
  }
}

TEST(PatternTable, EdgeAndMirrorInstancesFollowTheirRules) {
  for (int i = 0; i < 4; ++i) {
    const std::vector<int> rc1 = Squares(Instance(kRC1, i));
    // Positions 0 to 7 are the edge itself, and positions 8 and 9 are the squares diagonally
    // inside its first and last corner.
    const std::vector<int> edge(rc1.begin(), rc1.begin() + 8);
    EXPECT_EQ(edge, Squares(Instance(kEdge8, i)));
    EXPECT_EQ(rc1[8], XSquareOf(rc1[0]));
    EXPECT_EQ(rc1[9], XSquareOf(rc1[7]));
    // Reversing the edge also exchanges the two inner squares, because they follow the corners.
    // Instance 0 reads A8 to A1, then B7 and B2; its mirror reads A1 to A8, then B2 and B7.
    std::vector<int> mirror(edge.rbegin(), edge.rend());
    mirror.push_back(XSquareOf(mirror[0]));
    mirror.push_back(XSquareOf(mirror[7]));
    EXPECT_EQ(Squares(Instance(kRC1Mirror, i)), mirror) << i;
  }
}

TEST(PatternTable, BlockInstancesFollowTheirRules) {
  for (int i = 0; i < 4; ++i) {
    const Corner c = kCorners[i];
    // Both lists cover the same nine squares, with file and rank steps exchanged. A square a files
    // and b ranks in from the corner sits at position 3a + b in one and 3b + a in the other, so
    // the block's diagonal keeps its positions.
    std::vector<int> byColumn, byRow;
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) {
        byColumn.push_back(Sq(c.x + c.dx * a, c.y + c.dy * b));
        byRow.push_back(Sq(c.x + c.dx * b, c.y + c.dy * a));
      }
    EXPECT_EQ(Squares(Instance(k3x3, i)), byColumn) << i;
    EXPECT_EQ(Squares(Instance(k3x3Mirror, i)), byRow) << i;

    // Five squares along the corner's own file come first, then five along the next file inwards,
    // so the square diagonally inside the corner is at position 6.
    std::vector<int> alongFile;
    for (int file = 0; file < 2; ++file)
      for (int k = 0; k < 5; ++k) alongFile.push_back(Sq(c.x + c.dx * file, c.y + c.dy * k));
    EXPECT_EQ(Squares(Instance(k2x5, i)), alongFile) << i;
  }
  // Along the ranks the corners come as A8, A1, H8, H1.
  const int rankCorners[4] = {0, 2, 1, 3};
  for (int i = 0; i < 4; ++i) {
    const Corner c = kCorners[rankCorners[i]];
    std::vector<int> alongRank;
    for (int rank = 0; rank < 2; ++rank)
      for (int k = 0; k < 5; ++k) alongRank.push_back(Sq(c.x + c.dx * k, c.y + c.dy * rank));
    EXPECT_EQ(Squares(Instance(k2x5, 4 + i)), alongRank) << i;
  }
}

TEST(PatternTable, InstancesHoldDistinctSquaresAndSpellTheirNames) {
  for (int i = 0; i < kAllInstances; ++i) {
    // Sorting brings equal squares together, so adjacent_find reaches the end only if no square
    // repeats. A repeated square would count one disc in two digits of the index.
    std::vector<int> s = Squares(i);
    std::sort(s.begin(), s.end());
    EXPECT_EQ(std::adjacent_find(s.begin(), s.end()), s.end()) << i;
  }
  // Spot checks of the notation: A8 is (1, 1), A1 is (1, 8), H8 (8, 1), H1 (8, 8).
  EXPECT_EQ(kPatternInstances[0].square[0], Sq(1, 1));
  EXPECT_EQ(kPatternInstances[0].square[7], Sq(1, 8));
  EXPECT_EQ(kPatternInstances[1].square[0], Sq(8, 1));
  EXPECT_EQ(kPatternInstances[1].square[7], Sq(8, 8));
  EXPECT_EQ(kPatternInstances[Instance(kU7, 0)].square[0], Sq(2, 1));  // B8
}

struct Indices {
  std::vector<int> fast;  // ComputePatternIndices
  std::vector<int> all;   // ComputeAllPatternIndices
};

// Loads b into the engine's global line words and runs both builders on it. They write to the same
// PatternIndices array, so the first result is copied out before the second builder overwrites it.
Indices Build(const RefBoard& b) {
  b.Load();
  Indices r;
  // An index is a sum of base-3 digits and cannot be negative, so a -1 that survives marks an
  // instance the builder did not write.
  for (int& v : PatternIndices) v = -1;
  ComputePatternIndices();
  r.fast.assign(PatternIndices, PatternIndices + kAllInstances);
  ComputeAllPatternIndices();
  r.all.assign(PatternIndices, PatternIndices + kAllInstances);
  return r;
}

TEST(PatternIndices, BothBuildersAgreeWithTheInstanceTableOnRandomPositions) {
  std::mt19937 rng(20240601);
  std::uniform_real_distribution<double> share(0, 1);
  for (int n = 0; n < 4000; ++n) {
    const RefBoard b = n % 4 == 0 ? RandomDiscs(rng, share(rng))
                                  : RandomGamePosition(rng, static_cast<int>(rng() % 61));
    const Indices got = Build(b);
    for (int i = 0; i < kAllInstances; ++i) {
      const int expected = DirectIndex(b, i);
      if (i < kBaseInstances) {
        ASSERT_EQ(got.fast[i], expected) << "instance " << i << " position " << n;
      } else {
        // Also pins down that ComputePatternIndices leaves the entries from kBaseInstances on
        // alone; they must still hold the -1 from Build.
        ASSERT_EQ(got.fast[i], -1) << "instance " << i << " is not the search builder's";
      }
      ASSERT_EQ(got.all[i], expected) << "instance " << i << " position " << n;
    }
  }
}

// Both builders against the table at every position of random games played
// and taken back on the line words.
TEST(PatternIndices, BuildersFollowMovesAndTakeBacks) {
  std::mt19937 rng(9);
  for (int game = 0; game < 20; ++game) {
    RefBoard b = RefBoard::Start();
    b.Load();
    std::vector<UndoRecord> recs;
    // Holds the starting position plus one board per move, so it is always one longer than `recs`.
    // A pass adds to neither, which keeps records and boards paired on the way back.
    std::vector<RefBoard> boards = {b};
    for (;;) {
      auto moves = b.Moves();
      if (moves.empty()) {
        b.Pass();
        // The pass was made on the reference board only, so the engine's side to move has to be
        // copied over before the next move is played on the line words.
        m_naradeB = b.side;
        moves = b.Moves();
        if (moves.empty()) break;
      }
      const auto [xm, ym] = moves[rng() % moves.size()];
      recs.emplace_back();
      // Moves() gives zero-based coordinates, while PoleOfSquare takes them from 1. The same xm
      // and ym go to b.Play unshifted.
      ASSERT_GT(theEngine.PlayMoveOnLines(theEngine.PoleOfSquare(xm + 1, ym + 1), recs.back()), 0);
      b.Play(xm, ym);
      boards.push_back(b);
      ComputePatternIndices();
      for (int i = 0; i < kBaseInstances; ++i) ASSERT_EQ(PatternIndices[i], DirectIndex(b, i));
      ComputeAllPatternIndices();
      for (int i = 0; i < kAllInstances; ++i) ASSERT_EQ(PatternIndices[i], DirectIndex(b, i));
    }
    while (!recs.empty()) {
      theEngine.TakeBackMove(recs.back());
      recs.pop_back();
      // Once the last board is dropped, boards.back() is the position before the move just taken
      // back, which is what the builders must now reproduce.
      boards.pop_back();
      ComputePatternIndices();
      for (int i = 0; i < kBaseInstances; ++i)
        ASSERT_EQ(PatternIndices[i], DirectIndex(boards.back(), i));
      ComputeAllPatternIndices();
      for (int i = 0; i < kAllInstances; ++i)
        ASSERT_EQ(PatternIndices[i], DirectIndex(boards.back(), i));
    }
  }
}

TEST(PatternIndices, BuildersChangeNothingButTheIndices) {
  std::mt19937 rng(3);
  RandomGamePosition(rng, 25).Load();
  // Each inner pair of pointers selects vector's range constructor, so these are copies of the
  // line words and not views of them; a later change in the globals would show in the comparison.
  const std::vector<int> before[4] = {{m_r, m_r + 10},
                                      {m_cols, m_cols + 10},
                                      {m_diags, m_diags + 17},
                                      {m_antiDiags, m_antiDiags + 17}};
  const int side = m_naradeB, empties = m_cislotahu;
  ComputePatternIndices();
  ComputeAllPatternIndices();
  EXPECT_EQ(before[0], std::vector<int>(m_r, m_r + 10));
  EXPECT_EQ(before[1], std::vector<int>(m_cols, m_cols + 10));
  EXPECT_EQ(before[2], std::vector<int>(m_diags, m_diags + 17));
  EXPECT_EQ(before[3], std::vector<int>(m_antiDiags, m_antiDiags + 17));
  EXPECT_EQ(side, m_naradeB);
  EXPECT_EQ(empties, m_cislotahu);
}

TEST(PatternIndices, EmptyBoardIsAllZero) {
  const Indices got = Build(RefBoard());
  for (int i = 0; i < kAllInstances; ++i) {
    if (i < kBaseInstances) {
      EXPECT_EQ(got.fast[i], 0) << i;
    }
    EXPECT_EQ(got.all[i], 0) << i;
  }
}

// Expected non-zero indices; every other instance must be 0.
void ExpectOnly(const RefBoard& b, const std::map<int, int>& nonZero) {
  const Indices got = Build(b);
  for (int i = 0; i < kAllInstances; ++i) {
    const auto it = nonZero.find(i);
    // An instance absent from the map is expected to be 0, so a disc that leaks into an unrelated
    // instance fails as surely as a wrong value.
    const int expected = it == nonZero.end() ? 0 : it->second;
    if (i < kBaseInstances) {
      EXPECT_EQ(got.fast[i], expected) << "instance " << i;
    }
    EXPECT_EQ(got.all[i], expected) << "instance " << i;
  }
}

TEST(PatternIndices, StandardStart) {
  // Position k weighs 3^k, with Black as digit 1 and White as 2. The D file has Black at position
  // 3 and White at 4: 27 + 2 * 81 = 189. The E file has them exchanged: 2 * 27 + 81 = 135.
  ExpectOnly(RefBoard::Start(), {{Instance(kRC4, 0), 189},
                                 {Instance(kRC4, 2), 189},
                                 {Instance(kRC4, 1), 135},
                                 {Instance(kRC4, 3), 135},
                                 {Instance(kU8, 0), 108},
                                 {Instance(kU8, 1), 216},
                                 {Instance(kU7, 0), 54},
                                 {Instance(kU7, 1), 54},
                                 {Instance(kU7, 2), 27},
                                 {Instance(kU7, 3), 27}});
}

TEST(PatternIndices, LoneBlackDiscOnA8) {
  RefBoard b;
  b.cell[0][0] = 1;
  // A8 is position 0 wherever it appears except in the two mirrored edges, where it is position 7
  // and weighs 3^7 = 2187.
  ExpectOnly(b, {{Instance(kRC1, 0), 1},
                 {Instance(kRC1, 2), 1},
                 {Instance(kRC1Mirror, 0), 2187},
                 {Instance(kRC1Mirror, 2), 2187},
                 {Instance(kEdge8, 0), 1},
                 {Instance(kEdge8, 2), 1},
                 {Instance(k3x3, 0), 1},
                 {Instance(k3x3Mirror, 0), 1},
                 {Instance(k2x5, 0), 1},
                 {Instance(k2x5, 4), 1},
                 {Instance(kU8, 0), 1}});
}

TEST(PatternIndices, LoneWhiteDiscOnB7) {
  RefBoard b;
  b.cell[1][1] = 2;
  // B7 is the inner square at position 8 of the edge instances, 2 * 6561 = 13122, and at position
  // 9 of the mirrors, 2 * 19683 = 39366. In the 3x3 blocks it is the centre, position 4, so both
  // orders give 2 * 81 = 162.
  ExpectOnly(b, {{Instance(kRC1, 0), 13122},
                 {Instance(kRC1, 2), 13122},
                 {Instance(kRC1Mirror, 0), 39366},
                 {Instance(kRC1Mirror, 2), 39366},
                 {Instance(kRC2, 0), 6},
                 {Instance(kRC2, 2), 6},
                 {Instance(k3x3, 0), 162},
                 {Instance(k3x3Mirror, 0), 162},
                 {Instance(k2x5, 0), 1458},
                 {Instance(k2x5, 4), 1458},
                 {Instance(kU8, 0), 6}});
}

// Exchanges digits 1 and 2 and keeps 0, for the ten lowest digits. Higher digits are dropped:
// 59049 is 3^10, a lone 1 in digit ten, and gives 0.
int PlainSwap(int i) {
  int result = 0, weight = 1;
  for (int k = 0; k < 10; ++k, i /= 3, weight *= 3) {
    const int d = i % 3;
    result += weight * (d == 0 ? 0 : 3 - d);
  }
  return result;
}

TEST(ColourSwapIndex, EveryEntryExchangesDigitsZeroToNine) {
  for (int i = 0; i < kColourSwapEntries; ++i) ASSERT_EQ(ColourSwapIndex[i], PlainSwap(i)) << i;
  // 189 and 135 are the D and E files of the start position, each the other's swap. 59048 is ten
  // 2s and becomes ten 1s, 29524; 177146 is eleven 2s and gives the same, since digit ten is
  // ignored.
  const std::pair<int, int> listed[] = {{0, 0},         {1, 2},     {2, 1},         {189, 135},
                                        {59048, 29524}, {59049, 0}, {177146, 29524}};
  for (const auto& [i, v] : listed) EXPECT_EQ(ColourSwapIndex[i], v) << i;
}

TEST(ColourSwapIndex, GivesTheIndexOfTheColourSwappedPosition) {
  std::mt19937 rng(77);
  for (int n = 0; n < 1000; ++n) {
    const RefBoard b = RandomGamePosition(rng, static_cast<int>(rng() % 61));
    const Indices plain = Build(b);
    const Indices swapped = Build(SwapColours(b));
    // No instance has to be remapped: swapping colours moves no disc, so instance i of one
    // position corresponds to instance i of the other.
    for (int i = 0; i < kAllInstances; ++i)
      ASSERT_EQ(swapped.all[i], ColourSwapIndex[plain.all[i]]) << "instance " << i;
  }
}

TEST(PatternTexts, IndexToTextWritesDigitZeroFirstAndANul) {
  char buffer[8];
  std::memset(buffer, 'Z', sizeof buffer);
  // 5 is 2 + 1 * 3, so digit 0 is White and digit 1 Black. Four characters and the NUL fill
  // buffer[0] to buffer[4]; the Z left in buffer[5] shows that nothing is written beyond them.
  PatternIndexToText(5, buffer, 4);
  EXPECT_EQ(std::string(buffer), "OX--");
  EXPECT_EQ(buffer[5], 'Z');
  PatternIndexToText(0, buffer, 0);
  EXPECT_EQ(buffer[0], 0);
  PatternIndexToText(59048, buffer, 4);  // only the low four digits are shown
  EXPECT_EQ(std::string(buffer), "OOOO");
}

TEST(PatternTexts, MakePatternTextsShowsEveryBaseInstance) {
  RefBoard::Start().Load();
  ComputeAllPatternIndices();
  MakePatternTexts();
  EXPECT_STREQ(PatternTexts[Instance(kRC4, 0)], "---XO---");
  EXPECT_STREQ(PatternTexts[Instance(kRC4, 1)], "---OX---");
  EXPECT_STREQ(PatternTexts[Instance(kU8, 0)], "---XX---");
  EXPECT_STREQ(PatternTexts[Instance(kU8, 1)], "---OO---");
  EXPECT_STREQ(PatternTexts[Instance(kU4, 0)], "----");

  std::mt19937 rng(5);
  const RefBoard b = RandomGamePosition(rng, 30);
  b.Load();
  // The search builder is enough here, as only texts below kBaseInstances are compared.
  ComputePatternIndices();
  MakePatternTexts();
  for (int i = 0; i < kBaseInstances; ++i) {
    const PatternInstance& in = kPatternInstances[i];
    ASSERT_EQ(static_cast<int>(std::strlen(PatternTexts[i])), in.size);
    for (int k = 0; k < in.size; ++k) {
      const int s = in.square[k];
      // Cell values 0, 1 and 2 pick the character directly. s >> 3 and s & 7 undo Sq, giving the
      // zero-based file and rank that `cell` expects.
      EXPECT_EQ(PatternTexts[i][k], "-XO"[b.cell[s >> 3][s & 7]]) << i << " " << k;
    }
  }
}

}  // namespace
