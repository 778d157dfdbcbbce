// Per-square legality tests on the line words, one family per colour:
// LzeHratC_<pole> for Black and LzeHratB_<pole> for White, compiled from
// "LZEHRAT.CPP" exactly as GenerateLzeHrat prints it (tools/generated/).
// Nothing calls them; the engine's own test is IsLegalMove.
#pragma once

// Slot p (1..64): 1 when a disc of that colour on pole p's square would
// capture along at least one line of m_r, else 0. The square itself is not
// looked at, so an occupied square answers as if it were empty. Slot 0 is
// null.
extern int (*LzeHratC_Pole[65])();
extern int (*LzeHratB_Pole[65])();
