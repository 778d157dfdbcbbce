// The board model: line words, the pole order and the empty list.
#include <gtest/gtest.h>

#include <set>

#include "engine/board.h"
#include "engine/logika.h"

namespace {

// Walks the linked list of empty squares: slot 0 of m_prazdnedalsi is the head, each slot holds
// the next pole, and 0 ends the list. The size test stops the walk at 65 poles, so a list that
// loops fails the comparison instead of hanging the test.
std::vector<int> EmptyListPoles() {
  std::vector<int> poles;
  for (int p = m_prazdnedalsi[0]; p != 0 && poles.size() <= 64; p = m_prazdnedalsi[p])
    poles.push_back(p);
  return poles;
}

// Two bits per square, 1 for Black and 2 for White. File D holds Black at position 3 (D5) and
// White at position 4 (D4): 1 << 6 | 2 << 8 = 0x240. File E has the colours swapped, giving 0x180.
TEST(Board, StandardStartLineWords) {
  theEngine.m_setupMoves = 0;
  theEngine.NewGame();
  EXPECT_EQ(m_r[4], 0x240);
  EXPECT_EQ(m_r[5], 0x180);
  EXPECT_EQ(m_cols[3], 0x240);
  EXPECT_EQ(m_cols[4], 0x180);
  EXPECT_EQ(m_diags[6], 0x40);
  EXPECT_EQ(m_diags[7], 0x280);
  EXPECT_EQ(m_diags[8], 0x40);
  EXPECT_EQ(m_antiDiags[6], 0x80);
  EXPECT_EQ(m_antiDiags[7], 0x140);
  EXPECT_EQ(m_antiDiags[8], 0x80);
  for (int i = 0; i < 10; ++i) {
    if (i != 4 && i != 5) {
      EXPECT_EQ(m_r[i], 0) << "file " << i;
    }
    if (i != 3 && i != 4) {
      EXPECT_EQ(m_cols[i], 0) << "rank " << i;
    }
  }
  for (int i = 0; i < 17; ++i) {
    if (i < 6 || i > 8) {
      EXPECT_EQ(m_diags[i], 0) << "diagonal " << i;
      EXPECT_EQ(m_antiDiags[i], 0) << "anti-diagonal " << i;
    }
  }
  EXPECT_EQ(m_cislotahu, 60);
  EXPECT_EQ(m_naradeB, 0);
  EXPECT_EQ(m_pocetB, 2);
  // The four occupied squares are poles 61 to 64, so the empty list is exactly 1 to 60 in order.
  std::vector<int> expected;
  for (int p = 1; p <= 60; ++p) expected.push_back(p);
  EXPECT_EQ(EmptyListPoles(), expected);
}

TEST(Board, PoleTableIsAPermutationAndRoundTrips) {
  std::set<int> squares(PoleToSquare, PoleToSquare + 64);
  // 64 distinct values with minimum 0 and maximum 63 leave no gap, which proves the permutation.
  EXPECT_EQ(squares.size(), 64u);
  EXPECT_EQ(*squares.begin(), 0);
  EXPECT_EQ(*squares.rbegin(), 63);
  for (int p = 1; p <= 64; ++p) {
    const int b = PoleToSquare[p - 1];
    // m_poleRow holds the file (square / 8) and m_poleCol the place along it, counted from rank 8.
    // Both are 0-based, while PoleOfSquare takes 1-based coordinates.
    EXPECT_EQ(m_poleRow[p], b >> 3);
    EXPECT_EQ(m_poleCol[p], b & 7);
    EXPECT_EQ(theEngine.m_squareToPole[b], p);
    EXPECT_EQ(theEngine.PoleOfSquare(m_poleRow[p] + 1, m_poleCol[p] + 1), p);
  }
  EXPECT_EQ(m_poleRow[0], 0);
  EXPECT_EQ(m_poleCol[0], 0);
}

TEST(Board, PoleOfSquareExamples) {
  EXPECT_EQ(theEngine.PoleOfSquare(1, 1), 1);   // A8
  EXPECT_EQ(theEngine.PoleOfSquare(8, 8), 4);   // H1
  EXPECT_EQ(theEngine.PoleOfSquare(2, 2), 57);  // B7
  EXPECT_EQ(theEngine.PoleOfSquare(4, 4), 61);  // D5
}

TEST(Board, PoleGroupsFollowTheOrder) {
  // Corners first, X-squares at 57..60, centre at 61..64.
  const std::set<int> corners = {0, 7, 56, 63}, xSquares = {9, 14, 49, 54},
                      centre = {27, 28, 35, 36};
  for (int p = 1; p <= 4; ++p) EXPECT_TRUE(corners.count(PoleToSquare[p - 1]));
  for (int p = 57; p <= 60; ++p) EXPECT_TRUE(xSquares.count(PoleToSquare[p - 1]));
  for (int p = 61; p <= 64; ++p) EXPECT_TRUE(centre.count(PoleToSquare[p - 1]));
}

// H8 is position 7 on its rank and diagonal, so White's 2 becomes 2 << 14 = 0x8000 there; on its
// file and anti-diagonal it is position 0 and stays 2.
TEST(Board, PutDiscOnLinesSetsAllFourWords) {
  ClearLineWords();
  PutDiscOnLines(7, 0, 1);  // White on H8
  EXPECT_EQ(m_r[8], 0x2);
  EXPECT_EQ(m_cols[0], 0x8000);
  EXPECT_EQ(m_diags[7], 0x8000);
  EXPECT_EQ(m_antiDiags[14], 0x2);
  theEngine.NewGame();
}

// Every square's field in the four arrays, placed and read back through the
// line/position formulas of each array.
TEST(Board, FourArraysAgreeForEverySquare) {
  for (int xm = 0; xm < 8; ++xm) {
    for (int ym = 0; ym < 8; ++ym) {
      ClearLineWords();
      PutDiscOnLines(xm, ym, 0);
      EXPECT_EQ(m_r[xm + 1], 1 << (2 * ym));
      EXPECT_EQ(m_cols[ym], 1 << (2 * xm));
      const int d = xm + ym, a = xm - ym + 7;
      // Diagonal d, position p back to the square.
      const int dp = DiagPos(xm, ym);
      EXPECT_EQ(m_diags[d], 1 << (2 * dp));
      if (d < 8) {
        EXPECT_EQ(dp, xm);
        EXPECT_EQ(d - dp, ym);
      } else {
        EXPECT_EQ(d + dp - 7, xm);
        EXPECT_EQ(7 - dp, ym);
      }
      const int ap = AntiDiagPos(xm, ym);
      EXPECT_EQ(m_antiDiags[a], 1 << (2 * ap));
      if (a < 8) {
        EXPECT_EQ(ap, xm);
        EXPECT_EQ(ap - a + 7, ym);
      } else {
        EXPECT_EQ(a + ap - 7, xm);
        EXPECT_EQ(ap, ym);
      }
    }
  }
  theEngine.NewGame();
}

TEST(Board, RemoveFromEmptyListIgnoresOccupiedSquares) {
  theEngine.m_setupMoves = 0;
  theEngine.NewGame();
  const std::vector<int> before = EmptyListPoles();
  // Coordinates here are 0-based, so (3, 3) is PoleOfSquare(4, 4), pole 61, which is not in the
  // list.
  RemoveFromEmptyList(3, 3);  // D5, occupied
  EXPECT_EQ(EmptyListPoles(), before);
  RemoveFromEmptyList(3, 5);  // D3, pole 28
  std::vector<int> after = before;
  after.erase(std::find(after.begin(), after.end(), 28));
  EXPECT_EQ(EmptyListPoles(), after);
  theEngine.NewGame();
}

TEST(Board, SquareNotations) {
  char text[3];
  SquareText(1, 1, text);
  EXPECT_STREQ(text, "A8");
  SquareText(1, 8, text);
  EXPECT_STREQ(text, "A1");
  SquareText(4, 6, text);
  EXPECT_STREQ(text, "D3");
  // This numbering runs along the ranks from a1, unlike the engine's squares, which run down the
  // files from A8: 7 is h1 here but A1 there.
  GeneratorSquareName(0, text);
  EXPECT_STREQ(text, "a1");
  GeneratorSquareName(7, text);
  EXPECT_STREQ(text, "h1");
  GeneratorSquareName(8, text);
  EXPECT_STREQ(text, "a2");
  GeneratorSquareName(63, text);
  EXPECT_STREQ(text, "h8");

  int x = 0, y = 0;
  // Lower case is accepted, and y counts down from rank 8, so rank 3 gives 9 - 3 = 6.
  EXPECT_EQ(ParseSquareText("d3", &x, &y), 1);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 6);
  EXPECT_EQ(ParseSquareText("I3", &x, &y), 0);
  EXPECT_EQ(ParseSquareText("A9", &x, &y), 0);
  EXPECT_EQ(ParseSquareText("A0", &x, &y), 0);
}

}  // namespace
