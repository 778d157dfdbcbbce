// Helpers of the root drivers (SearchRoot, SearchRootSelective and
// SortAnalysisList are CLogika's, in root.cpp).
#pragma once

// The first window of the endgame passes around the midgame estimate: 4 on
// either side, rounded outward to even scores; a bound beyond -62 or 62
// becomes -64 or 64, lo stays at most 62 and hi at least -62. With wipe-out
// scoring: 6 on either side, open to the end of the range (-127 or 127) on
// the estimate's side.
void SelectiveWindow(int estimate, bool wipeout, int* lo, int* hi);
