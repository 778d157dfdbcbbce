// Think and the search level.
#include <gtest/gtest.h>

#include "engine/logika.h"

namespace {

struct LevelCase {
  int time, interval, fixed;
};

TEST(SearchLevel, IntervalAndModeFollowTheTime) {
  const LevelCase cases[] = {{300, 100000, 0}, {60, 100000, 0}, {59, 50000, 0}, {10, 50000, 0},
                             {9, 10000, 0},    {2, 10000, 0},   {1, 2000, 0},   {0, 500000, 1},
                             {-5, 2000, 0}};
  for (const LevelCase& c : cases) {
    theEngine.SetSearchLevel(c.time, 7, 20, 16);
    EXPECT_EQ(theEngine.m_timeLimit, c.time);
    EXPECT_EQ(theEngine.m_checkInterval, c.interval) << c.time;
    EXPECT_EQ(theEngine.m_fixedDepth, c.fixed) << c.time;
    EXPECT_EQ(theEngine.m_midDepth, 7);
    EXPECT_EQ(theEngine.m_wldEmpties, 20);
    EXPECT_EQ(theEngine.m_exactEmpties, 16);
  }
}

}  // namespace
