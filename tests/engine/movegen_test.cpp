// Legal moves on the line words, checked against the plain reference board:
// the legality test of every square, the listed set, and the two listing
// orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/board.h"
#include "engine/logika.h"
#include "tests/support/movesref.h"
#include "tests/support/refboard.h"

namespace {

std::vector<int> Listed() {
  return std::vector<int>(theEngine.m_moveList, theEngine.m_moveList + theEngine.m_moveCount);
}

std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

std::vector<int> RefCodes(const RefBoard& b) {
  std::vector<int> codes;
  for (const auto& [xm, ym] : b.Moves()) codes.push_back((xm + 1) * 10 + ym + 1);
  return codes;
}

// Lists with either branch, whatever the number of empties.
std::vector<int> ListWithLineTables() {
  const int e = m_cislotahu;
  m_cislotahu = 60;
  theEngine.GenerateLegalMoves();
  m_cislotahu = e;
  return Listed();
}
std::vector<int> ListAlongEmptyList() {
  const int e = m_cislotahu;
  m_cislotahu = 59;
  theEngine.GenerateLegalMoves();
  m_cislotahu = e;
  return Listed();
}

// The line-table order worked out square by square: files, ranks, diagonals
// 2..12, anti-diagonals 2..12, each line by position, a square that can be
// taken along that line's own axis listed at its first line only.
std::vector<int> ExpectedLineOrder(const RefBoard& b) {
  const int own = b.Own(), opp = b.Opp();
  auto alongAxis = [&](int xm, int ym, int dx, int dy) {
    if (b.cell[xm][ym] != 0) return false;
    for (int sgn = -1; sgn <= 1; sgn += 2) {
      int x = xm + sgn * dx, y = ym + sgn * dy, run = 0;
      while (x >= 0 && x < 8 && y >= 0 && y < 8 && b.cell[x][y] == opp)
        x += sgn * dx, y += sgn * dy, ++run;
      if (run && x >= 0 && x < 8 && y >= 0 && y < 8 && b.cell[x][y] == own) return true;
    }
    return false;
  };
  std::vector<int> order;
  auto add = [&](int xm, int ym) {
    const int code = (xm + 1) * 10 + ym + 1;
    if (std::find(order.begin(), order.end(), code) == order.end()) order.push_back(code);
  };
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (alongAxis(x, y, 0, 1)) add(x, y);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (alongAxis(x, y, 1, 0)) add(x, y);
  for (int d = 2; d <= 12; ++d)  // x + y = d, by x
    for (int x = 0; x < 8; ++x)
      if (d - x >= 0 && d - x < 8 && alongAxis(x, d - x, 1, -1)) add(x, d - x);
  for (int a = 2; a <= 12; ++a)  // x - y + 7 = a, by x
    for (int x = 0; x < 8; ++x)
      if (x - a + 7 >= 0 && x - a + 7 < 8 && alongAxis(x, x - a + 7, 1, 1)) add(x, x - a + 7);
  return order;
}

std::vector<RefBoard> RandomPositions(int n, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<RefBoard> out;
  for (int i = 0; i < n; ++i) {
    if (i % 3 == 2)
      out.push_back(RandomDiscs(rng, 0.1 + 0.8 * (i % 7) / 6.0));
    else
      out.push_back(RandomGamePosition(rng, static_cast<int>(rng() % 61)));
  }
  return out;
}

TEST(MoveGen, StartPositionListsFromTheLineTables) {
  RefBoard::Start().Load();
  theEngine.GenerateLegalMoves();
  EXPECT_EQ(Listed(), (std::vector<int>{46, 53, 64, 35}));
}

TEST(MoveGen, WhiteAfterD3ListsInPoleOrder) {
  RefBoard b = RefBoard::Start();
  b.Play(3, 5);
  b.Load();
  theEngine.GenerateLegalMoves();
  EXPECT_EQ(Listed(), (std::vector<int>{36, 34, 56}));
}

TEST(MoveGen, LegalityOfEverySquareMatchesTheReference) {
  for (const RefBoard& b : RandomPositions(600, 21)) {
    b.Load();
    for (int xm = 0; xm < 8; ++xm)
      for (int ym = 0; ym < 8; ++ym) {
        // An occupied square answers as if it were empty.
        RefBoard cleared = b;
        cleared.cell[xm][ym] = 0;
        ASSERT_EQ(theEngine.IsLegalMove(xm, ym), cleared.IsLegal(xm, ym) ? 1 : 0)
            << "square " << xm << ym << " side " << b.side;
      }
  }
}

TEST(MoveGen, BothBranchesListTheReferenceSet) {
  for (const RefBoard& b : RandomPositions(600, 22)) {
    b.Load();
    const std::vector<int> expected = Sorted(RefCodes(b));
    const std::vector<int> lines = ListWithLineTables(), poles = ListAlongEmptyList();
    ASSERT_EQ(Sorted(lines), expected);
    ASSERT_EQ(Sorted(poles), expected);
    EXPECT_EQ(lines, ExpectedLineOrder(b));
    // Pole order along the empty list.
    std::vector<int> byPole = expected;
    std::sort(byPole.begin(), byPole.end(), [](int a, int c) {
      return theEngine.PoleOfSquare(a / 10, a % 10) < theEngine.PoleOfSquare(c / 10, c % 10);
    });
    EXPECT_EQ(poles, byPole);
  }
}

// The list built from the position's bitboards against the plain walk of the
// empty list with IsLegalMove, move for move, at every position of random
// games played and taken back on the line words, for the side to move and
// the other side.
TEST(MoveGen, PoleOrderListMatchesThePlainWalk) {
  std::mt19937 rng(31);
  for (int game = 0; game < 60; ++game) {
    RefBoard::Start().Load();
    std::vector<UndoRecord> records;
    auto check = [] {
      for (int turn = 0; turn < 2; ++turn) {
        ASSERT_EQ(ListAlongEmptyList(), ReferencePoleOrderMoves(theEngine));
        m_naradeB = 1 - m_naradeB;
      }
    };
    for (;;) {
      check();
      theEngine.GenerateLegalMoves();
      if (theEngine.m_moveCount == 0) {
        m_naradeB = 1 - m_naradeB;
        theEngine.GenerateLegalMoves();
        if (theEngine.m_moveCount == 0) break;
      }
      const int move = theEngine.m_moveList[rng() % theEngine.m_moveCount];
      records.emplace_back();
      ASSERT_GT(
          theEngine.PlayMoveOnLines(theEngine.PoleOfSquare(move / 10, move % 10), records.back()),
          0);
    }
    while (!records.empty()) {
      theEngine.TakeBackMove(records.back());
      records.pop_back();
      check();
    }
  }
  for (const RefBoard& b : RandomPositions(3000, 24)) {
    b.Load();
    ASSERT_EQ(ListAlongEmptyList(), ReferencePoleOrderMoves(theEngine));
  }
}

TEST(MoveGen, ASquareOnItsFileAndADiagonalIsListedOnceAtItsFile) {
  // Black to move; C6 (3, 3) takes along its file (C5 White, C4 Black) and
  // along a diagonal (D5 White, E4 Black), and the start's four discs less
  // one leave 60 empties.
  RefBoard b;
  b.cell[2][3] = 2;  // C5
  b.cell[2][4] = 1;  // C4
  b.cell[3][3] = 2;  // D5
  b.cell[4][4] = 1;  // E4
  b.Load();
  ASSERT_EQ(m_cislotahu, 60);
  theEngine.GenerateLegalMoves();
  const std::vector<int> listed = Listed();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), 33), 1);
  EXPECT_EQ(listed, ExpectedLineOrder(b));
  EXPECT_EQ(listed.front(), 33);  // file C comes before any rank or diagonal
}

TEST(MoveGen, NoMoveGivesAnEmptyListWhicheverBranch) {
  RefBoard b;  // Black alone on the board: nobody can move
  b.cell[0][0] = 1;
  b.cell[7][7] = 1;
  b.Load();
  EXPECT_TRUE(ListWithLineTables().empty());
  EXPECT_TRUE(ListAlongEmptyList().empty());
  std::mt19937 rng(4);
  int seen = 0;
  for (int i = 0; i < 3000 && seen < 20; ++i) {
    RefBoard r = RandomGamePosition(rng, static_cast<int>(rng() % 40));
    if (r.HasMove()) continue;
    ++seen;
    r.Load();
    EXPECT_TRUE(ListWithLineTables().empty());
    EXPECT_TRUE(ListAlongEmptyList().empty());
  }
  EXPECT_GT(seen, 0);
}

// Positions with far more than thirty legal moves fit the list: a hill climb
// over random discs finds boards with ever more moves, each listed in full.
TEST(MoveGen, ListsHoldEveryLegalMove) {
  std::mt19937 rng(9);
  RefBoard b = RandomDiscs(rng, 0.5);
  b.side = 0;
  size_t best = b.Moves().size();
  for (int i = 0; i < 20000 && best < 34; ++i) {
    RefBoard next = b;
    next.cell[rng() % 8][rng() % 8] = static_cast<int>(rng() % 3);
    const size_t n = next.Moves().size();
    if (n < best) continue;
    b = next;
    if (n == best) continue;
    best = n;
    b.Load();
    ASSERT_EQ(Sorted(ListAlongEmptyList()), Sorted(RefCodes(b)));
    ASSERT_EQ(Sorted(ListWithLineTables()), Sorted(RefCodes(b)));
  }
  EXPECT_GT(best, 30u);  // beyond the old thirty-move room
}

TEST(MoveGen, RefreshIsTheSameListing) {
  for (const RefBoard& b : RandomPositions(50, 23)) {
    b.Load();
    theEngine.GenerateLegalMoves();
    const std::vector<int> first = Listed();
    theEngine.m_moveCount = 0;
    theEngine.RefreshLegalMoves();
    EXPECT_EQ(Listed(), first);
  }
}

}  // namespace
