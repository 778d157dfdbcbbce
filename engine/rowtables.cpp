// The row flip tables and their start-up fill.
#include "engine/rowtables.h"

#include "engine/logika.h"

// The builders take no arguments, so both rows reach them through these globals, which must be set
// before each call.
unsigned char m_b0;
unsigned char m_b1;

// Discs on the end squares cannot be flanked within the row, so the second index drops opponent
// bits 0 and 7: rows 0x02 and 0x83 both use column 1.
unsigned char flipZV1[256][64];
unsigned char flipZV2[256][64];
unsigned char flipZV3[256][64];
unsigned char flipZV4[256][64];
unsigned char flipZV5[256][64];
unsigned char flipZV6[256][64];
unsigned char flipZV7[256][64];
unsigned char flipZV8[256][64];

// Here the opponent's row alone decides the entry, the mover being its complement less the played
// square: for opponent row 6, flipZV1p holds 2 and flipZV1f holds 6.
int flipZV1p[256];
int flipZV2p[256];
int flipZV3p[256];
int flipZV4p[256];
int flipZV5p[256];
int flipZV6p[256];
int flipZV7p[256];
int flipZV8p[256];
int flipZV1f[256];
int flipZV2f[256];
int flipZV3f[256];
int flipZV4f[256];
int flipZV5f[256];
int flipZV6f[256];
int flipZV7f[256];
int flipZV8f[256];

// clang-format off
const int BituVBytu[256] = {
    0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,
    1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5,
    1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5,
    2, 3, 3, 4, 3, 4, 4, 5, 3, 4, 4, 5, 4, 5, 5, 6,
    1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5,
    2, 3, 3, 4, 3, 4, 4, 5, 3, 4, 4, 5, 4, 5, 5, 6,
    2, 3, 3, 4, 3, 4, 4, 5, 3, 4, 4, 5, 4, 5, 5, 6,
    3, 4, 4, 5, 4, 5, 5, 6, 4, 5, 5, 6, 5, 6, 6, 7,
    1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5,
    2, 3, 3, 4, 3, 4, 4, 5, 3, 4, 4, 5, 4, 5, 5, 6,
    2, 3, 3, 4, 3, 4, 4, 5, 3, 4, 4, 5, 4, 5, 5, 6,
    3, 4, 4, 5, 4, 5, 5, 6, 4, 5, 5, 6, 5, 6, 6, 7,
    2, 3, 3, 4, 3, 4, 4, 5, 3, 4, 4, 5, 4, 5, 5, 6,
    3, 4, 4, 5, 4, 5, 5, 6, 4, 5, 5, 6, 5, 6, 6, 7,
    3, 4, 4, 5, 4, 5, 5, 6, 4, 5, 5, 6, 5, 6, 6, 7,
    4, 5, 5, 6, 5, 6, 6, 7, 5, 6, 6, 7, 6, 7, 7, 8,
};
// clang-format on

void CLogika::InitFlipZVTables() {
  // Covers all 65536 pairs, including overlapping rows no board can hold.
  for (int mover = 0; mover < 256; ++mover) {
    m_b0 = static_cast<unsigned char>(mover);
    for (int opponent = 0; opponent < 256; ++opponent) {
      m_b1 = static_cast<unsigned char>(opponent);
      for (int n = 1; n <= 8; ++n) HrajKoncBBInit_Pole[n]();
    }
  }
}
