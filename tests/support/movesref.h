// Plain forms of the move paths on the line words, kept as references for
// the fast ones: the pole-order list built by walking the empty list and
// testing each square with IsLegalMove, and a move made and taken back by
// walking the eight directions square by square.
#pragma once

#include <vector>

#include "engine/logika.h"

// The legal moves of the side to move in pole order (the list of positions
// with 59 or fewer empties).
std::vector<MoveCode> ReferencePoleOrderMoves(CLogika& e);

// PlayMoveOnLines as eight walks over the file words, each disc turned in
// all four arrays square by square: the same result, record and position.
int ReferencePlayMoveOnLines(int pole, UndoRecord& rec);
// The search's take-back, square by square.
void ReferenceTakeBackMove(const UndoRecord& rec);
