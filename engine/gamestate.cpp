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
  GenerateLegalMoves();
  m_pocetB = CountWhiteDiscs();
  UpdateViewSnapshot();
  m_cursor[0] = m_cursor[1] = 4;
  g_bookTree.ResetToRoot();
  g_bookOff = g_bookTree.m_pocetuzlu >= kBookFull ? 1 : 0;
  m_gameRecord.board[0] = 0;
  m_gameRecord.side[0] = 0;
  m_gameRecord.moves[0] = 0;
  m_gameRecord.startEmpties = 60;
  m_replayable = 0;
}

void CLogika::UpdateViewSnapshot() {
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      const int code = SquareCode(x, y);
      m_boardGrid[x][y] = code;
      m_legalGrid[x][y] = code == 0 ? IsLegalMove(x, y) : 0;
    }
  m_prevCursor[0] = m_cursor[0];
  m_prevCursor[1] = m_cursor[1];
  m_cursor[0] = m_selectedMove / 10;
  m_cursor[1] = m_selectedMove % 10;
  m_movesPlayed = 60 - m_cislotahu;
  if (m_selectedMove == 0) m_cursor[0] = m_cursor[1] = 4;

  m_shownChangedCount = m_changedCount;
  for (int k = 0; k < m_changedCount; ++k) m_shownChanged[k] = m_changedSquares[k];

  // Hints of the last snapshot that are no longer legal, for repainting.
  m_staleHintCount = 0;
  for (int k = 0; k < m_hintCount; ++k) {
    const int code = m_hintMoves[k];
    if (m_legalGrid[code / 10 - 1][code % 10 - 1] == 0) m_staleHints[m_staleHintCount++] = code;
  }
  m_hintCount = m_moveCount;
  for (int k = 0; k < m_moveCount; ++k) m_hintMoves[k] = m_moveList[k];
  m_viewSideToMove = m_naradeB;
}
