// The row flip tables filled at start-up, for every pair of row bytes, against
// a plain walk along the row.
#include <gtest/gtest.h>

#include "engine/logika.h"
#include "engine/rowtables.h"
#include "tests/support/familycheck.h"

namespace {

TEST(RowTables, EveryPairOfBytesAgreesWithARowWalk) { EXPECT_EQ(CheckRowTables(), ""); }

TEST(RowTables, RowWalkExamples) {
  EXPECT_EQ(RefRowFlips(0x80, 0x7e, 0), 0x7e);
  EXPECT_EQ(RefRowFlips(0x01, 0x02, 2), 0x02);
  EXPECT_EQ(RefRowFlips(0x00, 0xfe, 0), 0);
  EXPECT_EQ(RefRowFlips(0xe1, 0x16, 3), 0x16);
}

TEST(RowTables, Examples) {
  EXPECT_EQ(flipZV1[0x80][0x3f], 0x7e);  // opponent on 1..6, the mover on 7
  EXPECT_EQ(flipZV1p[0x7e], 6);
  EXPECT_EQ(flipZV1f[0x7e], 0x7e);
  EXPECT_EQ(flipZV3[0x01][0x01], 0x02);  // opponent on 1, the mover on 0, move at 2
  EXPECT_EQ(flipZV1[0][0x3f], 0);        // opponent on 1..7: nothing closes
  EXPECT_EQ(flipZV1p[0xfe], 0);
  EXPECT_EQ(flipZV4p[0x16], 3);  // mover on 0, 5, 6, 7, opponent on 1, 2, 4
  EXPECT_EQ(flipZV4f[0x16], 0x16);
}

TEST(RowTables, BitCountsOfBytes) {
  for (int i = 0; i < 256; ++i) EXPECT_EQ(BituVBytu[i], __builtin_popcount(i)) << i;
}

TEST(RowTables, FillLeavesTheLastPairAndIsRepeatable) {
  // The engine object has filled the tables at start-up.
  EXPECT_EQ(m_b0, 255);
  EXPECT_EQ(m_b1, 255);
  flipZV5[0x10][0x22] = 0x5a;
  flipZV2p[0x33] = 77;
  theEngine.InitFlipZVTables();
  EXPECT_EQ(m_b0, 255);
  EXPECT_EQ(m_b1, 255);
  EXPECT_EQ(CheckRowTables(), "");
}

TEST(RowTables, BuildersWriteOnlyTheirPositionsEntries) {
  m_b0 = 0x80;
  m_b1 = 0x7e;
  flipZV1[0x80][0x3f] = 0;
  flipZV2[0x80][0x3f] = 0xaa;
  HrajKoncBBInit_Pole[1]();
  EXPECT_EQ(flipZV1[0x80][0x3f], 0x7e);
  EXPECT_EQ(flipZV2[0x80][0x3f], 0xaa);
  EXPECT_EQ(HrajKoncBBInit_Pole[0], nullptr);
  theEngine.InitFlipZVTables();
}

}  // namespace
