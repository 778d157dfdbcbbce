// The end-of-game families on two-word bitboards, compiled from generator
// output (tools/generated/) and reached only through their tables by pole
// (slot 0 empty). Nothing in the program calls them; the engine's solver
// moves with its own flip functions (engine/flips.h).
#pragma once

// HrajKonc59BBn_Pole[p](oppbits_low, oppbits_high): the discs a move on pole
// p's square turns when it is the last empty square, given the opponent's
// discs (squares 0..31, then 32..63); every other square is the mover's.
// 0 when the move is illegal. Printed by CLogika::GenerateKonc59BB32.
extern int (*HrajKonc59BBn_Pole[65])(int oppbits_low, int oppbits_high);

// HrajKoncBBn_Pole[p](mybits_low, mybits_high, oppbits_low, oppbits_high):
// the discs the mover's move on pole p's (empty) square turns; after a legal
// move g_flips holds the mover's discs, the square included, and an illegal
// one (0) leaves g_flips alone. Printed by CLogika::GenerateHrajKoncBB32.
extern int (*HrajKoncBBn_Pole[65])(unsigned int mybits_low, unsigned int mybits_high,
                                   unsigned int oppbits_low, unsigned int oppbits_high);
