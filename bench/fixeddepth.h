// The fixed-depth midgame benches (kavbench midgame and kavbench search):
// the engine set up with the seeded random weights, a 2^17-entry table, the
// given depth, no polling, no random choice, no endgame search; then one root
// search per position from a new game (table cleared, book off).
#pragma once

struct RefBoard;

void SetUpFixedDepthSearch(int depth);

// Searches position b; returns the nodes, *seconds the time of the search.
long long SearchFixedDepth(const RefBoard& b, double* seconds);
