// Line-code tables against a plain square-by-square walk over every line.
#include <gtest/gtest.h>

#include <string>

#include "engine/linecodes.h"
#include "engine/logika.h"

namespace {

// The line word as text, position 0 first: '-' empty, 'X' Black, 'O' White.
std::string LineText(int w) {
  std::string t;
  for (int p = 0; p < 8; ++p) t += "-XO?"[(w >> (2 * p)) & 3];
  return t;
}

// Does a disc of `me` ('X' or 'O') at p capture along the text towards `step`?
bool WalkCaptures(const std::string& t, int p, int step, char me) {
  const char opp = me == 'X' ? 'O' : 'X';
  int q = p + step, run = 0;
  while (q >= 0 && q < 8 && t[q] == opp) q += step, ++run;
  return run > 0 && q >= 0 && q < 8 && t[q] == me;
}

template <typename F>
void ForEachConfiguration(F f) {
  for (int w = 0; w < 65536; ++w)
    if (LineText(w).find('?') == std::string::npos) f(w);
}

TEST(LineCodes, CaptureTablesMatchWalksForEveryLineAndPosition) {
  ForEachConfiguration([](int w) {
    const std::string t = LineText(w);
    for (int s = 0; s < 2; ++s) {
      const char me = s == 0 ? 'X' : 'O';
      for (int p = 0; p < 8; ++p) {
        const int up = lzehrat_V[w >> (2 * p + 2)][s];
        const int down = lzehrat_Z[(1 << (2 * p)) | (w & ((1 << (2 * p)) - 1))][s];
        ASSERT_EQ(up, WalkCaptures(t, p, 1, me)) << t << " p=" << p << " s=" << s;
        ASSERT_EQ(down, WalkCaptures(t, p, -1, me)) << t << " p=" << p << " s=" << s;
      }
    }
  });
}

TEST(LineCodes, CaptureTableExamples) {
  EXPECT_EQ(lzehrat_V[2][0], 0);
  EXPECT_EQ(lzehrat_V[2 + 4][0], 1);
  EXPECT_EQ(lzehrat_V[2 + 8][0], 0);
  EXPECT_EQ(lzehrat_Z[(1 << 4) + 2 * 4 + 1][0], 1);
  EXPECT_EQ(lzehrat_Z[(1 << 4) + 1][0], 0);
  for (int z = 32768; z < 65536; ++z) ASSERT_EQ(lzehrat_Z[z][0] | lzehrat_Z[z][1], 0);
}

// Stable edge discs by the rule, written over the text of the line.
int ReferenceStable(const std::string& t, char me) {
  if (t.find('-') == std::string::npos) {
    int v = 0;
    for (int p = 0; p < 8; ++p)
      if (t[p] == me) v += (p == 0 || p == 7) ? 1 : 2;
    return v;
  }
  const auto from0 = t.find_first_not_of(me);
  const auto from7 = t.find_last_not_of(me);
  const int b = static_cast<int>(from0), c = 7 - static_cast<int>(from7);
  return (b ? 2 * b - 1 : 0) + (c ? 2 * c - 1 : 0);
}

int ReferenceRuns(const std::string& t, char me) {
  const auto from0 = t.find_first_not_of(me);
  if (from0 == std::string::npos) return 16;
  return static_cast<int>(from0) + 7 - static_cast<int>(t.find_last_not_of(me));
}

TEST(LineCodes, EdgeTablesMatchTheRuleForEveryLine) {
  ForEachConfiguration([](int w) {
    const std::string t = LineText(w);
    int blackByte = 0, whiteByte = 0;
    for (int p = 0; p < 8; ++p) {
      if (t[p] == 'X') blackByte |= 1 << p;
      if (t[p] == 'O') whiteByte |= 1 << p;
    }
    for (int s = 0; s < 2; ++s) {
      const char me = s == 0 ? 'X' : 'O';
      ASSERT_EQ(EdgeStableDiscs[w][s], ReferenceStable(t, me)) << t << " s=" << s;
      ASSERT_EQ(EdgeRunLength[w][s], ReferenceRuns(t, me)) << t << " s=" << s;
    }
    // Read as [own byte][other byte] for either side.
    ASSERT_EQ(EdgeStability[blackByte][whiteByte], EdgeStableDiscs[w][0]) << t;
    ASSERT_EQ(EdgeStability[whiteByte][blackByte], EdgeStableDiscs[w][1]) << t;
  });
}

TEST(LineCodes, EdgeTableExamples) {
  const int fullBlack = 0x5555;
  EXPECT_EQ(EdgeStableDiscs[fullBlack][0], 14);
  EXPECT_EQ(EdgeRunLength[fullBlack][0], 16);
  EXPECT_EQ(EdgeStableDiscs[0][0], 0);
  EXPECT_EQ(EdgeRunLength[0][0], 0);
  const int threeFromCorner = 0x15;  // own at 0, 1, 2
  EXPECT_EQ(EdgeStableDiscs[threeFromCorner][0], 5);
  EXPECT_EQ(EdgeRunLength[threeFromCorner][0], 3);
  const int cornersOnly = 0x6aa9;  // X O O O O O O X
  EXPECT_EQ(EdgeStableDiscs[cornersOnly][0], 2);
  const int sevenFromCorner = 0x1555;  // seven own, far corner empty
  EXPECT_EQ(EdgeStableDiscs[sevenFromCorner][0], 13);
  EXPECT_EQ(EdgeStability[0xff][0], 14);
  EXPECT_EQ(EdgeStability[0x01][0x02], 1);
}

}  // namespace
