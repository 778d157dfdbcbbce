// The per-square flip functions of the endgame solvers, reached by pole
// (slot 0 is empty). Their bodies are written by the
// developer generator engine/generated/gen/genflips.
#pragma once

#include <cstdint>

#include "engine/board.h"

// Plays the side to move's disc on the member's (empty) square: returns the
// number of discs turned (0 when the move is illegal) and leaves the mover's
// discs after the move, the square included, in g_flips.
using TestFlipsFunction = int (*)(uint32_t mybits_high, uint32_t mybits_low, uint32_t oppbits_high,
                                  uint32_t oppbits_low);

// Discs a move on the member's square would turn when it is the last empty
// square, every square but the mover's holding the opponent.
using LastEmptyFlipCountFunction = int (*)(uint32_t mybits_high, uint32_t mybits_low);

// The work of a TestFlips_bitboard_ member with both results in registers:
// the mover's discs after the move (the square included) and the number of
// discs turned. The solvers call it and leave g_flips as the member would.
struct MoveFlipsResult {
  uint64_t after;
  int count;
};
using MoveFlipsFunction = MoveFlipsResult (*)(uint64_t my, uint64_t opp);

extern const TestFlipsFunction TestFlips_bitboard_Pole[65];
extern const MoveFlipsFunction MoveFlips_Pole[65];
// The same members on the bit-gather and bit-deposit instructions (BMI2) and
// the bit count: call them only where MoveFlipsBmi2Runs().
extern const MoveFlipsFunction MoveFlipsBmi2_Pole[65];
extern const LastEmptyFlipCountFunction LastEmptyFlipCountBmi2_Pole[65];
// Whether this processor runs BMI2 and the bit count, and runs the gather and
// deposit fast (AMD's before Zen 3 run them in microcode). The processor is
// asked on the first call; later calls return the kept answer.
bool MoveFlipsBmi2Runs();
// The families the solvers call, chosen once at start-up: the bit-deposit
// ones where they run, MoveFlips_Pole and LastEmptyFlipCount_Pole elsewhere.
// Both compute the same. Only UseFlipFamilyForTesting changes them.
extern const MoveFlipsFunction* g_moveFlips;
extern const LastEmptyFlipCountFunction* g_lastEmptyFlipCounts;
extern const LastEmptyFlipCountFunction LastEmptyFlipCount_Pole[65];

enum class FlipFamily { kPlain, kBmi2 };
// Test hook: the solvers call `family` from now on, so that whole searches
// run on either family on one machine. The bit-deposit family is taken only
// where the processor has BMI2 and the bit count (fast or not); returns
// whether the solvers now call `family` (else nothing changes). Not for the
// program: it keeps the start-up choice.
bool UseFlipFamilyForTesting(FlipFamily family);

// The mover's discs after the last TestFlips_bitboard_ call.
extern SquareSet g_flips;
