// Checks of the engine's per-square families and bitboard primitives against
// the plain reference board, shared by the tests and the bench. Each check
// returns "" when everything agrees, else a description of the first
// mismatch. Square sets are 64-bit: bit 8*(x-1)+(y-1).
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "tests/support/refboard.h"

// Disjoint sets of the side to move and the opponent, with densities drawn
// afresh for every pair so that long runs and crowded boards occur.
struct SetPair {
  uint64_t my;
  uint64_t opp;
};
SetPair RandomSetPair(std::mt19937_64& rng);

// The board with the mover as Black (code 1) and the opponent as White.
RefBoard BoardOfSets(uint64_t my, uint64_t opp);

// Discs a move of the mover on `square` turns (the square must be empty), by
// the reference board.
uint64_t RefTurned(uint64_t my, uint64_t opp, int square);
uint64_t RefLegalMoves(uint64_t my, uint64_t opp);
// 1 when a neighbour of `square` on the board is missing from `bits`.
int RefParity(uint64_t bits, int square);
// Discs turned inside a row of eight by a move at `position`, the opponent's
// run read only at positions 1..6.
int RefRowFlips(int mover, int opponent, int position);

// Whether the processor has the instructions of the MoveFlipsBmi2_ members.
bool BitDepositInstructions();
// Every TestFlips_bitboard_ and LastEmptyFlipCount_ member, and every
// MoveFlipsBmi2_ member where BitDepositInstructions(), each with its square
// cleared from both sets: counts, g_flips, and the last-empty count.
std::string CheckFlipMembers(uint64_t my, uint64_t opp);
// GetLegalMovesMask, CountMobility and CountMobilityScaled.
std::string CheckMoveMasks(uint64_t my, uint64_t opp);
// Every Parita_ member on `bits`.
std::string CheckParityMembers(uint64_t bits);
// The row flip tables for every pair of row bytes.
std::string CheckRowTables();
