// The text of the older form of the HrajKoncBBC_ / HrajKoncBBB_ families
// (tools/generated/squaresetmoves.cpp): the moves that "HRAJKONCBB58.CPP"
// prints, with the square's row walked like every other line instead of
// looked up in the row tables.
#pragma once

#include <string>

// File name of the family inside tools/generated/.
constexpr const char* kSquareSetMovesFile = "squaresetmoves.cpp";

std::string EmitSquareSetMoves();
