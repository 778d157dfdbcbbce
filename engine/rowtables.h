// Row flip tables, filled at start-up by the generated builders
// HrajKoncBBInit_1..8 (one per position of a row of eight squares) for every
// pair of row bytes. A row byte holds position k at bit k.
#pragma once

#include <cstdint>

// The row of the side to move and the opponent's row: the builders' inputs.
extern unsigned char m_b0;
extern unsigned char m_b1;

// flipZV<n>[mover's row][(opponent's row >> 1) & 63]: the opponent's discs
// turned in the row by a move at position n - 1.
extern unsigned char flipZV1[256][64];
extern unsigned char flipZV2[256][64];
extern unsigned char flipZV3[256][64];
extern unsigned char flipZV4[256][64];
extern unsigned char flipZV5[256][64];
extern unsigned char flipZV6[256][64];
extern unsigned char flipZV7[256][64];
extern unsigned char flipZV8[256][64];

// flipZV<n>p[opponent's row] and flipZV<n>f[opponent's row]: the number and
// the mask of the discs turned at position n - 1 when the mover holds every
// other square of the row.
extern int flipZV1p[256];
extern int flipZV2p[256];
extern int flipZV3p[256];
extern int flipZV4p[256];
extern int flipZV5p[256];
extern int flipZV6p[256];
extern int flipZV7p[256];
extern int flipZV8p[256];
extern int flipZV1f[256];
extern int flipZV2f[256];
extern int flipZV3f[256];
extern int flipZV4f[256];
extern int flipZV5f[256];
extern int flipZV6f[256];
extern int flipZV7f[256];
extern int flipZV8f[256];

// Set bits of a byte.
extern const int BituVBytu[256];

// Slot n (1..8) builds the entries of position n - 1 for m_b0 and m_b1.
extern void (*HrajKoncBBInit_Pole[9])();
