// The kept copies start as the empty board's: all file words 0, no disc, no
// indices kept.
#include "engine/keptposition.h"

KeptPosition g_keptPositions[64];
