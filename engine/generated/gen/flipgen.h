// The text of the flip-function families, TestFlips_bitboard_%s (with its
// MoveFlips_%s), LastEmptyFlipCount_%s and their bit-deposit twins, one
// straight-line member per square with its rays as constants, and their
// tables by pole.
#pragma once

#include <string>

// File names of the families inside engine/generated/.
constexpr const char* kTestFlipsFile = "testflips.cpp";
constexpr const char* kLastEmptyFlipsFile = "lastflips.cpp";
constexpr const char* kMoveFlipsBmi2File = "moveflipsbmi2.cpp";

std::string EmitTestFlips();
std::string EmitLastEmptyFlipCounts();
// MoveFlipsBmi2_%s and LastEmptyFlipCountBmi2_%s: the MoveFlips_%s and
// LastEmptyFlipCount_%s members on bit-gather and bit-deposit instructions,
// with their tables by pole.
std::string EmitMoveFlipsBmi2();
