// The legal moves of the side to move, listed from the line words in the
// engine's fixed order: from the per-line move masks while four or fewer discs
// stand (the start's file-then-rank order), otherwise in pole order. Runs at
// every node of the midgame search: the legal squares come as one set from
// the position's bitboards and are listed by pole, with no walk of the empty
// list and no per-square test. IsLegalMove tests one square on the file
// words.
#include "engine/bitboard.h"
#include "engine/board.h"
#include "engine/keptposition.h"
#include "engine/linecodes.h"
#include "engine/logika.h"

namespace {

// The field of (xm, ym) read from the file words, for xm and ym in -1..8:
// squares beside the board read as empty (the border words m_r[0] and m_r[9]
// are 0, and the word is shifted so that positions -1 and 8 fall on zero
// bits). Walks therefore stop at the edge without bounds tests.
inline int FileField(int xm, int ym) { return ((m_r[xm + 1] << 2) >> (2 * ym + 2)) & 3; }

// A run of one or more opponent's discs from the neighbour in (dx, dy),
// closed by an own disc.
template <int dx, int dy>
inline bool Captures(int xm, int ym, int own, int opp) {
  int x = xm + dx, y = ym + dy;
  if (FileField(x, y) != opp) return false;
  int f;
  do {
    x += dx;
    y += dy;
    f = FileField(x, y);
  } while (f == opp);
  return f == own;
}

// Square b's bit in the set of poles (pole p at bit p - 1), and each pole's
// move code.
struct PoleOrderTables {
  uint64_t poleBit[64];
  uint8_t moveCode[64];
  constexpr PoleOrderTables() : poleBit(), moveCode() {
    for (int p = 1; p <= 64; ++p) {
      const int b = PoleToSquare[p - 1];
      poleBit[b] = uint64_t{1} << (p - 1);
      moveCode[p - 1] = static_cast<uint8_t>(((b >> 3) + 1) * 10 + (b & 7) + 1);
    }
  }
};
constexpr PoleOrderTables kPoleOrder;

// Length of diagonal or anti-diagonal line d (0..14).
constexpr int kDiagLength[15] = {1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1};

// The legality test itself, for the list builder's loop to inline.
inline int LegalAt(int xm, int ym, int s) {
  const int own = s + 1, opp = 2 - s;
  const int w = m_r[xm + 1];
  // Along the file: the square's own word, one lookup each way.
  if (lzehrat_V[w >> (2 * ym + 2)][s]) return 1;
  if (lzehrat_Z[(1 << (2 * ym)) | (w & ((1 << (2 * ym)) - 1))][s]) return 1;
  // The six other directions walk the neighbouring file words.
  return Captures<1, 0>(xm, ym, own, opp) || Captures<-1, 0>(xm, ym, own, opp) ||
         Captures<1, 1>(xm, ym, own, opp) || Captures<-1, -1>(xm, ym, own, opp) ||
         Captures<1, -1>(xm, ym, own, opp) || Captures<-1, 1>(xm, ym, own, opp);
}

}  // namespace

int CLogika::IsLegalMove(int xm, int ym) { return LegalAt(xm, ym, m_naradeB); }

void CLogika::AddMoveFromLine(int line, int position, int kind) {
  int xm, ym;
  switch (kind) {
    case 1:
      xm = line;
      ym = position;
      break;
    case 2:
      xm = position;
      ym = line;
      break;
    case 3:
      if (line < 8) {
        xm = position;
        ym = line - position;
      } else {
        xm = line + position - 7;
        ym = 7 - position;
      }
      break;
    case 4:
      if (line < 8) {
        xm = position;
        ym = position - line + 7;
      } else {
        xm = line + position - 7;
        ym = position;
      }
      break;
    default:
      xm = ym = position;
      break;
  }
  if (m_listedMoves[xm] & (1 << ym)) return;
  m_listedMoves[xm] |= 1 << ym;
  m_moveList[m_moveCount++] = (xm + 1) * 10 + ym + 1;
}

void CLogika::GenerateLegalMoves() {
  m_moveCount = 0;
  if (m_cislotahu >= 60) {
    for (int& bits : m_listedMoves) bits = 0;
    const bool white = m_naradeB == 1;
    auto list = [&](int word, int length, int line, int kind) {
      if (word == 0) return;
      const LineEntry& e = m_lineTables.Entries(length)[word];
      for (unsigned moves = white ? e.whiteMoves : e.blackMoves; moves; moves &= moves - 1)
        AddMoveFromLine(line, __builtin_ctz(moves), kind);
    };
    for (int line = 0; line < 8; ++line) list(m_r[line + 1], 8, line, 1);
    for (int line = 0; line < 8; ++line) list(m_cols[line], 8, line, 2);
    for (int line = 2; line <= 12; ++line) list(m_diags[line], kDiagLength[line], line, 3);
    for (int line = 2; line <= 12; ++line) list(m_antiDiags[line], kDiagLength[line], line, 4);
    return;
  }
  uint64_t black, white;
  PositionBitboards(&black, &white);
  uint64_t legal = m_naradeB == 1 ? LegalMoveSet(white, black) : LegalMoveSet(black, white);
  // The legal squares re-sorted into pole order, then listed.
  uint64_t byPole = 0;
  for (; legal; legal &= legal - 1) byPole |= kPoleOrder.poleBit[__builtin_ctzll(legal)];
  int n = 0;
  for (; byPole; byPole &= byPole - 1)
    m_moveList[n++] = kPoleOrder.moveCode[__builtin_ctzll(byPole)];
  m_moveCount = n;
}

void CLogika::RefreshLegalMoves() { GenerateLegalMoves(); }
