// Per-square moves on the square sets m_bb0 (Black) and m_bb1 (White), one
// family per colour: HrajKoncBBC_<pole> for Black and HrajKoncBBB_<pole> for
// White. They are the moves that "HRAJKONCBB58.CPP" (GenerateHrajKoncBB58)
// prints, compiled in an older form of the same effect that walks the row
// like every other line (tools/generated/squaresetmoves.cpp). Nothing calls
// them.
#pragma once

// Slot p (1..64) plays that colour's disc on pole p's square: it turns every
// run of one to six opponent discs closed by the mover's disc, adds the
// turned discs and the square to the mover's set and takes them from the
// other, moves m_pocetB (down by the turned count for Black, up by it plus one
// for White), lowers m_cislotahu, switches m_naradeB and returns the discs
// turned. A move that turns nothing returns 0 and changes nothing. The square
// is not checked to be empty. Slot 0 is null.
extern int (*HrajKoncBBC_Pole[65])();
extern int (*HrajKoncBBB_Pole[65])();
