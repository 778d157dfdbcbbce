// Game state: new games, the played move with its copies and changed squares,
// the view snapshot, and position editing.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/book.h"
#include "engine/datafile.h"
#include "engine/logika.h"
#include "tests/support/gamefolder.h"
#include "tests/support/refboard.h"
#include "tests/support/testsupport.h"

namespace {

CLogika& E() { return theEngine; }

// Every test works in its own folder, where "lastgame.txt" goes.
using GameState = GameFolderTest;

std::vector<int> Changed() {
  return std::vector<int>(E().m_changedSquares, E().m_changedSquares + E().m_changedCount);
}

// A move as the window plays it, passing for the next side when it must.
void WindowMove(int code) {
  E().SetSelectedMove(code / 10, code % 10);
  ASSERT_EQ(E().PlaySelectedMove(), 1) << code;
  if (E().m_moveCount == 0) {
    m_naradeB = 1 - m_naradeB;
    E().RefreshLegalMoves();
  }
}

TEST_F(GameState, NewGameFromTheStart) {
  // The tables' size comes from whatever "kavlind.ini" the run folder holds.
  const int a = 5 & E().m_hashMask, b = 7 & E().m_hashMask;
  E().m_midHash[a].check = E().m_endHash[b].check = 99;
  E().NewGame();
  EXPECT_EQ(Changed(), (std::vector<int>{44, 55, 45, 54}));
  EXPECT_EQ(std::vector<int>(E().m_hintMoves, E().m_hintMoves + E().m_hintCount),
            (std::vector<int>{46, 53, 64, 35}));
  EXPECT_EQ(E().m_cursor[0], 4);
  EXPECT_EQ(E().m_cursor[1], 4);
  EXPECT_EQ(E().GetBoardCell(4, 4), 1);
  EXPECT_EQ(E().GetBoardCell(4, 5), 2);
  EXPECT_EQ(E().GetBoardCell(1, 1), 0);
  EXPECT_EQ(E().m_gameRecord.startEmpties, 60);
  EXPECT_EQ(E().m_gameRecord.board[0], 0);
  EXPECT_EQ(E().GetWhiteDiscCount(), 2);
  EXPECT_EQ(E().m_midHash[a].check, 0u);
  EXPECT_EQ(E().m_endHash[b].check, 0u);
  EXPECT_EQ(g_bookTree.m_currentNode, 0);
  EXPECT_EQ(g_bookOff, 0);
  EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
}

TEST_F(GameState, PlayingD3) {
  int start[10];
  std::copy(m_r, m_r + 10, start);
  E().SetSelectedMove(4, 6);
  ASSERT_EQ(E().PlaySelectedMove(), 1);
  EXPECT_EQ(Changed(), (std::vector<int>{45, 46}));
  EXPECT_TRUE(std::equal(start, start + 10, m_rowsByEmpties[60]));
  EXPECT_EQ(m_sideByEmpties[60], 0);
  EXPECT_TRUE(std::equal(start + 1, start + 9, E().m_rowsBeforeMove));
  E().UpdateViewSnapshot();
  EXPECT_EQ(E().m_cursor[0], 4);
  EXPECT_EQ(E().m_cursor[1], 6);
  EXPECT_EQ(E().m_prevCursor[0], 4);
  EXPECT_EQ(E().m_prevCursor[1], 4);
  // None of Black's four hints is legal for White now.
  EXPECT_EQ(std::vector<int>(E().m_staleHints, E().m_staleHints + E().m_staleHintCount),
            (std::vector<int>{46, 53, 64, 35}));
  EXPECT_EQ(std::vector<int>(E().m_hintMoves, E().m_hintMoves + E().m_hintCount),
            (std::vector<int>{36, 34, 56}));
  EXPECT_EQ(E().m_shownChangedCount, 2);
  EXPECT_EQ(E().m_viewSideToMove, 1);
  EXPECT_EQ(E().m_movesPlayed, 1);
  EXPECT_EQ(LastGame(), "D3");
  EXPECT_EQ(g_bookTree.m_pathDepth, 1);  // the book followed
  EXPECT_EQ(g_bookTree.m_pocetuzlu, 1);
}

TEST_F(GameState, IllegalOrAbsentMovesAreRefused) {
  for (int code : {11, 44, 0, 99, -5}) {
    E().m_selectedMove = code;
    EXPECT_EQ(E().PlaySelectedMove(), 0) << code;
    EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
  }
  EXPECT_FALSE(dir_.Exists("lastgame.txt"));
}

// Random games through the window's road against the reference board.
TEST_F(GameState, RandomGamesMatchTheReference) {
  std::mt19937 rng(51);
  for (int game = 0; game < 40; ++game) {
    E().NewGame();
    RefBoard b = RefBoard::Start();
    std::string moves;
    while (!b.GameOver()) {
      if (!b.HasMove()) b.Pass();
      const auto list = b.Moves();
      const auto [xm, ym] = list[rng() % list.size()];
      const int e = m_cislotahu;
      const RefBoard before = b;
      b.Play(xm, ym);
      WindowMove((xm + 1) * 10 + ym + 1);
      if (!b.HasMove()) b.Pass();  // as the window passes, also at the end
      ASSERT_TRUE(EngineHoldsPosition(b));
      // The squares that changed: the move and every turned disc, in code order.
      std::vector<int> want;
      for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
          if (before.cell[x][y] != b.cell[x][y]) want.push_back((x + 1) * 10 + y + 1);
      ASSERT_EQ(Changed(), want);
      EXPECT_EQ(m_sideByEmpties[e], before.side);
      for (int x = 1; x <= 8; ++x) {
        int word = 0;
        for (int y = 0; y < 8; ++y) word |= before.cell[x - 1][y] << (2 * y);
        ASSERT_EQ(m_rowsByEmpties[e][x], word);
      }
      moves += static_cast<char>('A' + xm);
      moves += static_cast<char>('8' - ym);
      ASSERT_EQ(LastGame(), moves);
    }
  }
}

TEST_F(GameState, EditingSquares) {
  E().UpdateViewSnapshot();
  E().SetSquare(3, 3, 1);  // Black's D5 turns White
  EXPECT_EQ(SquareCode(3, 3), 2);
  EXPECT_EQ(Changed(), (std::vector<int>{44}));
  E().UpdateViewSnapshot();
  EXPECT_EQ(E().GetBoardCell(4, 4), 2);
  E().SetSquare(3, 3, 1);  // already White: nothing changes
  EXPECT_EQ(SquareCode(3, 3), 2);
  E().SetSquare(3, 3, 2);
  EXPECT_EQ(SquareCode(3, 3), 0);
  E().SetSquare(3, 3, 2);  // clearing an empty square still marks it
  EXPECT_EQ(Changed(), (std::vector<int>{44}));
  E().SetSquare(0, 0, 0);
  EXPECT_EQ(SquareCode(0, 0), 1);
  // Without a refresh between edits the square never reaches code 3.
  E().SetSquare(7, 7, 1);
  E().SetSquare(7, 7, 1);
  EXPECT_EQ(SquareCode(7, 7), 2);
  // The counts and the empty list wait for the end of the edit.
  EXPECT_EQ(m_pocetB, 2);
  EXPECT_EQ(m_cislotahu, 60);
}

TEST_F(GameState, EditedBoardBecomesTheSetUp) {
  std::mt19937 rng(52);
  RefBoard want;
  for (int xm = 3; xm <= 4; ++xm)  // clear the start's four discs first
    for (int ym = 3; ym <= 4; ++ym) {
      E().UpdateViewSnapshot();
      E().SetSquare(xm, ym, 2);
    }
  while (want.Empties() > 54) {
    const int x = rng() % 8, y = rng() % 8;
    if (want.cell[x][y]) continue;
    want.cell[x][y] = 1 + static_cast<int>(rng() % 2);
    E().UpdateViewSnapshot();
    E().SetSquare(x, y, want.cell[x][y] - 1);
    m_naradeB = 1;
    E().UpdateViewSnapshot();
    E().RebuildAfterEdit(1);
  }
  want.side = 1;
  EXPECT_EQ(E().m_setupMoves, 6);
  EXPECT_EQ(m_cislotahu, 54);
  EXPECT_EQ(m_naradeB, 1);
  EXPECT_EQ(E().m_setupWhiteCount, want.Count(2));
  // While editing, the running record is the edited board with no moves.
  char line[67];
  E().BoardToText(line);
  EXPECT_EQ(LastGame(), std::string(line) + " ");
  EXPECT_EQ(E().StepMoves(-1), 0);
  EXPECT_EQ(E().StepMoves(1), 0);

  E().NewGame();
  EXPECT_TRUE(EngineHoldsPosition(want));
  EXPECT_EQ(E().m_gameRecord.startEmpties, 54);
  EXPECT_EQ(std::string(E().m_gameRecord.board), std::string(line, 64));
  EXPECT_EQ(std::string(E().m_gameRecord.side), "O");
}

// A game from the set-up cannot be taken back beyond its first position, and
// its running record starts from the set-up board.
TEST_F(GameState, SetUpGamesStopTakeBacksAtTheirStart) {
  std::mt19937 rng(53);
  RefBoard start = RandomGamePosition(rng, 50);
  if (!start.HasMove()) start.Pass();
  start.Load();
  E().UpdateViewSnapshot();
  E().RebuildAfterEdit(start.side);
  E().NewGame();
  ASSERT_TRUE(EngineHoldsPosition(start));
  char line[67];
  E().BoardToText(line);
  RefBoard b = start;
  const auto m1 = b.Moves()[0];
  b.Play(m1.first, m1.second);
  WindowMove((m1.first + 1) * 10 + m1.second + 1);
  const std::string move = {static_cast<char>('A' + m1.first), static_cast<char>('8' - m1.second)};
  EXPECT_EQ(LastGame(), std::string(line) + " " + move);
  EXPECT_EQ(E().StepMoves(-1), 1);
  EXPECT_TRUE(EngineHoldsPosition(start));
  EXPECT_EQ(E().StepMoves(-1), 0);
  EXPECT_TRUE(EngineHoldsPosition(start));
}

// Boards with fewer than four discs have more than 60 empties; their moves
// have history slots of their own.
TEST_F(GameState, SparseSetUpsPlay) {
  RefBoard b;
  b.cell[0][0] = 1;  // A8 Black
  b.cell[1][0] = 2;  // B8 White
  b.side = 0;
  const RefBoard start = b;
  b.Load();
  E().UpdateViewSnapshot();
  E().RebuildAfterEdit(0);
  EXPECT_EQ(m_cislotahu, 62);
  E().NewGame();
  ASSERT_TRUE(EngineHoldsPosition(b));
  WindowMove(31);  // C8
  b.Play(2, 0);
  if (!b.HasMove()) b.Pass();
  EXPECT_TRUE(EngineHoldsPosition(b));
  EXPECT_EQ(m_cislotahu, 61);
  ASSERT_EQ(E().StepMoves(-1), 1);
  EXPECT_TRUE(EngineHoldsPosition(start));
  EXPECT_EQ(E().StepMoves(-1), 0);
}

TEST_F(GameState, ReplayLimitAcrossNewMovesAndLoads) {
  std::vector<int> line;
  for (int k = 0; k < 3; ++k) {
    line.push_back(E().m_moveList[0]);
    WindowMove(line.back());
  }
  ASSERT_EQ(E().StepMoves(-2), 1);
  ASSERT_GT(E().m_moveCount, 1);
  WindowMove(E().m_moveList[0] == line[1] ? E().m_moveList[1] : E().m_moveList[0]);
  EXPECT_EQ(E().StepMoves(1), 0);  // the new reply replaced the line taken back
  ASSERT_EQ(E().StepMoves(-1), 1);
  GameRecord rec{};
  std::snprintf(rec.moves, sizeof rec.moves, "F5");
  E().LoadGameRecord(rec);
  EXPECT_EQ(E().StepMoves(1), 0);
  RefBoard b = RefBoard::Start();
  b.Play(5, 3);
  EXPECT_TRUE(EngineHoldsPosition(b));
}

TEST_F(GameState, ApplyingTheEditLoadsTheBoard) {
  std::mt19937 rng(54);
  const RefBoard b = RandomDiscs(rng, 0.6);
  b.Load();
  g_bookOff = 0;
  EXPECT_EQ(E().ApplyEditedPosition(1), 1);
  RefBoard want = b;
  want.side = 1;
  EXPECT_TRUE(EngineHoldsPosition(want));
  EXPECT_EQ(g_bookOff, 1);
  EXPECT_EQ(E().m_setupMoves, 0);
  EXPECT_EQ(E().m_gameRecord.startEmpties, want.Empties());
  EXPECT_EQ(std::string(E().m_gameRecord.side), "O");
}

}  // namespace
