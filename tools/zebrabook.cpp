// The book-text import: tokens of a Zebra book text replayed on the board so
// that the book cursor follows them, values stored on the moves of the
// current position, and the grown tree saved.
#include "tools/zebrabook.h"

#include <cstdio>

#include "engine/board.h"
#include "engine/book.h"
#include "engine/datafile.h"
#include "engine/logika.h"

namespace {

bool IsBlank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A move of the text, made for the side to move without a legality check; no
// pass is inserted. A move that turns nothing leaves the board as it is, and
// so does one onto a disc (made, it would put a disc on a disc and take the
// square out of the empty list twice); the book follows every move token, so
// that each '<' climbs back over one.
void PlayTextMove(CLogika& e, int x, int y) {
  const int before = m_cislotahu;
  if (SquareCode(x - 1, y - 1) == 0 && before >= 1 && before <= kHistoryRoom) {
    UndoRecord rec;
    if (e.PlayMoveOnLines(e.PoleOfSquare(x, y), rec) > 0) {
      // Kept where a take-back looks for it; nothing taken back before can
      // be replayed any more.
      e.m_history[before - 1] = rec;
      e.m_replayable = 0;
    }
  }
  g_bookTree.PlayMove(x, y);
}

}  // namespace

int ReadZebraToken(FILE* f, char (&text)[kZebraTokenRoom + 1]) {
  int c = std::getc(f);
  while (c != EOF && IsBlank(c)) c = std::getc(f);
  int length = 0;
  for (; c != EOF && !IsBlank(c); c = std::getc(f)) {
    if (length < kZebraTokenRoom) text[length] = static_cast<char>(c);
    if (length <= kZebraTokenRoom) ++length;
  }
  text[length < kZebraTokenRoom ? length : kZebraTokenRoom] = 0;
  return length;
}

ZebraToken ClassifyZebraToken(const char* text, int length) {
  ZebraToken t{ZebraTokenKind::kSkipped, 0, 0, 0.0f};
  if (length < 1 || length > kZebraTokenRoom) return t;
  if (text[0] == '*') {
    t.kind = ZebraTokenKind::kNewGame;
    return t;
  }
  if (length == 2) {
    if (ParseSquareText(text, &t.x, &t.y)) t.kind = ZebraTokenKind::kMove;
    return t;
  }
  if (text[0] == '<') {
    t.kind = ZebraTokenKind::kBack;
    return t;
  }
  // A value: square, one separating character of any kind, then the number.
  float value;
  if (length < 4 || !ParseSquareText(text, &t.x, &t.y) || std::sscanf(text + 3, "%f", &value) != 1)
    return t;
  // As the book's loader: no search value comes near the limit, and the
  // negated test also refuses NaN.
  if (!(value >= -kBookValueLimit && value <= kBookValueLimit)) return t;
  t.kind = ZebraTokenKind::kValue;
  t.value = value;
  return t;
}

int ReplayZebraText(CLogika& e, FILE* f) {
  char text[kZebraTokenRoom + 1];
  for (int length; (length = ReadZebraToken(f, text)) > 0;) {
    const ZebraToken t = ClassifyZebraToken(text, length);
    switch (t.kind) {
      case ZebraTokenKind::kNewGame:
        e.NewGame();
        break;
      case ZebraTokenKind::kMove:
        PlayTextMove(e, t.x, t.y);
        break;
      case ZebraTokenKind::kBack:
        e.StepMoves(-1);
        if (m_cislotahu == 60) return 1;
        break;
      case ZebraTokenKind::kValue:
        g_bookTree.SetMoveValue(t.x, t.y, t.value);
        break;
      case ZebraTokenKind::kSkipped:
        break;
    }
  }
  return 0;
}

void CLogika::ImportZebraBooks() {
  NewGame();
  if (FILE* f = OpenDataFile("ZebraBooks.txt", "r")) {
    ReplayZebraText(*this, f);
    std::fclose(f);
  }
  // The moves of the text were made without lists; the engine's list and
  // snapshot follow the board reached.
  GenerateLegalMoves();
  UpdateViewSnapshot();
  g_bookTree.Save();
}
