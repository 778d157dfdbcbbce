// The text of the two flip-function families, TestFlips_bitboard_%s and
// LastEmptyFlipCount_%s, one straight-line member per square with its rays as
// constants, and their tables by pole.
#pragma once

#include <string>

// File names of the families inside engine/generated/.
constexpr const char* kTestFlipsFile = "testflips.cpp";
constexpr const char* kLastEmptyFlipsFile = "lastflips.cpp";

std::string EmitTestFlips();
std::string EmitLastEmptyFlipCounts();
