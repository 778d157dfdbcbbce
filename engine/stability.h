// A quick estimate of one side's stable discs from the line words, shared by
// the search's stability cut-off (which bounds the score by the opponent's
// stable discs) and the move ordering (which rewards the mover's). Every
// stable disc counts about 2.
#pragma once

#include "engine/board.h"
#include "engine/linecodes.h"

// A run of `code` on positions 0..6 of `edge` and 0..5 of `second` (from the
// corner at position 0), or on 1..7 and 2..7 (from the corner at position 7).
inline bool CornerStrip(int edge, int second, int code) {
  const int run7 = code * 0x1555, run6 = code * 0x555;
  return ((edge & 0x3fff) == run7 && (second & 0xfff) == run6) ||
         (((edge >> 2) & 0x3fff) == run7 && ((second >> 4) & 0xfff) == run6);
}

// The 2x2 block at a corner (corner, its two edge neighbours, the X-square)
// held by `code`, with the pair two steps from the corner along the edges
// either both the other side's or at least one of them `code`'s.
inline bool CornerBlock(int cx, int cy, int dx, int dy, int code) {
  const int other = 3 - code;
  if (SquareCode(cx, cy) != code || SquareCode(cx + dx, cy) != code ||
      SquareCode(cx, cy + dy) != code || SquareCode(cx + dx, cy + dy) != code)
    return false;
  const int p = SquareCode(cx, cy + 2 * dy), q = SquareCode(cx + 2 * dx, cy);
  return (p == other && q == other) || p == code || q == code;
}

// The estimate for `side` (0 Black, 1 White): twice its stable edge discs
// (a corner once per edge), plus 8 for each file edge (and, with rankStrips,
// each rank edge) carrying a corner strip, plus 2 for each corner block.
inline int StableDiscEstimate(int side, bool rankStrips) {
  const int code = side + 1;
  int s = EdgeStableDiscs[m_r[1]][side] + EdgeStableDiscs[m_r[8]][side] +
          EdgeStableDiscs[m_cols[0]][side] + EdgeStableDiscs[m_cols[7]][side];
  if (CornerStrip(m_r[1], m_r[2], code)) s += 8;
  if (CornerStrip(m_r[8], m_r[7], code)) s += 8;
  if (rankStrips) {
    if (CornerStrip(m_cols[0], m_cols[1], code)) s += 8;
    if (CornerStrip(m_cols[7], m_cols[6], code)) s += 8;
  }
  if (CornerBlock(0, 0, 1, 1, code)) s += 2;
  if (CornerBlock(0, 7, 1, -1, code)) s += 2;
  if (CornerBlock(7, 0, -1, 1, code)) s += 2;
  if (CornerBlock(7, 7, -1, -1, code)) s += 2;
  return s;
}
