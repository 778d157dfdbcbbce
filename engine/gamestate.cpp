// Starting games, playing the chosen move, the view snapshot the window draws
// from, and editing a position square by square.
#include <cstring>

#include "engine/board.h"
#include "engine/book.h"
#include "engine/logika.h"

int m_rowsByEmpties[kHistoryRoom + 1][10];
int m_sideByEmpties[kHistoryRoom + 1];

namespace {

// The current board as a record's start: board text, side, no moves. Used
// for games begun from a set-up, so that the running record and the
// take-back limit start where the game does.
void RecordStartBoard(CLogika& e, GameRecord& rec) {
  char line[67];
  e.BoardToText(line);
  std::memcpy(rec.board, line, 64);
  rec.board[64] = 0;
  rec.side[0] = line[65];
  rec.side[1] = 0;
  rec.moves[0] = 0;
  rec.startEmpties = m_cislotahu;
}

}  // namespace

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
  ClearHashTables();
  g_bookTree.ResetToRoot();
  g_bookOff = g_bookTree.m_pocetuzlu >= kBookFull ? 1 : 0;
  m_gameRecord.board[0] = 0;
  m_gameRecord.side[0] = 0;
  m_gameRecord.moves[0] = 0;
  m_gameRecord.startEmpties = 60;
  // A game from the set-up starts at its board: take-backs stop there and
  // the running record names it.
  if (m_setupMoves != 0) RecordStartBoard(*this, m_gameRecord);
  m_replayable = 0;
}

void CLogika::SetSelectedMove(int x, int y) { m_selectedMove = x * 10 + y; }

int CLogika::PlaySelectedMove() {
  GenerateLegalMoves();
  bool listed = false;
  for (int k = 0; k < m_moveCount; ++k) listed = listed || m_moveList[k] == m_selectedMove;
  if (!listed) return 0;
  const int x = m_selectedMove / 10, y = m_selectedMove % 10;

  for (int i = 0; i < 8; ++i) m_rowsBeforeMove[i] = m_r[i + 1];
  m_changedCount = 0;
  const int e = m_cislotahu;
  m_sideByEmpties[e] = m_naradeB;
  for (int i = 0; i < 10; ++i) m_rowsByEmpties[e][i] = m_r[i];
  PlayMoveOnLines(m_squareToPole[8 * (x - 1) + (y - 1)], m_history[e - 1]);
  m_replayable = 0;  // a new move replaces whatever was taken back

  GenerateLegalMoves();
  WriteLastGame();
  for (int cx = 1; cx <= 8; ++cx) {
    const int diff = m_rowsBeforeMove[cx - 1] ^ m_r[cx];
    for (int cy = 1; cy <= 8; ++cy)
      if ((diff >> (2 * (cy - 1))) & 3) m_changedSquares[m_changedCount++] = cx * 10 + cy;
  }
  if (!g_bookOff) g_bookTree.PlayMove(x, y);
  return 1;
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

int CLogika::GetBoardCell(int x, int y) { return m_boardGrid[x - 1][y - 1]; }

int CLogika::GetWhiteDiscCount() { return m_pocetB; }

void CLogika::SetSquare(int xm, int ym, int code) {
  // The square's content comes from the line words themselves: the same as
  // the snapshot the window refreshes after every edit, and never able to
  // OR a disc onto a disc when a refresh was missed.
  const int now = SquareCode(xm, ym);
  if (code == 0 || code == 1) {
    if (now == 0)
      OrSquare(xm, ym, code + 1);
    else if (now != code + 1)
      XorSquare(xm, ym, 3);
  } else if (code == 2 && now != 0) {
    ClearSquare(xm, ym);
  }
  m_changedSquares[0] = (xm + 1) * 10 + ym + 1;
  m_changedCount = 1;
  m_replayable = 0;
}

int CLogika::RebuildAfterEdit(int side) {
  side = side == 1 ? 1 : 0;
  m_setupWhiteCount = 0;
  int n = 0;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const int code = SquareCode(x - 1, y - 1);
      if (code == 0) continue;
      m_setupDiscX[n] = x - 1;
      m_setupDiscY[n] = y - 1;
      m_setupDiscSide[n] = code - 1;
      m_setupWhiteCount += code == 2;
      ++n;
    }
  m_setupSide = side;
  m_setupMoves = n - 4;
  m_naradeB = side;
  m_cislotahu = 64 - n;
  // While editing, the running record is the edited board with no moves: the
  // moves of the game before the edit are no longer on the board, and none
  // of them can be taken back or replayed.
  RecordStartBoard(*this, m_gameRecord);
  m_replayable = 0;
  WriteLastGame();
  return 0;
}

int CLogika::ApplyEditedPosition(int side) {
  GameRecord rec;
  char line[67];
  BoardToText(line);
  std::memcpy(rec.board, line, 64);
  rec.board[64] = 0;
  rec.side[0] = side == 1 ? 'O' : 'X';
  rec.side[1] = 0;
  rec.moves[0] = 0;
  rec.startEmpties = 60;
  LoadGameRecord(rec);
  return 1;
}
