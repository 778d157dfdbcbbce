// Endgame scripts: running the positions LoadEndgameScript has read.
#include "engine/logika.h"

// The script runner fills this in; until then a loaded script runs nothing.
void CLogika::RunEndgameScript() {}
