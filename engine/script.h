// Endgame-script runs: the node text of the report lines and the listing of
// the move-ordering weights the tuning writes (the runner and the tuning are
// CLogika's, in script.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

// "%d n" below a thousand nodes, then "%3.2f kn", "%3.2f Mn" and "%3.2f Gn".
void FormatNodeText(int64_t nodes, char* out, size_t room);

// One report line "P%d: D%d; %d; %4.2f s; %s;" (number from 1, empties,
// result, seconds, node text), cut to room.
void FormatReportLine(char* out, size_t room, int number, int empties, int result, double seconds,
                      int64_t nodes);
