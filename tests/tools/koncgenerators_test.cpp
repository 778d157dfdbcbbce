// The generators of the end-of-game families: the two compiled families are
// the committed text byte for byte, and the printed text of all four follows
// its examples, including what the compiled behaviour cannot show (comments,
// shifts of 0, the table layout, the uncompiled files' frame).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/logika.h"
#include "tests/support/testsupport.h"
#include "tests/tools/generatortext.h"

namespace {

// It ends in a slash because the tests append a bare file name to it.
const std::string kGenerated = std::string(KAVLIND_SOURCE_DIR) + "/tools/generated/";

// Runs one generator into a scratch folder and returns its file's lines.
std::string Generate(void (CLogika::*generate)(), const char* file) {
  // The scratch folder is declared before the data folder, so it is destroyed after it: g_basePath
  // has its old value back before dir's destructor runs. The returned text is read earlier than
  // both.
  ScratchDir dir;
  DataFolder folder(dir.path());
  (theEngine.*generate)();
  // ASSERT_TRUE cannot be used in a function that returns a value, so a file that was not made is
  // recorded as a failure here and the read below still runs.
  EXPECT_TRUE(dir.Exists(file)) << file;
  return dir.Read(file);
}

// The inverse of PoleToSquare, found by a linear search. Poles count from 1 and the array from 0,
// hence p - 1. A square the table lacks gives 0, and no generated function carries that number, so
// looking up its text finds nothing and the caller's expectations fail.
int PoleOf(int square) {
  for (int p = 1; p <= 64; ++p)
    if (PoleToSquare[p - 1] == square) return p;
  return 0;
}

// The "//smer" comments of a function, joined.
std::string Directions(const std::vector<std::string>& function) {
  // "//smer " has seven characters and the cut starts after six, so the blank stays and separates
  // the entries; that is why the expected strings begin with a blank. The comment is looked for
  // anywhere in the line, since GenerateKonc59 prints some after a macro call, as in
  // "HRAJKONCCAST59Z(2,2,0)//smer (0,0)".
  std::string text;
  for (const std::string& l : function) {
    const size_t at = l.find("//smer ");
    if (at != std::string::npos) text += l.substr(at + 6);
  }
  return text;
}

// Compares whole lines, so a line with extra text before or after the expected one does not count.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The table after the last function: "NULL" on the header's line, one entry
// per pole, "};" last.
void ExpectTable(const std::vector<std::string>& lines, size_t headerAt, const std::string& header,
                 const std::string& entry) {
  // A table takes 66 lines: the header at headerAt, pole p at headerAt + p and "};" at headerAt +
  // 65. A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_LT(headerAt + 66, lines.size() + 1);
  // NULL fills index 0, so that a pole from 1 to 64 indexes the array directly. Each later entry
  // carries its comma in front, which is why the last one needs no special form.
  EXPECT_EQ(lines[headerAt], header + "NULL");
  for (int p = 1; p <= 64; ++p) EXPECT_EQ(lines[headerAt + p], "," + entry + std::to_string(p));
  EXPECT_EQ(lines[headerAt + 65], "};");
}

// Gives lines.size() when the line is absent. Passed on to ExpectTable, that value fails its bound
// check before any line is read.
size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) - lines.begin();
}

TEST(KoncGenerators, CompiledFamiliesAreTheCommittedText) {
  // Both sides are compared as one string, not through CrLfLines, so a change in line endings
  // fails too.
  EXPECT_EQ(Generate(&CLogika::GenerateKonc59BB32, "KONC59BB32.CPP"),
            ReadWholeFile(kGenerated + "KONC59BB32.CPP"));
  EXPECT_EQ(Generate(&CLogika::GenerateHrajKoncBB32, "HRAJKONCBB32.CPP"),
            ReadWholeFile(kGenerated + "HRAJKONCBB32.CPP"));
}

// The printed functions count the discs a move would turn from the opponent's bits alone: a clear
// bit at the end of a run is taken as the disc that closes it. The test compares one function
// whole, parts of two others, then the row line and the direction order of all 64, and the table
// last.
TEST(KoncGenerators, Konc59BB32PrintsItsExamples) {
  const std::vector<std::string> lines =
      CrLfLines(Generate(&CLogika::GenerateKonc59BB32, "KONC59BB32.CPP"));
  // Square 27 is row 3, column 3. Upwards its neighbours are squares 19, 11 and 3, so the masks
  // are 524288, 2048 and 8. The chain "2:0:1:0" closes the nested conditions from the inside out:
  // square 19 clear gives 0, square 11 clear gives 1, square 3 clear gives 2, and all three set
  // give 0, as nothing closes the run. Downwards the squares start at 35, which is bit 3 of the
  // high word, so the mask is 8 again.
  const std::vector<std::string> p61 = {
      "int HrajKonc59BBn_61(int oppbits_low, int oppbits_high)//4 4",
      "{",
      "int pom3;",
      "//smer (0,0)",
      "//smer (0,-1)",
      "//smer (0,1)",
      "pom3=flipZV4p[(oppbits_low>>24)&255];",
      "//smer (-1,0)",
      "pom3+=(oppbits_low&(524288))?",
      "(oppbits_low&(2048))?",
      "(~oppbits_low&(8))?",
      "2:0:1:0;",
      "//smer (-1,-1)",
      "pom3+=(oppbits_low&(262144))?",
      "(oppbits_low&(512))?",
      "(~oppbits_low&(1))?",
      "2:0:1:0;",
      "//smer (-1,1)",
      "pom3+=(oppbits_low&(1048576))?",
      "(oppbits_low&(8192))?",
      "(~oppbits_low&(64))?",
      "2:0:1:0;",
      "//smer (1,0)",
      "pom3+=(oppbits_high&(8))?",
      "(oppbits_high&(2048))?",
      "(oppbits_high&(524288))?",
      "(~oppbits_high&(134217728))?",
      "3:0:2:1:0;",
      "//smer (1,-1)",
      "pom3+=(oppbits_high&(4))?",
      "(oppbits_high&(512))?",
      "(~oppbits_high&(65536))?",
      "2:0:1:0;",
      "//smer (1,1)",
      "pom3+=(oppbits_high&(16))?",
      "(oppbits_high&(8192))?",
      "(oppbits_high&(4194304))?",
      "(~oppbits_high&(-2147483648))?",
      "3:0:2:1:0;",
      "return pom3;",
      "}"};
  // The opening parenthesis belongs to the searched head: without it a short number such as 1
  // would also match functions 10 to 19.
  EXPECT_EQ(Function(lines, "int HrajKonc59BBn_61("), p61);

  // Square 0: the column and the diagonal, each six tests long.
  std::string p1;
  // Joining the lines with "|" lets one substring search check several lines together with their
  // order and that nothing is printed between them.
  for (const std::string& l : Function(lines, "int HrajKonc59BBn_1(")) p1 += l + "|";
  EXPECT_NE(p1.find("pom3=flipZV1p[(oppbits_low)&255];|"), std::string::npos) << p1;
  // Down from square 0 come squares 8, 16 and 24 in the low word, then 32, 40 and 48 as bits 0, 8
  // and 16 of the high word. Square 56, bit 24, is the last on the line and is tested inverted: if
  // it is clear after six opponent discs the count is 6, if it is set the count is 0. Direction
  // (1,-1) is a bare comment because column 0 has nothing to its left.
  EXPECT_NE(p1.find("//smer (1,0)|pom3+=(oppbits_low&(256))?|(oppbits_low&(65536))?|"
                    "(oppbits_low&(16777216))?|(oppbits_high&(1))?|(oppbits_high&(256))?|"
                    "(oppbits_high&(65536))?|(~oppbits_high&(16777216))?|6:0:5:4:3:2:1:0;|"
                    "//smer (1,-1)|//smer (1,1)|pom3+=(oppbits_low&(512))?|"
                    "(oppbits_low&(262144))?|(oppbits_low&(134217728))?|(oppbits_high&(16))?|"
                    "(oppbits_high&(8192))?|(oppbits_high&(4194304))?|"
                    "(~oppbits_high&(-2147483648))?|6:0:5:4:3:2:1:0;|return pom3;"),
            std::string::npos)
      << p1;
  // Square 3: the short diagonal toward column 0 and the one across the words.
  std::string p9;
  for (const std::string& l : Function(lines, "int HrajKonc59BBn_9(")) p9 += l + "|";
  EXPECT_NE(p9.find("pom3=flipZV4p[(oppbits_low)&255];|"), std::string::npos) << p9;
  // Toward column 0 the run is 10, 17, 24, all in the low word. The other diagonal is 12, 21, 30
  // and then 39, which is bit 7 of the high word, so only its last test changes word.
  EXPECT_NE(p9.find("//smer (1,-1)|pom3+=(oppbits_low&(1024))?|(oppbits_low&(131072))?|"
                    "(~oppbits_low&(16777216))?|2:0:1:0;|//smer (1,1)|pom3+=(oppbits_low&(4096))?|"
                    "(oppbits_low&(2097152))?|(oppbits_low&(1073741824))?|(~oppbits_high&(128))?|"
                    "3:0:2:1:0;|return"),
            std::string::npos)
      << p9;

  // Row 4 reads its byte from the high word with a shift of 0; every
  // function lists the nine directions in the bitboard order.
  for (int square = 0; square < 64; ++square) {
    // Squares count row by row, eight to a row: square 44 is row 5, column 4.
    const int r = square >> 3, c = square & 7;
    const std::vector<std::string> f =
        Function(lines, "int HrajKonc59BBn_" + std::to_string(PoleOf(square)) + "(");
    const std::string word = r >= 4 ? "oppbits_high" : "oppbits_low";
    // The high word starts at row 4, so 32 is taken off the shift: row 5 is read with a shift of
    // 8, row 3 with 24 from the low word.
    const int shift = r >= 4 ? 8 * r - 32 : 8 * r;
    // Only row 0 is printed without a shift; row 4 keeps its ">>0". For square 44 the line is
    // "pom3=flipZV5p[(oppbits_high>>8)&255];", the array's number being the column counted from 1.
    const std::string row = "pom3=flipZV" + std::to_string(c + 1) + "p[(" + word +
                            (r == 0 ? "" : ">>" + std::to_string(shift)) + ")&255];";
    EXPECT_TRUE(Contains(f, row)) << square << " " << row;
    EXPECT_EQ(Directions(f), " (0,0) (0,-1) (0,1) (-1,0) (-1,-1) (-1,1) (1,0) (1,-1) (1,1)")
        << square;
  }
  // Square 32 written out as a literal, so the shift of 0 is checked without the arithmetic used
  // in the loop.
  EXPECT_TRUE(
      Contains(Function(lines, "int HrajKonc59BBn_13("), "pom3=flipZV1p[(oppbits_high>>0)&255];"));
  // Counting back from the end also checks that the table closes the file: its "};" must be the
  // last line.
  ExpectTable(lines, lines.size() - 66, "int (*HrajKonc59BBn_Pole[65])(int,int)={",
              "HrajKonc59BBn_");
}

// These functions take both sides' bits, turn the discs in their own copies of mybits, and leave
// the result in g_flips while returning the number turned. A move that turns nothing returns 0
// before g_flips is written.
TEST(KoncGenerators, HrajKoncBB32PrintsItsExamples) {
  const std::vector<std::string> lines =
      CrLfLines(Generate(&CLogika::GenerateHrajKoncBB32, "HRAJKONCBB32.CPP"));
  // Each line of square 27: the opponent tests, the farthest closing square
  // with the whole run's mask, the shorter runs closed inside it.
  const std::vector<std::string> p61 = {
      "int HrajKoncBBn_61(unsigned int mybits_low,unsigned int mybits_high, unsigned int "
      "oppbits_low, unsigned int oppbits_high)//4 4",
      "{",
      "int pom;",
      "int pom3;",
      "//smer (0,0)",
      "//smer (0,-1)",
      "//smer (0,1)",
      "pom=flipZV4[(mybits_low>>24)&255][(oppbits_low>>25)&63];",
      "mybits_low|=(pom<<(24));",
      "pom3=BituVBytu[pom];",
      "//smer (-1,0)",
      "if (oppbits_low&(524288)){",
      "if (oppbits_low&(2048)){",
      "if (mybits_low&(8)){",
      "mybits_low|=526336;",
      "pom3+=2;",
      "}",
      "}",
      "else if (mybits_low&(2048)){",
      "mybits_low|=524288;",
      "pom3+=1;",
      "}",
      "}",
      "//smer (-1,-1)",
      "if (oppbits_low&(262144)){",
      "if (oppbits_low&(512)){",
      "if (mybits_low&(1)){",
      "mybits_low|=262656;",
      "pom3+=2;",
      "}",
      "}",
      "else if (mybits_low&(512)){",
      "mybits_low|=262144;",
      "pom3+=1;",
      "}",
      "}",
      "//smer (-1,1)",
      "if (oppbits_low&(1048576)){",
      "if (oppbits_low&(8192)){",
      "if (mybits_low&(64)){",
      "mybits_low|=1056768;",
      "pom3+=2;",
      "}",
      "}",
      "else if (mybits_low&(8192)){",
      "mybits_low|=1048576;",
      "pom3+=1;",
      "}",
      "}",
      "//smer (1,0)",
      "if (oppbits_high&(8)){",
      "if (oppbits_high&(2048)){",
      "if (oppbits_high&(524288)){",
      "if (mybits_high&(134217728)){",
      "mybits_high|=526344;",
      "pom3+=3;",
      "}",
      "}",
      "else if (mybits_high&(524288)){",
      "mybits_high|=2056;",
      "pom3+=2;",
      "}",
      "}",
      "else if (mybits_high&(2048)){",
      "mybits_high|=8;",
      "pom3+=1;",
      "}",
      "}",
      "//smer (1,-1)",
      "if (oppbits_high&(4)){",
      "if (oppbits_high&(512)){",
      "if (mybits_high&(65536)){",
      "mybits_high|=516;",
      "pom3+=2;",
      "}",
      "}",
      "else if (mybits_high&(512)){",
      "mybits_high|=4;",
      "pom3+=1;",
      "}",
      "}",
      "//smer (1,1)",
      "if (oppbits_high&(16)){",
      "if (oppbits_high&(8192)){",
      "if (oppbits_high&(4194304)){",
      "if (mybits_high&(-2147483648)){",
      "mybits_high|=4202512;",
      "pom3+=3;",
      "}",
      "}",
      "else if (mybits_high&(4194304)){",
      "mybits_high|=8208;",
      "pom3+=2;",
      "}",
      "}",
      "else if (mybits_high&(8192)){",
      "mybits_high|=16;",
      "pom3+=1;",
      "}",
      "}",
      "if (pom3==0) return 0;",
      "mybits_low|=134217728;",
      "g_flips.low=mybits_low;",
      "g_flips.high=mybits_high;",
      "return pom3;",
      "}"};
  // Each mask is the sum of the squares between the played one and the closing disc. Toward square
  // 63 the opponent may hold 36, 45 and 54, bits 4, 13 and 22 of the high word: 16 + 8192 +
  // 4194304 = 4202512, adding 3. If 54 closes the run instead, the mask is 16 + 8192 = 8208,
  // adding 2. The inner "}" lines do not end the search for the function's end, since none is
  // followed by a new declaration.
  EXPECT_EQ(Function(lines, "int HrajKoncBBn_61("), p61);

  // Square 0's column crosses into the high word: both masks, low first,
  // and its shorter runs close at 65536, 256, 1 (high), 16777216, 65536 (low).
  std::string p1;
  for (const std::string& l : Function(lines, "int HrajKoncBBn_1(")) p1 += l + "|";
  EXPECT_NE(p1.find("pom=flipZV1[(mybits_low)&255][(oppbits_low>>1)&63];|mybits_low|=pom;|"
                    "pom3=BituVBytu[pom];|"),
            std::string::npos)
      << p1;
  // With all six discs turned the low mask is 256 + 65536 + 16777216 = 16843008 and the high one 1
  // + 256 + 65536 = 65793. A run closed at square 32 turns only 8, 16 and 24, so no high mask is
  // printed there; an empty mask leaves out its line.
  EXPECT_NE(p1.find("//smer (1,0)|if (oppbits_low&(256)){|if (oppbits_low&(65536)){|"
                    "if (oppbits_low&(16777216)){|if (oppbits_high&(1)){|if (oppbits_high&(256)){|"
                    "if (oppbits_high&(65536)){|if (mybits_high&(16777216)){|"
                    "mybits_low|=16843008;|mybits_high|=65793;|pom3+=6;|}|}|"
                    "else if (mybits_high&(65536)){|mybits_low|=16843008;|mybits_high|=257;|"
                    "pom3+=5;|}|}|else if (mybits_high&(256)){|mybits_low|=16843008;|"
                    "mybits_high|=1;|pom3+=4;|}|}|else if (mybits_high&(1)){|"
                    "mybits_low|=16843008;|pom3+=3;|}|}|else if (mybits_low&(16777216)){|"
                    "mybits_low|=65792;|pom3+=2;|}|}|else if (mybits_low&(65536)){|"
                    "mybits_low|=256;|pom3+=1;|}|}|//smer (1,-1)|"),
            std::string::npos)
      << p1;

  for (int square = 0; square < 64; ++square) {
    // The opponent's row is shifted one bit further than the player's and cut to six bits, because
    // a disc in column 0 or 7 can never be enclosed along the row.
    const int r = square >> 3, c = square & 7;
    const std::vector<std::string> f =
        Function(lines, "int HrajKoncBBn_" + std::to_string(PoleOf(square)) + "(");
    const std::string n = std::to_string(c + 1);
    std::vector<std::string> row;
    // Row 0 needs no shift for the player's byte or for the result, and none is printed.
    if (r == 0) {
      row = {"pom=flipZV" + n + "[(mybits_low)&255][(oppbits_low>>1)&63];", "mybits_low|=pom;"};
    } else if (r <= 3) {
      // For row 3 this gives ">>24" for the player, ">>25" for the opponent and "<<(24)" to put
      // the result back.
      row = {"pom=flipZV" + n + "[(mybits_low>>" + std::to_string(8 * r) + ")&255][(oppbits_low>>" +
                 std::to_string(8 * r + 1) + ")&63];",
             "mybits_low|=(pom<<(" + std::to_string(8 * r) + "));"};
    } else {
      // Row 4 is uneven: the reads print ">>0" and ">>1", but the result goes back as
      // "mybits_high|=pom;" with no shift of 0. Row 5 has 8, 9 and 8.
      row = {"pom=flipZV" + n + "[(mybits_high>>" + std::to_string(8 * r - 32) +
                 ")&255][(oppbits_high>>" + std::to_string(8 * r - 31) + ")&63];",
             r == 4 ? "mybits_high|=pom;"
                    : "mybits_high|=(pom<<(" + std::to_string(8 * r - 32) + "));"};
    }
    // The row is looked up once for both directions, and its code stands under the last of the
    // three comments (0,0), (0,-1) and (0,1).
    const auto at = std::find(f.begin(), f.end(), "//smer (0,1)");
    ASSERT_LT(at + 3, f.end()) << square;
    // The row's count is assigned, not added: it is what gives pom3 its first value, so it has to
    // come before the directions that use "+=".
    EXPECT_EQ(std::vector<std::string>(at + 1, at + 4),
              std::vector<std::string>({row[0], row[1], "pom3=BituVBytu[pom];"}))
        << square;
    EXPECT_EQ(Directions(f), " (0,0) (0,-1) (0,1) (-1,0) (-1,-1) (-1,1) (1,0) (1,-1) (1,1)")
        << square;
    // The square's own bit, in its own word, after the legality test.
    const int32_t bit = static_cast<int32_t>(uint32_t{1} << (square & 31));
    const std::vector<std::string> tail(f.end() - 6, f.end());
    // The played disc is set only after the test for 0 and is not counted: the returned number
    // covers the turned discs alone.
    EXPECT_EQ(
        tail,
        std::vector<std::string>(
            {"if (pom3==0) return 0;",
             std::string(r <= 3 ? "mybits_low|=" : "mybits_high|=") + std::to_string(bit) + ";",
             "g_flips.low=mybits_low;", "g_flips.high=mybits_high;", "return pom3;", "}"}))
        << square;
  }
  // Squares 31 and 63, and a mask holding square 31 (square 7's column:
  // 15, 23 and 31 in the low word), print negative.
  EXPECT_TRUE(Contains(Function(lines, "int HrajKoncBBn_12("), "mybits_low|=-2147483648;"));
  EXPECT_TRUE(Contains(Function(lines, "int HrajKoncBBn_4("), "mybits_high|=-2147483648;"));
  // Bits 15, 23 and 31 together are 0x80808000, printed as -2139062272.
  EXPECT_TRUE(Contains(Function(lines, "int HrajKoncBBn_2("),
                       "mybits_low|=" + std::to_string(static_cast<int32_t>(0x80808000u)) + ";"));
  ExpectTable(lines, lines.size() - 66,
              "int (*HrajKoncBBn_Pole[65])(unsigned int,unsigned int,unsigned int,unsigned int)={",
              "HrajKoncBBn_");
}

// The expected text shows the board by rows: row r, from 0, is m_r[r + 1], and column c takes two
// bits, 2c for a C disc and 2c + 1 for a B disc. Unlike in the bitboard functions, the last test
// of a line asks for the player's own bit, not for a clear opponent bit.
TEST(KoncGenerators, Konc59PrintsItsExamples) {
  const std::vector<std::string> lines =
      CrLfLines(Generate(&CLogika::GenerateKonc59, "KONC59.CPP"));
  const std::vector<std::string> c5 = {"int HrajKonc59C_5()//3 3",
                                       "{",
                                       "int pom3=0;",
                                       "//smer (-1,-1)",
                                       "pom3+=",
                                       "(8&m_r[2])?",
                                       "(1&m_r[1])?",
                                       "1:0:0;",
                                       "//smer (-1,0)",
                                       "pom3+=",
                                       "(32&m_r[2])?",
                                       "(16&m_r[1])?",
                                       "1:0:0;",
                                       "//smer (-1,1)",
                                       "pom3+=",
                                       "(128&m_r[2])?",
                                       "(256&m_r[1])?",
                                       "1:0:0;",
                                       "//smer (0,-1)",
                                       "HRAJKONCCAST59Z(2,2,0)//smer (0,0)",
                                       "//smer (0,1)",
                                       "HRAJKONCCAST59V(2,2,0)//smer (1,-1)",
                                       "pom3+=",
                                       "(8&m_r[4])?",
                                       "(1&m_r[5])?",
                                       "1:0:0;",
                                       "//smer (1,0)",
                                       "pom3+=",
                                       "(32&m_r[4])?",
                                       "(32&m_r[5])?",
                                       "(32&m_r[6])?",
                                       "(32&m_r[7])?",
                                       "(16&m_r[8])?",
                                       "4:0:3:2:1:0;",
                                       "//smer (1,1)",
                                       "pom3+=",
                                       "(128&m_r[4])?",
                                       "(512&m_r[5])?",
                                       "(2048&m_r[6])?",
                                       "(8192&m_r[7])?",
                                       "(16384&m_r[8])?",
                                       "4:0:3:2:1:0;",
                                       "if (pom3==0) return 0;",
                                       "m_pocetB-=pom3;",
                                       "return pom3;",
                                       "}"};
  // Square 18 is row 2, column 2. Up and to the left, 8 in m_r[2] is a B disc in row 1, column 1,
  // and 1 in m_r[1] is a C disc in row 0, column 0; both must be there for the count of 1.
  // m_pocetB falls by the turned discs only, as the disc played is not a B one.
  EXPECT_EQ(Function(lines, "int HrajKonc59C_5("), c5);
  // White at the same square: the colours' bits swap, the tail counts the
  // disc played too.
  const std::vector<std::string> b5 = Function(lines, "int HrajKonc59B_5(");
  ASSERT_GT(b5.size(), 8u);
  // The same two squares as for C, with masks 4 and 2 in place of 8 and 1.
  EXPECT_EQ(std::vector<std::string>(b5.begin() + 4, b5.begin() + 8),
            std::vector<std::string>({"pom3+=", "(4&m_r[2])?", "(2&m_r[1])?", "1:0:0;"}));
  EXPECT_EQ(std::vector<std::string>(b5.end() - 4, b5.end()),
            std::vector<std::string>(
                {"if (pom3==0) return 0;", "m_pocetB+=pom3+1;;", "return pom3;", "}"}));

  for (const char colour : {'C', 'B'}) {
    for (int square = 0; square < 64; ++square) {
      // The value i is 0 for C and 1 for B, the third argument of the row macros.
      const int r = square >> 3, c = square & 7, i = colour == 'B';
      const std::vector<std::string> f =
          Function(lines, std::string("int HrajKonc59") + colour + "_" +
                              std::to_string(PoleOf(square)) + "(");
      std::string text;
      for (const std::string& l : f) text += l + "|";
      char args[48];
      std::snprintf(args, sizeof args, "(%d,%d,%d)", r, c, i);
      // The row's halves: west from column 2, east up to column 5.
      EXPECT_EQ(text.find(std::string("//smer (0,-1)|HRAJKONCCAST59Z") + args + "//smer (0,0)|") !=
                    std::string::npos,
                c >= 2)
          << text;
      // Both row checks work in two directions: the macro must be there when the condition holds
      // and must be missing when it does not. A run to the east needs one disc to turn and one to
      // close it, so column 5 is the last that can have one. The next direction's comment follows
      // the macro on the same printed line.
      EXPECT_EQ(text.find(std::string("//smer (0,1)|HRAJKONCCAST59V") + args + "//smer (1,-1)|") !=
                    std::string::npos,
                c <= 5)
          << text;
      // From the top or bottom row the lines off the board are bare comments.
      if (r == 0) {
        EXPECT_NE(text.find("//smer (-1,-1)|//smer (-1,0)|//smer (-1,1)|//smer (0,-1)|"),
                  std::string::npos)
            << text;
      }
      if (r == 7) {
        // The search for a count starts at the first downward direction, so the counts of the
        // upward lines before it do not matter.
        EXPECT_EQ(text.find("pom3+=", text.find("(1,-1)")), std::string::npos) << text;
      }
      // Here the directions go row by row from the upper left, not in the order of the bitboard
      // functions.
      EXPECT_EQ(Directions(f), " (-1,-1) (-1,0) (-1,1) (0,-1) (0,0) (0,1) (1,-1) (1,0) (1,1)")
          << square;
    }
  }
  // Black's functions and table, then White's.
  std::vector<std::string> heads;
  // Cutting at "()" drops the position comment of a function and the "={NULL" of a table, leaving
  // just the declared name.
  for (const std::string& l : lines)
    if (l.rfind("int Hraj", 0) == 0 || l.rfind("int (*", 0) == 0)
      heads.push_back(l.substr(0, l.find("()")));
  // Two colours with 64 functions and one table each make 130 heads: C's functions at 0 to 63, its
  // table at 64, B's functions at 65 to 128 and its table at 129.
  ASSERT_EQ(heads.size(), 130u);
  for (int p = 1; p <= 64; ++p) {
    EXPECT_EQ(heads[p - 1], "int HrajKonc59C_" + std::to_string(p));
    EXPECT_EQ(heads[64 + p], "int HrajKonc59B_" + std::to_string(p));
  }
  EXPECT_EQ(heads[64], "int (*HrajKonc59C_Pole[65])");
  EXPECT_EQ(heads[129], "int (*HrajKonc59B_Pole[65])");
  const size_t blackTable = IndexOf(lines, "int (*HrajKonc59C_Pole[65])()={NULL");
  ExpectTable(lines, blackTable, "int (*HrajKonc59C_Pole[65])()={", "HrajKonc59C_");
  // A table is 66 lines long, so B's first function must follow C's table with no line between.
  EXPECT_EQ(IndexOf(lines, "int HrajKonc59B_1()//1 1"), blackTable + 66);
  ExpectTable(lines, lines.size() - 66, "int (*HrajKonc59B_Pole[65])()={", "HrajKonc59B_");
}

// The expected file is built here from its repeated parts and compared whole, so an added, missing
// or moved line fails.
TEST(KoncGenerators, AbKoncPrintsFourUnrolledSearches) {
  const std::string text = Generate(&CLogika::GenerateAbKonc, "ABKONC.CPP");
  const std::vector<std::string> lines = CrLfLines(text);
  // maxvysl starts at alfa, so a search that finds nothing better returns alfa. Index 0 of
  // m_prazdnedalsi leads to the first empty square, and ppole stays one step behind pole so that
  // pole can be unlinked.
  const std::vector<std::string> head = {"int maxvysl, vysledek,jdehrat, pole,pom;",
                                         "int ppole;",
                                         "undokonc Undo;",
                                         "m_pocetpozic++;",
                                         "maxvysl=alfa;",
                                         "jdehrat=0;",
                                         "ODSEKNISTABILNI",
                                         "ULOZSTAVKONC",
                                         "ppole=0;",
                                         "pole=m_prazdnedalsi[0];"};
  // One block tries one empty square. After a legal move the square is unlinked from the list for
  // the deeper search and linked back before the result is judged, so the list is whole again even
  // when the block returns beta early. The last two lines step to the next square whether or not
  // the move was legal.
  auto block = [](const std::string& call) {
    return std::vector<std::string>{"{",
                                    "if(HrajKonc(pole))",
                                    "{",
                                    "m_prazdnedalsi[ppole]=m_prazdnedalsi[pole];",
                                    "jdehrat=1;",
                                    call,
                                    "m_prazdnedalsi[ppole]=pole;",
                                    "if (vysledek>maxvysl){",
                                    "if (vysledek>=beta)",
                                    "{",
                                    "ZpetKonc2();",
                                    "return beta;",
                                    "}",
                                    "maxvysl=vysledek;",
                                    "}",
                                    "ZpetKonc(Undo);",
                                    "}",
                                    "ppole=pole;",
                                    "pole=m_prazdnedalsi[pole];",
                                    "}"};
  };
  // The whole file: 5, 4, 3 and 2 blocks, the last search calling the
  // two-argument AlfaBetaKonc_59; no table.
  std::vector<std::string> expected;
  for (int m = 55; m <= 58; ++m) {
    expected.push_back("int CLogika::AlfaBetaKonc_" + std::to_string(m) +
                       "(int alfa, int beta, int apass){");
    expected.insert(expected.end(), head.begin(), head.end());
    // The bounds are swapped and negated for the other side. Searches 55 to 57 pass 0 as apass,
    // since a move was just made.
    const std::string call =
        m == 58 ? "vysledek=-AlfaBetaKonc_59(-beta,-maxvysl);"
                : "vysledek=-AlfaBetaKonc_" + std::to_string(m + 1) + "(-beta,-maxvysl,0);";
    // One block per empty square, with no loop or end test in the printed text: search 55 gets 60
    // - 55 = 5 blocks, search 58 gets 2.
    for (int n = 60 - m; n > 0; --n) {
      const std::vector<std::string> b = block(call);
      expected.insert(expected.end(), b.begin(), b.end());
    }
    // Without any legal move the turn passes: m_naradeB is flipped, the same search runs with
    // apass 1, and m_naradeB is flipped back. If that side cannot move either, apass is set and
    // the position is evaluated, which ends the recursion.
    for (const std::string& l :
         {std::string("if (!jdehrat)"), std::string("{"), std::string("if (apass)"),
          std::string("return OcenPoziciKonc();"), std::string("else"), std::string("{"),
          std::string("m_naradeB^=1;"),
          "vysledek=-AlfaBetaKonc_" + std::to_string(m) + "(-beta,-maxvysl,1);",
          std::string("m_naradeB^=1;"), std::string("return vysledek;"), std::string("}"),
          std::string("}"), std::string("return maxvysl;"), std::string("}")})
      expected.push_back(l);
  }
  EXPECT_EQ(lines, expected);
}

TEST(KoncGenerators, UncreatableFilesAreSkipped) {
  ScratchDir dir;
  // Neither "missing" nor "folder" inside it exists, so no file can be created at this path. The
  // generators are called directly because Generate expects a file.
  DataFolder folder(dir.File("missing/folder"));
  theEngine.GenerateKonc59();
  theEngine.GenerateAbKonc();
  theEngine.GenerateKonc59BB32();
  theEngine.GenerateHrajKoncBB32();
  // Getting this far shows that all four returned; the check adds that none of them created the
  // folder itself.
  EXPECT_FALSE(dir.Exists("missing"));
}

}  // namespace
