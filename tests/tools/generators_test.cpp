// The code generators of the engine's compiled families: their output is the
// committed text byte for byte, and the printed text follows its examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "engine/bitboard.h"
#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/flips.h"
#include "engine/logika.h"
#include "tests/support/testsupport.h"
#include "tests/tools/generatortext.h"
#include "tools/generators.h"

namespace {

const std::string kGenerated = std::string(KAVLIND_SOURCE_DIR) + "/engine/generated/";

TEST(Generators, ParitaIsTheCommittedText) {
  ScratchDir dir;
  DataFolder folder(dir.path());
  theEngine.GenerateParita();
  ASSERT_TRUE(dir.Exists("PARITA.CPP"));
  EXPECT_EQ(dir.Read("PARITA.CPP"), ReadWholeFile(kGenerated + "PARITA.CPP"));
}

TEST(Generators, HrajKoncBBInitIsTheCommittedText) {
  ScratchDir dir;
  DataFolder folder(dir.path());
  theEngine.GenerateHrajKoncBBInit();
  ASSERT_TRUE(dir.Exists("HRAJKONCBB32INITn.CPP"));
  EXPECT_EQ(dir.Read("HRAJKONCBB32INITn.CPP"), ReadWholeFile(kGenerated + "HRAJKONCBB32INITn.CPP"));
}

TEST(Generators, ParitaPrintsItsExamples) {
  ScratchDir dir;
  DataFolder folder(dir.path());
  theEngine.GenerateParita();
  const std::vector<std::string> lines = Lines(dir.Read("PARITA.CPP"));
  const std::vector<std::string> p1 = {
      "int Parita_1(unsigned int bits_low,unsigned int bits_high)//1 1",
      "{",
      "//smer (0,1)",
      "if (!(bits_low&2)) return 1;",
      "//smer (1,0)",
      "if (!(bits_low&256)) return 1;",
      "//smer (1,1)",
      "if (!(bits_low&512)) return 1;",
      "return 0;",
      "}"};
  EXPECT_EQ(Function(lines, "int Parita_1("), p1);
  const std::vector<std::string> p3 = {
      "int Parita_3(unsigned int bits_low,unsigned int bits_high)//8 1",
      "{",
      "//smer (0,1)",
      "if (!(bits_high&33554432)) return 1;",
      "//smer (-1,0)",
      "if (!(bits_high&65536)) return 1;",
      "//smer (-1,1)",
      "if (!(bits_high&131072)) return 1;",
      "return 0;",
      "}"};
  EXPECT_EQ(Function(lines, "int Parita_3("), p3);
  const std::vector<std::string> p62 = Function(lines, "int Parita_62(");
  std::string comments;
  for (const std::string& l : p62)
    if (l.rfind("//smer", 0) == 0) comments += l.substr(6);
  EXPECT_EQ(comments, " (-1,1) (-1,0) (-1,-1) (0,1) (0,-1) (1,1) (1,0) (1,-1)");
  // 4 corners with 3 tests, 24 edge squares with 5, 36 inner squares with 8.
  int tests[9] = {};
  int count = -1, functions = 0;
  for (const std::string& l : lines) {
    if (l.rfind("int Parita_", 0) == 0 && l.find("//") != std::string::npos) count = 0, ++functions;
    if (l.rfind("if (!(bits_", 0) == 0) ++count;
    if (l == "return 0;" && count >= 0 && count <= 8) ++tests[count];
  }
  EXPECT_EQ(functions, 64);
  EXPECT_EQ(tests[3], 4);
  EXPECT_EQ(tests[5], 24);
  EXPECT_EQ(tests[8], 36);
  // Square 63's neighbour bits include bit 31 of the high word: negative.
  EXPECT_NE(dir.Read("PARITA.CPP").find("if (!(bits_high&-2147483648)) return 1;"),
            std::string::npos);
  // The table: "NULL" on the header's line, then one entry per line.
  const auto header = std::find(lines.begin(), lines.end(),
                                "int (*Parita_Pole[65])(unsigned int,unsigned int)={NULL");
  ASSERT_NE(header, lines.end());
  ASSERT_EQ(lines.end() - header, 66);
  for (int p = 1; p <= 64; ++p) EXPECT_EQ(header[p], ",Parita_" + std::to_string(p));
  EXPECT_EQ(lines.back(), "};");
}

TEST(Generators, HrajKoncBBInitPrintsItsExamples) {
  ScratchDir dir;
  DataFolder folder(dir.path());
  theEngine.GenerateHrajKoncBBInit();
  const std::vector<std::string> lines = Lines(dir.Read("HRAJKONCBB32INITn.CPP"));
  const std::vector<std::string> n4 = {"void HrajKoncBBInit_4()//1 4",
                                       "{",
                                       "BYTE flips;",
                                       "flips=0;",
                                       "//smer (0,-1)",
                                       "if (m_b1&(4)){",
                                       "if (m_b1&(2)){",
                                       "if (m_b0&(1)){",
                                       "flips|=6;",
                                       "}",
                                       "}",
                                       "else if (m_b0&(2)){",
                                       "flips|=4;",
                                       "}",
                                       "}",
                                       "//smer (0,0)",
                                       "//smer (0,1)",
                                       "if (m_b1&(16)){",
                                       "if (m_b1&(32)){",
                                       "if (m_b1&(64)){",
                                       "if (m_b0&(128)){",
                                       "flips|=112;",
                                       "}",
                                       "}",
                                       "else if (m_b0&(64)){",
                                       "flips|=48;",
                                       "}",
                                       "}",
                                       "else if (m_b0&(32)){",
                                       "flips|=16;",
                                       "}",
                                       "}",
                                       "flipZV4[m_b0][(m_b1>>1)&63]=flips;",
                                       "if ((m_b0|m_b1|8)==255&&(m_b0&m_b1)==0)",
                                       "{",
                                       "flipZV4p[m_b1]=BituVBytu[flips];",
                                       "flipZV4f[m_b1]=flips;",
                                       "}",
                                       "}"};
  EXPECT_EQ(Function(lines, "void HrajKoncBBInit_4("), n4);
  // Position 1 runs east only: tests 2..64, closing 128, shorter runs closing
  // at 64 .. 4.
  std::string n1;
  for (const std::string& l : Function(lines, "void HrajKoncBBInit_1(")) n1 += l + "|";
  EXPECT_NE(n1.find("//smer (0,-1)|//smer (0,0)|//smer (0,1)|if (m_b1&(2)){|if (m_b1&(4)){|"
                    "if (m_b1&(8)){|if (m_b1&(16)){|if (m_b1&(32)){|if (m_b1&(64)){|"
                    "if (m_b0&(128)){|flips|=126;|}|}|else if (m_b0&(64)){|flips|=62;|}|}|"
                    "else if (m_b0&(32)){|flips|=30;|}|}|else if (m_b0&(16)){|flips|=14;|}|}|"
                    "else if (m_b0&(8)){|flips|=6;|}|}|else if (m_b0&(4)){|flips|=2;|}|}|"
                    "flipZV1[m_b0]"),
            std::string::npos)
      << n1;
  // Positions 2 and 7, 8 have no westward or eastward run respectively.
  for (const auto& [head, bare] :
       {std::pair{"void HrajKoncBBInit_2(", "//smer (0,-1)|//smer (0,0)|//smer (0,1)|if"},
        std::pair{"void HrajKoncBBInit_7(", "//smer (0,0)|//smer (0,1)|flipZV7"},
        std::pair{"void HrajKoncBBInit_8(", "//smer (0,0)|//smer (0,1)|flipZV8"}}) {
    std::string text;
    for (const std::string& l : Function(lines, head)) text += l + "|";
    EXPECT_NE(text.find(bare), std::string::npos) << text;
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "if ((m_b0|m_b1|128)==255&&(m_b0&m_b1)==0)"),
            lines.end());
  const auto header =
      std::find(lines.begin(), lines.end(), "void (*HrajKoncBBInit_Pole[9])()={NULL");
  ASSERT_NE(header, lines.end());
  ASSERT_EQ(lines.end() - header, 10);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(header[n], ",HrajKoncBBInit_" + std::to_string(n));
  EXPECT_EQ(lines.back(), "};");
}

TEST(Generators, ZebraFlipListNamesThePoleOrder) {
  ScratchDir dir;
  ChdirGuard cd(dir.path());
  theEngine.WriteZebraFlipList();
  const std::vector<std::string> lines = Lines(dir.Read("zebraflip.txt"));
  const char* const kOrder =
      "a1 h1 a8 h8 c3 f3 c6 f6 d1 e1 a4 h4 a5 h5 d8 e8 c1 f1 a3 h3 a6 h6 c8 f8 d3 e3 c4 f4 c5 "
      "f5 d6 e6 d2 e2 b4 g4 b5 g5 d7 e7 c2 f2 b3 g3 b6 g6 c7 f7 b1 g1 a2 h2 a7 h7 b8 g8 b2 g2 "
      "b7 g7";
  std::istringstream names(kOrder);
  std::string name;
  size_t i = 0;
  while (names >> name) {
    ASSERT_LT(i, lines.size());
    EXPECT_EQ(lines[i++], "TestFlips_bitboard_" + name + ",");
  }
  EXPECT_EQ(i, 60u);
  EXPECT_EQ(lines.size(), 60u);
}

TEST(Generators, ZebraFlipListIsTheFlipTable) {
  ScratchDir dir;
  ChdirGuard cd(dir.path());
  theEngine.WriteZebraFlipList();
  const std::vector<std::string> lines = Lines(dir.Read("zebraflip.txt"));
  ASSERT_EQ(lines.size(), 60u);
  // Entry p names the square of TestFlips_bitboard_Pole[p]: with no discs the
  // member leaves its own square alone in g_flips.
  for (int p = 1; p <= 60; ++p) {
    const std::string& l = lines[p - 1];
    ASSERT_EQ(l.size(), 22u) << l;
    ASSERT_EQ(l.rfind("TestFlips_bitboard_", 0), 0u) << l;
    const int square = (l[20] - '1') * 8 + (l[19] - 'a');
    TestFlips_bitboard_Pole[p](0, 0, 0, 0);
    EXPECT_EQ(JoinWords(g_flips.high, g_flips.low), uint64_t{1} << square) << l;
  }
  // And the table's initialiser in the committed source is the same list.
  std::string list;
  for (const std::string& l : lines) list += l + "\n";
  EXPECT_NE(ReadWholeFile(kGenerated + "testflips.cpp").find("{\nnullptr,\n" + list + "TestFlips_bitboard_d4,\n"),
            std::string::npos);
}

TEST(Generators, UncreatableFilesAreSkipped) {
  ScratchDir dir;
  DataFolder folder(dir.File("missing/folder"));
  theEngine.GenerateParita();
  theEngine.GenerateHrajKoncBBInit();
  ChdirGuard cd(dir.path());
  std::filesystem::create_directory(dir.File("zebraflip.txt"));  // a folder in the file's place
  theEngine.WriteZebraFlipList();
  EXPECT_FALSE(dir.Exists("missing"));
}

TEST(Generators, RayMask) {
  int32_t out[2] = {7, 7};
  EXPECT_EQ(RayMask(out, 3, 3, 1, 1, 0), out);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 0);
  RayMask(out, 3, 3, 1, 1, -2);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 0);
  // From square 0 along the rank: 8, 16, 24 low; 32, 40, 48 high.
  RayMask(out, 0, 0, 1, 0, 6);
  EXPECT_EQ(out[1], 16843008);
  EXPECT_EQ(out[0], 65793);
  // Past the edge it stops: square 62 toward 63 and beyond.
  RayMask(out, 7, 6, 0, 1, 5);
  EXPECT_EQ(out[0], -2147483648);
  EXPECT_EQ(out[1], 0);
  // A row's own bits, as the row-table generator uses them.
  RayMask(out, 0, 3, 0, 1, 3);
  EXPECT_EQ(out[1], 112);
  RayMask(out, 0, 3, 0, -1, 2);
  EXPECT_EQ(out[1], 6);
  // Down from row 5 across the words: square 34 high, 26 and 18 low.
  RayMask(out, 5, 2, -1, 0, 3);
  EXPECT_EQ(out[0], 1 << 2);
  EXPECT_EQ(out[1], (1 << 26) | (1 << 18));
}

}  // namespace
