// Perft on the engine's line words: leaves of the game tree to a depth, where
// a pass counts as one ply and a finished game as one leaf.
#pragma once

#include "engine/logika.h"

long long EnginePerft(CLogika& e, int depth);
