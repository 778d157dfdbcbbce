// Checks of the engine's per-square families and bitboard primitives against
// the plain reference board, shared by the tests and the bench. Each check
// returns "" when everything agrees, else a description of the first
// mismatch. Square sets are 64-bit: bit 8*(x-1)+(y-1).
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "tests/support/refboard.h"

// 1 when a neighbour of `square` on the board is missing from `bits`.
int RefParity(uint64_t bits, int square);
// Discs turned inside a row of eight by a move at `position`, the opponent's
// run read only at positions 1..6.
int RefRowFlips(int mover, int opponent, int position);

// Every Parita_ member on `bits`.
std::string CheckParityMembers(uint64_t bits);
// The row flip tables for every pair of row bytes.
std::string CheckRowTables();
