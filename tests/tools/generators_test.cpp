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

// The committed outputs in the source tree are read for comparison, while the generators write to
// scratch folders.
const std::string kGenerated = std::string(KAVLIND_SOURCE_DIR) + "/engine/generated/";
const std::string kTools = std::string(KAVLIND_SOURCE_DIR) + "/tools/generated/";

// Existence is asserted before the texts are compared because ReadWholeFile returns an empty
// string for a missing file: without it, two missing files would count as equal.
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
  const std::vector<std::string> lines = CrLfLines(dir.Read("PARITA.CPP"));
  // The numbers after the head are row and column from 1. Square 0 has neighbours 1, 8 and 9,
  // hence the masks 2, 256 and 512 in the low word.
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
  // Row 8, column 1 is square 56. Its neighbours 57, 48 and 49 are bits 25, 16 and 17 of the high
  // word: 33554432, 65536 and 131072.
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
  // The order of directions is not the same for each square: here (1,1) comes before (1,0), while
  // Parita_1 has them the other way round. Cutting six characters drops "//smer" and keeps the
  // blank, so the joined text shows the order.
  const std::vector<std::string> p62 = Function(lines, "int Parita_62(");
  std::string comments;
  for (const std::string& l : p62)
    if (l.rfind("//smer", 0) == 0) comments += l.substr(6);
  EXPECT_EQ(comments, " (-1,1) (-1,0) (-1,-1) (0,1) (0,-1) (1,1) (1,0) (1,-1)");
  // 4 corners with 3 tests, 24 edge squares with 5, 36 inner squares with 8.
  int tests[9] = {};
  // A count of -1 means no function head has been seen yet. A head with its position comment
  // starts the count at 0, and "return 0;" files the finished count under its number of tests.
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
  // The 66 lines are the header, 64 entries and the closing "};". NULL fills index 0, so poles 1
  // to 64 index the table directly. Asserting the length first keeps header[p] inside the vector.
  ASSERT_EQ(lines.end() - header, 66);
  for (int p = 1; p <= 64; ++p) EXPECT_EQ(header[p], ",Parita_" + std::to_string(p));
  EXPECT_EQ(lines.back(), "};");
}

TEST(Generators, HrajKoncBBInitPrintsItsExamples) {
  ScratchDir dir;
  DataFolder folder(dir.path());
  theEngine.GenerateHrajKoncBBInit();
  const std::vector<std::string> lines = CrLfLines(dir.Read("HRAJKONCBB32INITn.CPP"));
  // Position 4 is bit 8 of the row byte. With m_b1 = 6 and m_b0 = 1 the western run 4, 2 is closed
  // by 1, so flips = 6 is stored in flipZV4[1][3]. The second index drops both edge bits, since an
  // edge disc cannot be enclosed along its row. The p and f tables are filled where the other
  // seven squares are taken and no bit is in both bytes; there m_b1 alone picks the entry.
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
  // Joining the lines with a bar lets one search check that they follow each other directly, so an
  // extra branch between two of them makes the match fail.
  for (const std::string& l : Function(lines, "void HrajKoncBBInit_1(")) n1 += l + "|";
  // The run from position 1 is the closing bit less 2: closing at 128 turns 126, at 64 turns 62 =
  // 2+4+8+16+32, and so on down to 2 for closing at 4. There is no branch for closing at 2, as
  // nothing would lie between.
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
    // A run needs one disc to turn and another to close it, so two squares on that side. Position
    // 2 has a single square to the west, position 7 a single one to the east and position 8 none.
    std::string text;
    for (const std::string& l : Function(lines, head)) text += l + "|";
    EXPECT_NE(text.find(bare), std::string::npos) << text;
  }
  // The constant in the full-row condition is the position's own bit: 128 for position 8, where
  // position 4 has 8.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "if ((m_b0|m_b1|128)==255&&(m_b0&m_b1)==0)"),
            lines.end());
  const auto header =
      std::find(lines.begin(), lines.end(), "void (*HrajKoncBBInit_Pole[9])()={NULL");
  ASSERT_NE(header, lines.end());
  ASSERT_EQ(lines.end() - header, 10);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(header[n], ",HrajKoncBBInit_" + std::to_string(n));
  EXPECT_EQ(lines.back(), "};");
}

// This list goes to the working directory, so the test moves there with ChdirGuard where the other
// generators get a DataFolder.
TEST(Generators, ZebraFlipListNamesThePoleOrder) {
  ScratchDir dir;
  ChdirGuard cd(dir.path());
  theEngine.WriteZebraFlipList();
  const std::vector<std::string> lines = CrLfLines(dir.Read("zebraflip.txt"));
  const char* const kOrder =
      "a1 h1 a8 h8 c3 f3 c6 f6 d1 e1 a4 h4 a5 h5 d8 e8 c1 f1 a3 h3 a6 h6 c8 f8 d3 e3 c4 f4 c5 "
      "f5 d6 e6 d2 e2 b4 g4 b5 g5 d7 e7 c2 f2 b3 g3 b6 g6 c7 f7 b1 g1 a2 h2 a7 h7 b8 g8 b2 g2 "
      "b7 g7";
  std::istringstream names(kOrder);
  std::string name;
  size_t i = 0;
  while (names >> name) {
    // Stops the test before lines[i] could be read past the end when the list is too short; the
    // two counts after the loop catch a list that is too long.
    ASSERT_LT(i, lines.size());
    EXPECT_EQ(lines[i++], "TestFlips_bitboard_" + name + ",");
  }
  EXPECT_EQ(i, 60u);
  // 60 is the 64 squares without the four centre ones, d4, e4, d5 and e5.
  EXPECT_EQ(lines.size(), 60u);
}

TEST(Generators, ZebraFlipListIsTheFlipTable) {
  ScratchDir dir;
  ChdirGuard cd(dir.path());
  theEngine.WriteZebraFlipList();
  const std::vector<std::string> lines = CrLfLines(dir.Read("zebraflip.txt"));
  ASSERT_EQ(lines.size(), 60u);
  // Entry p names the square of TestFlips_bitboard_Pole[p]: with no discs the
  // member leaves its own square alone in g_flips.
  for (int p = 1; p <= 60; ++p) {
    const std::string& l = lines[p - 1];
    // The prefix has 19 characters, then come file, rank and comma: 22 in all. So l[19] is the
    // file and l[20] the rank, and "c3" gives 2 * 8 + 2 = 18.
    ASSERT_EQ(l.size(), 22u) << l;
    ASSERT_EQ(l.rfind("TestFlips_bitboard_", 0), 0u) << l;
    const int square = (l[20] - '1') * 8 + (l[19] - 'a');
    // The call goes through the table, so a function standing at the wrong index shows up as a
    // wrong bit in g_flips, even when the printed names are in order.
    TestFlips_bitboard_Pole[p](0, 0, 0, 0);
    EXPECT_EQ(JoinWords(g_flips.high, g_flips.low), uint64_t{1} << square) << l;
  }
  // And the table's initialiser in the committed source is the same list.
  std::string list;
  // CrLfLines has removed the line ends, and the committed source is searched with bare LF. The
  // nullptr entry before the list and d4 after it pin both ends, so the 60 names must be entries 1
  // to 60 of the initialiser.
  for (const std::string& l : lines) list += l + "\n";
  EXPECT_NE(ReadWholeFile(kGenerated + "testflips.cpp")
                .find("{\nnullptr,\n" + list + "TestFlips_bitboard_d4,\n"),
            std::string::npos);
}

// The committed copy of this output is kept under the tools folder, not with the engine's
// generated sources.
TEST(Generators, LzeHratIsTheCommittedText) {
  ScratchDir dir;
  DataFolder folder(dir.path());
  theEngine.GenerateLzeHrat();
  ASSERT_TRUE(dir.Exists("LZEHRAT.CPP"));
  EXPECT_EQ(dir.Read("LZEHRAT.CPP"), ReadWholeFile(kTools + "LZEHRAT.CPP"));
}

// The lines of a printed function from its declaration to its last line.
std::vector<std::string> LinesBetween(const std::vector<std::string>& lines,
                                      const std::string& head, const std::string& last) {
  // rfind with position 0 is a starts-with test, so a head matches whatever position comment
  // follows it. When no line matches, the second search starts at the end and the result is empty;
  // callers check the size before they index into it.
  const auto begin = std::find_if(lines.begin(), lines.end(),
                                  [&](const std::string& l) { return l.rfind(head, 0) == 0; });
  const auto end = std::find(begin, lines.end(), last);
  return end == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(begin, end + 1);
}

// Pole of a square, as the tables order them.
int PoleOf(int square) {
  // Poles count from 1, hence the + 1. A square that is not in the table would give 65.
  return static_cast<int>(std::find(PoleToSquare, PoleToSquare + 64, square) - PoleToSquare) + 1;
}

TEST(Generators, LzeHratPrintsItsExamples) {
  ScratchDir dir;
  DataFolder folder(dir.path());
  theEngine.GenerateLzeHrat();
  const std::string text = dir.Read("LZEHRAT.CPP");
  const std::vector<std::string> lines = CrLfLines(text);
  EXPECT_EQ(lines.size(), 5996u);
  // Pole 1, Black: the row's eastern lookup first (leading blank, no "||"),
  // then the column and the diagonal to the far edge.
  std::vector<std::string> c1 = {"int LzeHratC_1()//1 1",
                                 "{",
                                 "return ",
                                 "//smer (-1,-1)",
                                 "//smer (-1,0)",
                                 "//smer (-1,1)",
                                 "//smer (0,-1)",
                                 "//smer (0,0)",
                                 "//smer (0,1)",
                                 " lzehrat_V[m_r[1]>>(2*0+2)][0]//smer (1,-1)",
                                 "//smer (1,0)",
                                 "|| (m_r[2]&2) &&"};
  for (int w = 3; w <= 7; ++w) {
    c1.push_back("((m_r[" + std::to_string(w) + "]&1)");
    c1.push_back("||(m_r[" + std::to_string(w) + "]&2)&&");
  }
  c1.push_back("((m_r[8]&1)");
  // Rows 3 to 7 leave one parenthesis open each and row 8 leaves one more, which makes the six
  // closed here.
  c1.insert(c1.end(), 6, ")");
  c1.push_back("//smer (1,1)");
  c1.push_back("|| (m_r[2]&8) &&");
  for (int w = 3; w <= 7; ++w) {
    // On the diagonal, row w meets column w, so Black's bit is 1 << 2(w-1) and White's is twice
    // that: 16 and 32 in row 3. Row 8 closes with 1 << 14 = 16384.
    const int own = 1 << (2 * (w - 1));
    c1.push_back("((m_r[" + std::to_string(w) + "]&" + std::to_string(own) + ")");
    c1.push_back("||(m_r[" + std::to_string(w) + "]&" + std::to_string(2 * own) + ")&&");
  }
  c1.push_back("((m_r[8]&16384)");
  c1.insert(c1.end(), 6, ")");
  c1.push_back(";}");
  EXPECT_EQ(LinesBetween(lines, "int LzeHratC_1()", ";}"), c1);
  // Pole 2 opens with the western lookup, without a leading blank.
  const std::vector<std::string> c2 = LinesBetween(lines, "int LzeHratC_2()", ";}");
  ASSERT_GT(c2.size(), 8u);
  // The mask keeps the 14 bits of columns 1 to 7, and 1 << 14 sets Black's bit in the field of
  // column 8, the square itself. Index 7 comes after the head, the brace, "return " and four
  // direction headings.
  EXPECT_EQ(c2[7], "lzehrat_Z[(m_r[1]&((1<<(2*7))-1))|(1<<(2*7))][0]//smer (0,0)");
  // White's own bit is the upper bit of a field.
  const std::vector<std::string> b61 = LinesBetween(lines, "int LzeHratB_61()", ";}");
  // From row 4, column 4 toward (-1,-1) Black must hold column 3 of row 3 (16). Then White closes
  // at column 2 of row 2 (8), or Black holds that square too (4) and White closes at column 1 of
  // row 1 (2).
  const std::vector<std::string> b61Start = {"int LzeHratB_61()//4 4",
                                             "{",
                                             "return ",
                                             "//smer (-1,-1)",
                                             " (m_r[3]&16) &&",
                                             "((m_r[2]&8)",
                                             "||(m_r[2]&4)&&",
                                             "((m_r[1]&2)",
                                             ")",
                                             ")",
                                             "//smer (-1,0)"};
  ASSERT_GT(b61.size(), b61Start.size());
  EXPECT_EQ(std::vector<std::string>(b61.begin(), b61.begin() + b61Start.size()), b61Start);
  // Terms per function by the first-square rule: 3 where row and column both
  // lie near an edge, 8 where both lie in 2..5, 5 elsewhere; the first term
  // alone goes without "||", and the row's lookups only where a run fits.
  for (const char colour : {'C', 'B'})
    for (int p = 1; p <= 64; ++p) {
      const std::string name = std::string("LzeHrat") + colour + "_" + std::to_string(p);
      const int square = PoleToSquare[p - 1], r = square >> 3, c = square & 7;
      int terms = 0, joined = 0, west = 0, east = 0;
      for (const std::string& l : LinesBetween(lines, "int " + name + "()", ";}")) {
        // The blank after the bars tells a new term, "|| (m_r[", from a step inside a term,
        // "||(m_r[". Lookup lines count as terms wherever the lookup stands in the line.
        const bool start = l.rfind(" (m_r[", 0) == 0 || l.rfind("|| (m_r[", 0) == 0 ||
                           l.find("lzehrat_") != std::string::npos;
        terms += start;
        joined += start && (l.rfind("||", 0) == 0 || l.rfind(" ||", 0) == 0);
        west += l.find("lzehrat_Z") != std::string::npos;
        east += l.find("lzehrat_V") != std::string::npos;
      }
      const auto nearEdge = [](int v) { return v <= 1 || v >= 6; };
      // A direction is printed when two squares lie that way. A row near an edge loses the three
      // directions toward that edge, leaving 5 of 8; a column near an edge as well loses two more,
      // as they share a diagonal, leaving 3.
      const int want = nearEdge(r) && nearEdge(c) ? 3 : !nearEdge(r) && !nearEdge(c) ? 8 : 5;
      EXPECT_EQ(terms, want) << name;
      EXPECT_EQ(joined, terms - 1) << name;
      // The count is compared with a truth value, so exactly one western lookup is wanted from
      // column 2 on and none before it; the next line mirrors this for the east.
      EXPECT_EQ(west, c >= 2) << name;
      EXPECT_EQ(east, c <= 5) << name;
    }
  // Black's table, then White's functions and table.
  for (const char colour : {'C', 'B'}) {
    const std::string prefix = std::string("LzeHrat") + colour + "_";
    const auto header = std::find(lines.begin(), lines.end(),
                                  std::string("int (*LzeHrat") + colour + "_Pole[65])()={NULL");
    ASSERT_NE(header, lines.end());
    ASSERT_GE(lines.end() - header, 66);
    for (int p = 1; p <= 64; ++p) EXPECT_EQ(header[p], "," + prefix + std::to_string(p));
    EXPECT_EQ(header[65], "};");
  }
  // The table of Black must stand before the first function of White, which fixes the order of the
  // two halves of the file.
  EXPECT_LT(text.find("LzeHratC_Pole"), text.find("int LzeHratB_1()"));
  EXPECT_EQ(lines.back(), "};");
}

TEST(Generators, HrajKoncBB58PrintsItsExamples) {
  ScratchDir dir;
  DataFolder folder(dir.path());
  theEngine.GenerateHrajKoncBB58();
  const std::string text = dir.Read("HRAJKONCBB58.CPP");
  const std::vector<std::string> lines = CrLfLines(text);
  EXPECT_EQ(lines.size(), 12236u);
  // A line with d squares to the edge has d - 2 shorter runs, each printed as an "else". Over the
  // 64 squares the columns give 240 and the diagonals 220, and two colours make 920. The rows add
  // none, since they use the lookup table.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("else ", 0) == 0; }),
            920);
  // Pole 1, Black: the row from the row table with the unshifted low words;
  // of the other lines only (1,0) and (1,1), whose closing square 63 prints
  // negative.
  std::string c1;
  // The first "}" line ends this cut, so it covers the function up to the longest run of (1,0).
  // That run turns squares 8, 16 and 24 (256 + 65536 + 16777216 = 16843008) and 32, 40 and 48 (1 +
  // 256 + 65536 = 65793), six discs, and closes at square 56.
  for (const std::string& l : LinesBetween(lines, "int HrajKoncBBC_1()", "}")) c1 += l + "|";
  EXPECT_EQ(c1,
            "int HrajKoncBBC_1()//1 1|{|int pom;|int pom3;|//smer (0,0)|//smer (0,-1)|"
            "//smer (0,1)|pom=flipZV1[(m_bb0.low)&255][(m_bb1.low>>1)&63];|m_bb0.low|=pom;|"
            "pom3=BituVBytu[pom];|//smer (-1,0)|//smer (-1,-1)|//smer (-1,1)|//smer (1,0)|"
            "if (m_bb1.low&(256)){|if (m_bb1.low&(65536)){|if (m_bb1.low&(16777216)){|"
            "if (m_bb1.high&(1)){|if (m_bb1.high&(256)){|if (m_bb1.high&(65536)){|"
            "if (m_bb0.high&(16777216)){|m_bb0.low|=16843008;|m_bb0.high|=65793;|pom3+=6;|}|")
      << c1;
  // A second cut down to the return statement is needed to reach the (1,1) part, which lies beyond
  // the first closing brace.
  const std::vector<std::string> c1Whole =
      LinesBetween(lines, "int HrajKoncBBC_1()", "return pom3;");
  const auto diagonal = std::find(c1Whole.begin(), c1Whole.end(), "//smer (1,1)");
  ASSERT_LT(diagonal + 8, c1Whole.end());
  // The diagonal starts at square 9 (512 in the low word), its sixth test is square 54 (bit 22 of
  // the high word, 4194304), and square 63 closes it.
  EXPECT_EQ(diagonal[1], "if (m_bb1.low&(512)){");
  EXPECT_EQ(diagonal[6], "if (m_bb1.high&(4194304)){");
  EXPECT_EQ(diagonal[7], "if (m_bb0.high&(-2147483648)){");
  // The row lookup by the square's row: row 0 without a first shift, row 4
  // with the shifts 0 and 1 but none when adding.
  const struct {
    // Square 10 is row 1, column 2, so it uses flipZV3, a shift of 8 for the player's own byte and
    // 9 for the other side's, the extra 1 dropping the edge bit. From row 4 on the high words are
    // used and the shifts start again at 0. White's functions swap m_bb0 and m_bb1.
    int square;
    char colour;
    const char* lookup;
    const char* add;
  } rows[] = {
      {0, 'C', "pom=flipZV1[(m_bb0.low)&255][(m_bb1.low>>1)&63];", "m_bb0.low|=pom;"},
      {10, 'B', "pom=flipZV3[(m_bb1.low>>8)&255][(m_bb0.low>>9)&63];", "m_bb1.low|=pom<<(8);"},
      {31, 'C', "pom=flipZV8[(m_bb0.low>>24)&255][(m_bb1.low>>25)&63];", "m_bb0.low|=pom<<(24);"},
      {36, 'C', "pom=flipZV5[(m_bb0.high>>0)&255][(m_bb1.high>>1)&63];", "m_bb0.high|=pom;"},
      {47, 'B', "pom=flipZV8[(m_bb1.high>>8)&255][(m_bb0.high>>9)&63];", "m_bb1.high|=pom<<(8);"},
      {63, 'B', "pom=flipZV8[(m_bb1.high>>24)&255][(m_bb0.high>>25)&63];",
       "m_bb1.high|=pom<<(24);"},
  };
  for (const auto& row : rows) {
    const std::string head = std::string("int HrajKoncBB") + row.colour + "_" +
                             std::to_string(PoleOf(row.square)) + "()";
    const std::vector<std::string> f = LinesBetween(lines, head, "}");
    // The lookup comes right after the last of the row's three headings, so the next three lines
    // are the lookup, the update of the own word and the disc count.
    const auto lookup = std::find(f.begin(), f.end(), "//smer (0,1)");
    ASSERT_LT(lookup + 3, f.end()) << head;
    EXPECT_EQ(lookup[1], row.lookup) << head;
    EXPECT_EQ(lookup[2], row.add) << head;
    EXPECT_EQ(lookup[3], "pom3=BituVBytu[pom];") << head;
  }
  // The tails: White gains the played disc too; the played square's bit is
  // negative on squares 31 and 63.
  const std::vector<std::string> b63 = LinesBetween(lines, "int HrajKoncBBB_4()", "return pom3;");
  // With nothing turned the function returns before it changes counts or side. The turned discs
  // were so far only added to the mover's words, so the last two steps clear them from the other
  // side's; without these a square would belong to both colours.
  const std::vector<std::string> tail63 = {
      "if (pom3==0) return 0;",   "m_pocetB+=pom3+1;;", "m_cislotahu--;",
      "m_bb1.high|=-2147483648;", "m_naradeB^=1;",      "m_bb0.low&=~m_bb1.low;",
      "m_bb0.high&=~m_bb1.high;", "return pom3;"};
  ASSERT_GT(b63.size(), tail63.size());
  EXPECT_EQ(std::vector<std::string>(b63.end() - tail63.size(), b63.end()), tail63);
  const std::vector<std::string> c31 =
      LinesBetween(lines, "int HrajKoncBBC_" + std::to_string(PoleOf(31)) + "()", "return pom3;");
  ASSERT_GT(c31.size(), 6u);
  // Counted from the end, the eight-line tail has the disc count at 7 and the played disc at 5.
  // Black's move takes just the turned discs off White's count, without the + 1 of White's own
  // move.
  EXPECT_EQ(c31[c31.size() - 7], "m_pocetB-=pom3;");
  EXPECT_EQ(c31[c31.size() - 5], "m_bb0.low|=-2147483648;");
  for (const char colour : {'C', 'B'}) {
    const std::string prefix = std::string("HrajKoncBB") + colour + "_";
    const auto header = std::find(lines.begin(), lines.end(),
                                  std::string("int (*HrajKoncBB") + colour + "_Pole[65])()={NULL");
    ASSERT_NE(header, lines.end());
    ASSERT_GE(lines.end() - header, 66);
    for (int p = 1; p <= 64; ++p) EXPECT_EQ(header[p], "," + prefix + std::to_string(p));
    EXPECT_EQ(header[65], "};");
  }
  EXPECT_LT(text.find("HrajKoncBBC_Pole"), text.find("int HrajKoncBBB_1()"));
}

// The data folder's parent does not exist, so no output file can be opened there. Each generator
// must then return normally and must not create the folder.
TEST(Generators, UncreatableFilesAreSkipped) {
  ScratchDir dir;
  DataFolder folder(dir.File("missing/folder"));
  theEngine.GenerateParita();
  theEngine.GenerateHrajKoncBBInit();
  theEngine.GenerateLzeHrat();
  theEngine.GenerateHrajKoncBB58();
  ChdirGuard cd(dir.path());
  std::filesystem::create_directory(dir.File("zebraflip.txt"));  // a folder in the file's place
  theEngine.WriteZebraFlipList();
  EXPECT_FALSE(dir.Exists("missing"));
}

// Every "GenCode" item with a named pipe in its output file's place returns
// at once and leaves the pipe as it was.
TEST(Generators, ANamedPipeInTheFilesPlaceIsLeftAlone) {
  // Opening a named pipe for writing blocks until someone reads it, and nobody does here. The
  // watchdog turns such a hang into a failed run.
  Watchdog watchdog(60);
  ScratchDir dir;
  DataFolder folder(dir.path());
  ChdirGuard cd(dir.path());
  struct Item {
    const char* file;
    void (CLogika::*generate)();
  };
  for (const Item& item :
       {Item{"PARITA.CPP", &CLogika::GenerateParita},
        Item{"HRAJKONCBB32INITn.CPP", &CLogika::GenerateHrajKoncBBInit},
        Item{"zebraflip.txt", &CLogika::WriteZebraFlipList},
        Item{"LZEHRAT.CPP", &CLogika::GenerateLzeHrat},
        Item{"HRAJKONCBB58.CPP", &CLogika::GenerateHrajKoncBB58},
        Item{"KONC59.CPP", &CLogika::GenerateKonc59}, Item{"ABKONC.CPP", &CLogika::GenerateAbKonc},
        Item{"KONC59BB32.CPP", &CLogika::GenerateKonc59BB32},
        Item{"HRAJKONCBB32.CPP", &CLogika::GenerateHrajKoncBB32}}) {
    ASSERT_TRUE(MakeFifo(dir.File(item.file))) << item.file;
    (theEngine.*item.generate)();
    // IsFifo looks at the entry itself, so a pipe that was replaced by a regular file of the same
    // name is noticed.
    EXPECT_TRUE(IsFifo(dir.File(item.file))) << item.file;
  }
  // Nine items give nine names; a tenth would be a stray file that a generator left beside the
  // pipes.
  EXPECT_EQ(FolderNames(dir.path()).size(), 9u);  // the pipes alone
}

TEST(Generators, RayMask) {
  // The mask comes back as high word in out[0] and low word in out[1]. Starting from 7 shows that
  // the call clears both, also for a length of zero or less.
  int32_t out[2] = {7, 7};
  EXPECT_EQ(RayMask(out, 3, 3, 1, 1, 0), out);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 0);
  RayMask(out, 3, 3, 1, 1, -2);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 0);
  // From square 0 along the rank: 8, 16, 24 low; 32, 40, 48 high.
  RayMask(out, 0, 0, 1, 0, 6);
  // The start square is left out: 16843008 is bits 8, 16 and 24, and 65793 is bits 0, 8 and 16.
  // They are the masks HrajKoncBBC_1 uses for its longest run down the column.
  EXPECT_EQ(out[1], 16843008);
  EXPECT_EQ(out[0], 65793);
  // Past the edge it stops: square 62 toward 63 and beyond.
  RayMask(out, 7, 6, 0, 1, 5);
  EXPECT_EQ(out[0], -2147483648);
  EXPECT_EQ(out[1], 0);
  // A row's own bits, as the row-table generator uses them.
  RayMask(out, 0, 3, 0, 1, 3);
  // Three steps east of column 3 give 16 + 32 + 64 = 112, and two steps west give 4 + 2 = 6, the
  // longest runs printed in HrajKoncBBInit_4.
  EXPECT_EQ(out[1], 112);
  RayMask(out, 0, 3, 0, -1, 2);
  EXPECT_EQ(out[1], 6);
  // Down from row 5 across the words: square 34 high, 26 and 18 low.
  RayMask(out, 5, 2, -1, 0, 3);
  EXPECT_EQ(out[0], 1 << 2);
  EXPECT_EQ(out[1], (1 << 26) | (1 << 18));
}

}  // namespace
