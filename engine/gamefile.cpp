// Games as text: the running record "lastgame.txt", game files (a move list,
// or a position line with an optional move list) and endgame scripts.
//
// Game files and scripts come from users and other programs: every token is
// read with a bound and cut to its field, lines longer than the format's 253
// characters are cut, and the script stops at the room of its table.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/board.h"
#include "engine/book.h"
#include "engine/datafile.h"
#include "engine/filewrite.h"
#include "engine/logika.h"

namespace {

constexpr int kScriptLineChars = 253;

bool IsBlank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads the next white-space separated token of `f` into out (at most `room`
// characters and the end mark), dropping the rest of a longer token. Returns
// 0 at the end of the file without a token.
int ReadToken(FILE* f, char* out, int room) {
  int c;
  do c = std::fgetc(f);
  while (c != EOF && IsBlank(c));
  if (c == EOF) {
    out[0] = 0;
    return 0;
  }
  int n = 0;
  for (; c != EOF && !IsBlank(c); c = std::fgetc(f))
    if (n < room) out[n++] = static_cast<char>(c);
  out[n] = 0;
  return 1;
}

// The same over a line held in memory, from *pos on.
int LineToken(const char* line, int length, int* pos, char* out, int room) {
  int p = *pos;
  while (p < length && IsBlank(static_cast<unsigned char>(line[p]))) ++p;
  if (p >= length) {
    *pos = p;
    return 0;
  }
  int n = 0;
  for (; p < length && !IsBlank(static_cast<unsigned char>(line[p])); ++p)
    if (n < room) out[n++] = line[p];
  out[n] = 0;
  *pos = p;
  return 1;
}

// Reads one line of at most kScriptLineChars characters into `line`,
// dropping the rest of a longer one. Returns its length, -1 at the end.
int ReadLine(FILE* f, char* line) {
  int c = std::fgetc(f);
  if (c == EOF) return -1;
  int n = 0;
  for (; c != EOF && c != '\n'; c = std::fgetc(f))
    if (n < kScriptLineChars) line[n++] = static_cast<char>(c);
  line[n] = 0;
  return n;
}

// A record as a game file holds it: the board, side and moves, or the moves.
std::string RecordText(const GameRecord& r) {
  if (!r.board[0]) return r.moves;
  return std::string(r.board) + " " + r.side + " " + r.moves;
}

}  // namespace

int CLogika::BoardToText(char* out) {
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const int code = SquareCode(x - 1, y - 1);
      out[8 * (8 - y) + (x - 1)] = code == 1 ? 'X' : code == 2 ? 'O' : '-';
    }
  out[64] = ' ';
  out[65] = m_naradeB == 1 ? 'O' : 'X';
  out[66] = 0;
  return m_naradeB;
}

void CLogika::RebuildRecordMoves() {
  int n = 0;
  for (int i = 60 - m_gameRecord.startEmpties; i <= 59 - m_cislotahu; ++i) {
    const int slot = 59 - i;
    if (slot < 0 || slot >= kHistoryRoom || n + 2 >= static_cast<int>(sizeof m_gameRecord.moves))
      break;
    const UndoRecord& r = m_history[slot];
    m_gameRecord.moves[n++] = static_cast<char>('A' + r[UndoRecord::kMoveX]);
    m_gameRecord.moves[n++] = static_cast<char>('8' - r[UndoRecord::kMoveY]);
  }
  m_gameRecord.moves[n] = 0;
}

bool CLogika::WriteLastGame(bool* damaged) {
  RebuildRecordMoves();
  char path[256];
  if (damaged) *damaged = false;
  // Rewritten after every move: a crash costs at most the game in progress.
  return DataFilePath("lastgame.txt", path) &&
         RewriteFile(path, RecordText(m_gameRecord), FileRewrite::kUnsynced, damaged);
}

bool CLogika::SaveGame(const char* path, const char* format, bool* damaged) {
  if (damaged) *damaged = false;
  // The running record is written as ever; where it cannot be, a save
  // elsewhere still holds the game.
  bool recordDamaged;
  const bool recorded = WriteLastGame(&recordDamaged);
  if (std::strcmp(format, "TXT") == 0) {
    // Saving onto the running record itself (by any name or link) would
    // write it twice.
    char record[256];
    struct stat recordStat, target;
    if (DataFilePath("lastgame.txt", record) && stat(record, &recordStat) == 0 &&
        stat(path, &target) == 0 && recordStat.st_dev == target.st_dev &&
        recordStat.st_ino == target.st_ino) {
      if (damaged) *damaged = recordDamaged;
      return recorded;
    }
    return RewriteFile(path, RecordText(m_gameRecord), FileRewrite::kSynced, damaged);
  }
  FileRewrite out(path);
  if (!out) return false;
  char line[67];
  BoardToText(line);
  TextPrintf(out.File(), "%s\n", line);
  const bool saved = out.Commit();
  if (damaged) *damaged = out.Damaged();
  return saved;
}

int CLogika::LoadGameRecord(GameRecord& rec) {
  m_setupMoves = 0;
  NewGame();
  rec.startEmpties = m_cislotahu;
  if (strnlen(rec.board, sizeof rec.board) == 64) {
    m_pocetB = 0;
    int empties = 0;
    for (int i = 0; i < 64; ++i) {
      const int xm = i & 7, ym = 7 - (i >> 3);
      ClearSquare(xm, ym);
      if (rec.board[i] == 'O') {
        PutDiscOnLines(xm, ym, 1);
        ++m_pocetB;
      } else if (rec.board[i] == 'X') {
        PutDiscOnLines(xm, ym, 0);
      } else {
        ++empties;
      }
    }
    m_cislotahu = empties;
    rec.startEmpties = empties;
    g_bookOff = 1;  // a game from a position does not use the book
    m_naradeB = rec.side[0] == 'O' ? 1 : 0;
    BuildEmptyList();
  }

  const size_t length = strnlen(rec.moves, sizeof rec.moves);
  for (size_t k = 0; k + 1 < length; k += 2) {
    int xm = rec.moves[k] - 'A';
    if (xm > 8) xm -= 32;  // lower-case letters
    const int ym = '8' - rec.moves[k + 1];
    if (xm < 0 || xm > 7 || ym < 0 || ym > 7 || SquareCode(xm, ym) != 0) {
      m_naradeB = 1 - m_naradeB;  // neither side can play it
      break;
    }
    if (!IsLegalMove(xm, ym)) {
      m_naradeB = 1 - m_naradeB;  // the record holds no passes
      if (!IsLegalMove(xm, ym)) break;
    }
    PlayMoveOnLines(PoleOfSquare(xm + 1, ym + 1), m_history[m_cislotahu - 1]);
    m_selectedMove = (xm + 1) * 10 + ym + 1;
    if (!g_bookOff) g_bookTree.PlayMove(xm + 1, ym + 1);
  }

  GenerateLegalMoves();
  UpdateViewSnapshot();
  m_gameRecord = rec;
  m_replayable = 0;
  return 0;
}

int CLogika::ReadGameFile(const char* path) {
  FILE* f = OpenFile(path, "r");
  if (!f) return 1;
  GameRecord rec;
  rec.board[0] = rec.side[0] = rec.moves[0] = 0;
  rec.startEmpties = 60;
  char token[sizeof rec.board];
  if (ReadToken(f, token, sizeof token - 1)) {
    if (token[0] == '-' || token[0] == 'O' || token[0] == 'X') {
      std::memcpy(rec.board, token, sizeof token);
      ReadToken(f, rec.side, sizeof rec.side - 1);
      ReadToken(f, rec.moves, sizeof rec.moves - 1);
    } else {
      std::memcpy(rec.moves, token, sizeof token);
    }
  }
  std::fclose(f);
  LoadGameRecord(rec);
  return 1;
}

void CLogika::LoadEndgameScript(const char* path) {
  ReadEndgameScript(path);
  RunEndgameScript();
}

void CLogika::ReadEndgameScript(const char* path) {
  m_scriptCount = 0;
  if (FILE* f = OpenFile(path, "r")) {
    static const char kEndLine[] = "% End of the endgame script";
    char line[kScriptLineChars + 1];
    int length;
    // The table's room bounds the script; the rest of a longer file is left.
    while (m_scriptCount < kScriptRoom && (length = ReadLine(f, line)) >= 0) {
      if (std::strncmp(line, kEndLine, sizeof kEndLine - 1) == 0) break;
      if (line[0] == '%') continue;
      ScriptPosition& p = m_scriptPositions[m_scriptCount];
      int pos = 0;
      if (!LineToken(line, length, &pos, p.board, sizeof p.board - 1)) continue;
      LineToken(line, length, &pos, p.side, sizeof p.side - 1);  // none: keeps the old side
      ++m_scriptCount;
    }
    std::fclose(f);
  }
}
