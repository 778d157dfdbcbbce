// Code generators ("GenCode" menu): engine operations that print the source
// text of per-square function families with their tables by pole. Shared
// here: the ray mask of a run of squares. The generators themselves are
// CLogika operations (engine/logika.h).
#pragma once

#include <cstdint>
#include <string>

// Writes a generator's text as the file `name` of the program folder; nothing
// when the text could not be made.
void WriteGeneratedFile(const char* name, const std::string& text);

// The squares (row + i*drow, col + i*dcol) for i = 1..count, stopping at the
// board's edge, as out[0] the high word (rows 4..7) and out[1] the low word
// (rows 0..3); both 0 when count < 1. Returns out.
int32_t* RayMask(int32_t* out, int row, int col, int drow, int dcol, int count);
