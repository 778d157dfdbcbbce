// The engine set up for the fixed-depth midgame benches (kavbench midgame and
// kavbench search): the seeded random weights, a 2^17-entry table, the given
// depth, no polling, no random choice, no endgame search.
#pragma once

void SetUpFixedDepthSearch(int depth);
