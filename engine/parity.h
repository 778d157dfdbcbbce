// Parity tests of the endgame solvers: Parita_Pole[p] (p = 1..64, slot 0
// empty) returns 1 when a neighbour of pole p's square is missing from the
// set, 0 when all its neighbours are in it. The set comes low word first
// (squares 0..31), then the high word (32..63). The family is the text that
// GenerateParita prints, compiled in (engine/generated/PARITA.CPP).
#pragma once

extern int (*Parita_Pole[65])(unsigned int bits_low, unsigned int bits_high);
