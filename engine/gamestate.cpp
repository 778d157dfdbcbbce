// Starting games, playing the chosen move, the view snapshot the window draws
// from, and editing a position square by square.
#include "engine/book.h"
#include "engine/logika.h"

int m_rowsByEmpties[61][10];
int m_sideByEmpties[61];

void CLogika::SetupStartPosition() {
  ClearLineWords();
  if (m_setupMoves == 0) {
    PutDiscOnLines(3, 3, 0);
    PutDiscOnLines(4, 4, 0);
    PutDiscOnLines(3, 4, 1);
    PutDiscOnLines(4, 3, 1);
    m_cislotahu = 60;
    m_naradeB = 0;
    m_pocetB = 2;
  } else {
    for (int i = 0; i < m_setupMoves + 4; ++i)
      PutDiscOnLines(m_setupDiscX[i], m_setupDiscY[i], m_setupDiscSide[i]);
    m_cislotahu = 60 - m_setupMoves;
    m_naradeB = m_setupSide;
    m_pocetB = m_setupWhiteCount;
  }
  m_randomLoss = 0;
}

void CLogika::NewGame() {
  SetupStartPosition();
  m_changedSquares[0] = 44;
  m_changedSquares[1] = 55;
  m_changedSquares[2] = 45;
  m_changedSquares[3] = 54;
  m_changedCount = 4;
  m_moveCount = 0;
  BuildEmptyList();
  m_pocetB = CountWhiteDiscs();
  m_cursor[0] = m_cursor[1] = 4;
  g_bookTree.ResetToRoot();
  g_bookOff = g_bookTree.m_pocetuzlu >= kBookFull ? 1 : 0;
  m_gameRecord.board[0] = 0;
  m_gameRecord.side[0] = 0;
  m_gameRecord.moves[0] = 0;
  m_gameRecord.startEmpties = 60;
}
