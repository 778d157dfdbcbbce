// Per-line answers precomputed for every line word: captures along a line
// (the legality test's file lookups) and stable edge discs (the stability
// cut-offs and the move ordering). Filled once by InitLineCodeTables.
//
// In every table s is the side of the judged disc (0 Black, 1 White); a field
// holding s + 1 is own, 2 - s the opponent's.
#pragma once

#include <cstdint>

// [v][s], v = word >> (2p + 2): 1 when field 0 of v is the opponent's and the
// first field above the run of opponent's fields is own.
extern uint8_t lzehrat_V[16384][2];
// [z][s], z = (1 << 2p) | (word & ((1 << 2p) - 1)): the same towards lower
// positions. Rows 32768.. are reserved and stay 0.
extern uint8_t lzehrat_Z[65536][2];
// [black byte][white byte]: EdgeStableDiscs of that line for Black; read as
// [own byte][other byte] for either side.
extern uint8_t EdgeStability[256][256];
// [w][s]: stable own discs of an edge line, counted twice (corners once per
// edge), 0..14.
extern uint8_t EdgeStableDiscs[65536][2];
// [w][s]: own run from position 0 plus own run from position 7; 16 when full.
extern uint8_t EdgeRunLength[65536][2];

void InitLineCodeTables();
