// Weight files and the phase map. The files are written and parsed here by a
// plain model of the layout (per table and phase, every entry present or
// absent), and the readers are checked against that model, including
// truncated, padded and junk files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/datafile.h"
#include "engine/logika.h"
#include "engine/weights.h"
#include "tests/support/testsupport.h"

namespace {

// Checks the weight loaders and the saver of theEngine by comparing the global tables EvalN,
// EvalN2 and EvalN3 with an in-memory Model. For a load, Encode turns a Model into file bytes, the
// fixture writes them to a scratch folder that g_basePath points at, the loader fills the globals,
// and ExpectEvalN or ExpectEvalN2 compares them with what the Model predicts. For a save the path
// runs backwards: EvalN3 is filled and saved, and Decode parses the bytes. The globals outlive a
// test, so the fixture clears them before and after each one.
constexpr int kAbsent = INT_MIN;

// Squares per table, in file order; Encode and Decode walk the tables in this order, so it is part
// of the layout. The N2 list is this one without indices 2 and 4, the spare and edge8 tables.
const std::vector<int> kNSquares = {10, 10, 8, 9, 8, 8, 8, 8, 8, 7, 6, 5, 4};
const std::vector<int> kN2Squares = {10, 10, 9, 8, 8, 8, 8, 7, 6, 5, 4};

// A table over n squares has 3^n entries, so 4 squares give 81 and 10 give 59049.
int Pow3(int n) { return n == 0 ? 1 : 3 * Pow3(n - 1); }

// [table][phase][entry]: a value, or kAbsent.
using Model = std::vector<std::vector<std::vector<int>>>;

// Holds 16 phases for each table whatever the engine keeps, because the file stores all 16 and a
// reader has to step over the ones it drops.
Model EmptyModel(const std::vector<int>& squares) {
  Model m;
  for (int n : squares)
    m.push_back(std::vector<std::vector<int>>(16, std::vector<int>(Pow3(n), kAbsent)));
  return m;
}

// Values span the whole int16_t range, and kAbsent lies outside it, so a drawn value cannot be
// mistaken for a missing entry. A drawn 0 stays a present entry: it takes two bytes in the file
// although it loads the same as an absent one.
Model RandomModel(const std::vector<int>& squares, std::mt19937& rng, double presence) {
  Model m = EmptyModel(squares);
  std::uniform_real_distribution<double> u(0, 1);
  std::uniform_int_distribution<int> v(-32768, 32767);
  for (auto& table : m)
    for (auto& row : table)
      for (int& x : row)
        if (u(rng) < presence) x = v(rng);
  return m;
}

// An absent entry counts as 0, which is what the loaders are expected to store for it.
int Value(const Model& m, int t, int phase, int k) {
  const int v = m[t][phase][k];
  return v == kAbsent ? 0 : v;
}

// Low byte first whatever the host's byte order: 0x01020304 is written as 04 03 02 01.
void Put32(std::string* out, uint32_t w) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>(w >> (8 * i)));
}

// The file image of a model; with strayBits every bitmap bit past the last
// entry is set as well.
std::string Encode(const Model& m, bool strayBits = false) {
  std::string out;
  for (const auto& table : m)
    for (const auto& row : table) {
      const int entries = static_cast<int>(row.size());
      // Rounded up to whole 32-bit words: 59049 entries need 1846 words, the last of which uses
      // only 9 bits.
      std::vector<uint32_t> bitmap((entries + 31) / 32, 0);
      std::string values;
      for (int k = 0; k < entries; ++k) {
        // An absent entry leaves its bit clear and adds no bytes, so the position of a value
        // depends on how many present entries come before it.
        if (row[k] == kAbsent) continue;
        bitmap[k / 32] |= 1u << (k % 32);
        values.push_back(static_cast<char>(row[k] & 0xFF));
        values.push_back(static_cast<char>((row[k] >> 8) & 0xFF));
      }
      // Powers of three are odd, so entries % 32 is not 0 and the last word has unused bits to
      // set. For 81 entries the remainder is 17 and bits 17 to 31 are set, with no values written
      // for them.
      if (strayBits) bitmap.back() |= ~((1u << (entries % 32)) - 1);
      for (uint32_t w : bitmap) Put32(&out, w);
      out += values;
    }
  return out;
}

// Parses an image; nullopt when it ends inside a phase block.
std::optional<Model> Decode(const std::string& bytes, const std::vector<int>& squares) {
  Model m = EmptyModel(squares);
  size_t at = 0;
  // Going through unsigned char stops a byte of 0x80 or more from being sign-extended and spoiling
  // the higher bits of the word.
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])); };
  for (size_t t = 0; t < squares.size(); ++t)
    for (int phase = 0; phase < 16; ++phase) {
      const int entries = Pow3(squares[t]);
      const size_t words = (entries + 31) / 32;
      // The offset does not pass the end, because each read is checked first; the unsigned
      // subtraction therefore cannot wrap.
      if (bytes.size() - at < 4 * words) return std::nullopt;
      std::vector<uint32_t> bitmap(words);
      for (size_t w = 0; w < words; ++w, at += 4)
        bitmap[w] = byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24;
      // Stops at the entry count, so bitmap bits beyond it take no value bytes.
      for (int k = 0; k < entries; ++k) {
        if (!(bitmap[k / 32] >> (k % 32) & 1)) continue;
        if (bytes.size() - at < 2) return std::nullopt;
        // The cast to int16_t restores the sign: bytes FF FF become -1, not 65535.
        m[t][phase][k] = static_cast<int16_t>(byte(at) | byte(at + 1) << 8);
        at += 2;
      }
    }
  // Bytes left over after the last block are ignored, as the loaders are expected to do.
  return m;
}

void ClearAllWeights() {
  std::memset(&EvalN, 0, sizeof EvalN);
  std::memset(&EvalN2, 0, sizeof EvalN2);
  std::memset(&EvalN3, 0, sizeof EvalN3);
  EvalN3Bias = 0;
}

class WeightFiles : public ::testing::Test {
 protected:
  // The old path is saved before it is overwritten, and TearDown puts it back. Both copies move
  // sizeof saved_ bytes, so g_basePath must be at least that large.
  void SetUp() override {
    std::memcpy(saved_, g_basePath, sizeof saved_);
    std::snprintf(g_basePath, sizeof g_basePath, "%s", dir_.path().c_str());
    ClearAllWeights();
  }
  void TearDown() override {
    std::memcpy(g_basePath, saved_, sizeof saved_);
    ClearAllWeights();
  }

  void WriteN(const std::string& bytes) { dir_.Write("KavEvalN.dat", bytes); }
  void WriteN2(const std::string& bytes) { dir_.Write("KavEvalN2.dat", bytes); }

  // EvalN as the model says, phases 0-4.
  void ExpectEvalN(const Model& m) {
    // The comparison is exact, so the loader has to multiply by 0.01 in double and round to float
    // once; scaling in float could differ in the last bit.
    const auto tables = EvalNFileTables();
    for (int t = 0; t < kEvalNTables; ++t)
      for (int phase = 0; phase < kEvalNPhases; ++phase)
        for (int k = 0; k < Pow3(kNSquares[t]); ++k)
          ASSERT_EQ(tables[t].Row(phase)[k], static_cast<float>(Value(m, t, phase, k) * 0.01))
              << "table " << t << " phase " << phase << " entry " << k;
  }

  // EvalN2 as the model blended through the phase map says.
  void ExpectEvalN2(const Model& m) {
    const auto tables = FileTables(EvalN2);
    for (int t = 0; t < kInt16Tables; ++t)
      for (int e = 0; e < kEvalN2Rows; ++e) {
        // Row e mixes two neighbouring phases: share f of phase p and the rest of phase p + 1.
        // Phase p + 1 exists for e up to 53; from 54 on the map gives phase 15, the last one.
        const int p = theEngine.m_phase[e];
        const double f = theEngine.m_phaseBlend[e];
        for (int k = 0; k < Pow3(kN2Squares[t]); ++k) {
          // The sum is formed in double and the cast cuts toward zero, so neither rounding to
          // nearest nor summing in integers would match.
          const int expected =
              static_cast<int>((1 - f) * Value(m, t, p + 1, k) + f * Value(m, t, p, k));
          ASSERT_EQ(tables[t].Row(e)[k], expected)
              << "table " << t << " row " << e << " entry " << k;
        }
      }
  }

  // Marks that tell which tables a load has touched.
  void SetMarks() {
    // The marks sit at the first entry of some tables and at the far end of others: 6560 is the
    // last index of an 8-square table and 80 the last of a 4-square one. Tests call this right
    // before a load, as a load may wipe some of them.
    EvalN.rc1[0][0] = 9;
    EvalN.edge8[0][0] = 9;
    EvalN.spare[4][6560] = 9;
    EvalN2.rc1[0][0] = 9;
    EvalN2.u4[45][80] = 9;
    EvalN3Bias = 9;
  }

  ScratchDir dir_;
  char saved_[256];
};

// The share falls within each phase and returns to 1 when the next begins: in six steps up to e =
// 11, two up to 21 and four up to 53, and it stays at 1 from there. For e = 27 the step is (27 -
// 22) % 4 = 1, so phase 8 has a share of 0.75.
TEST(PhaseMap, MatchesTheTable) {
  const int phases[61] = {0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  1,  2,  2,  3,  3,
                          4,  4,  5,  5,  6,  6,  7,  7,  7,  7,  8,  8,  8,  8,  9,  9,
                          9,  9,  10, 10, 10, 10, 11, 11, 11, 11, 12, 12, 12, 12, 13, 13,
                          13, 13, 14, 14, 14, 14, 15, 15, 15, 15, 15, 15, 15};
  const float six[6] = {1.0f, 0.83f, 0.66f, 0.5f, 0.33f, 0.16f};
  const float four[4] = {1.0f, 0.75f, 0.5f, 0.25f};
  for (int e = 0; e <= 60; ++e) {
    float share;
    if (e < 12) {
      share = six[e % 6];
    } else if (e < 22) {
      share = e % 2 ? 0.5f : 1.0f;
    } else if (e < 54) {
      share = four[(e - 22) % 4];
    } else {
      share = 1.0f;
    }
    EXPECT_EQ(theEngine.m_phase[e], phases[e]) << e;
    EXPECT_EQ(theEngine.m_phaseBlend[e], share) << e;
  }
  // Single-precision decimals, not sixths.
  EXPECT_LT(double(theEngine.m_phaseBlend[1]), 0.83);
  EXPECT_GT(double(theEngine.m_phaseBlend[2]), 0.66);
  EXPECT_GT(double(theEngine.m_phaseBlend[4]), 0.33);
  EXPECT_LT(double(theEngine.m_phaseBlend[5]), 0.16);
  EXPECT_NE(double(theEngine.m_phaseBlend[7]), 5.0 / 6);
}

// Ties the position of each table in the file to a named member. ExpectEvalN and ExpectEvalN2
// reach the tables through the same lists, so a swap of two tables of equal size would go
// unnoticed there.
TEST_F(WeightFiles, TablesLieInFileOrder) {
  const auto n = EvalNFileTables();
  const float* const named[kEvalNTables] = {
      EvalN.rc1[0], EvalN.b2x5[0], EvalN.spare[0], EvalN.b3x3[0], EvalN.edge8[0],
      EvalN.rc2[0], EvalN.rc3[0],  EvalN.rc4[0],   EvalN.u8[0],   EvalN.u7[0],
      EvalN.u6[0],  EvalN.u5[0],   EvalN.u4[0]};
  for (int t = 0; t < kEvalNTables; ++t) {
    EXPECT_EQ(n[t].data, named[t]) << t;
    EXPECT_EQ(n[t].squares, kNSquares[t]) << t;
  }
  const auto n2 = FileTables(EvalN2);
  const int16_t* const named2[kInt16Tables] = {
      EvalN2.rc1[0], EvalN2.b2x5[0], EvalN2.b3x3[0], EvalN2.rc2[0], EvalN2.rc3[0], EvalN2.rc4[0],
      EvalN2.u8[0],  EvalN2.u7[0],   EvalN2.u6[0],   EvalN2.u5[0],  EvalN2.u4[0]};
  for (int t = 0; t < kInt16Tables; ++t) {
    EXPECT_EQ(n2[t].data, named2[t]) << t;
    EXPECT_EQ(n2[t].squares, kN2Squares[t]) << t;
  }
  // A pattern without a table of its own gives a null row: kRC1Mirror in EvalN, and kEdge8 in
  // EvalN2, which has no edge table.
  EXPECT_EQ(EvalNRow(kRC1Mirror, 0), nullptr);
  EXPECT_EQ(EvalNRow(kEdge8, 3), EvalN.edge8[3]);
  EXPECT_EQ(EvalN2Row(kEdge8, 0), nullptr);
  EXPECT_EQ(EvalN2Row(k2x5, 45), EvalN2.b2x5[45]);
  EXPECT_EQ(EvalN3Row(kU4, 15), EvalN3.u4[15]);
}

TEST_F(WeightFiles, AllAbsentFilesAreJustTheirBitmaps) {
  const std::string n = Encode(EmptyModel(kNSquares));
  const std::string n2 = Encode(EmptyModel(kN2Squares));
  // The bitmaps of one phase take 5647 words over the 13 tables, so 5647 * 4 bytes * 16 phases =
  // 361408. The 11 tables of N2 take 5235 words, which gives 335040.
  EXPECT_EQ(n.size(), 361408u);
  EXPECT_EQ(n2.size(), 335040u);
  // Accepted: every table, the edge and spare ones included, is overwritten.
  SetMarks();
  WriteN(n);
  theEngine.LoadEvalN();
  ExpectEvalN(EmptyModel(kNSquares));
  WriteN2(n2);
  theEngine.LoadEvalN2();
  ExpectEvalN2(EmptyModel(kN2Squares));
  EXPECT_EQ(EvalN3Bias, 0);
}

TEST_F(WeightFiles, EvalNKeepsPhasesZeroToFourInDiscs) {
  std::mt19937 rng(11);
  const Model m = RandomModel(kNSquares, rng, 0.5);
  WriteN(Encode(m));
  theEngine.LoadEvalN();
  ExpectEvalN(m);
}

TEST_F(WeightFiles, EvalNScalesByOneHundredthAndDropsLaterPhases) {
  Model m = EmptyModel(kNSquares);
  m[0][0][7] = 250;
  // Table 12 is U4. Its phase 5 value must be read past without landing in a row that is kept,
  // which the loop over EvalN.u4 checks.
  m[12][5][3] = 250;  // phase 5 of U4: read and dropped
  WriteN(Encode(m));
  theEngine.LoadEvalN();
  EXPECT_EQ(EvalN.rc1[0][7], 2.5f);
  for (int phase = 0; phase < kEvalNPhases; ++phase) EXPECT_EQ(EvalN.u4[phase][3], 0.0f);
  ExpectEvalN(m);
}

TEST_F(WeightFiles, EvalN2BlendExample) {
  // Both signs are tried because the cut goes toward zero: -82.99... must become -82, where
  // rounding down would give -83.
  for (int sign : {1, -1}) {
    Model m = EmptyModel(kN2Squares);
    m[10][0][0] = 100 * sign;  // U4 entry 0, phase 0 only
    WriteN2(Encode(m));
    theEngine.LoadEvalN2();
    // The shares are floats, so 100 * 0.83f is just under 83 and gives 82, while 100 * 0.66f is
    // just over 66 and gives 66. Row 6 is pure phase 1, which is empty here, hence 0.
    const int expected[7] = {100, 82, 66, 50, 33, 15, 0};
    for (int e = 0; e < 7; ++e) EXPECT_EQ(EvalN2.u4[e][0], sign * expected[e]) << e;
    for (int e = 7; e < kEvalN2Rows; ++e) EXPECT_EQ(EvalN2.u4[e][0], 0) << e;
  }
}

TEST_F(WeightFiles, EvalN2BlendsEveryRowThroughThePhaseMap) {
  std::mt19937 rng(12);
  const Model m = RandomModel(kN2Squares, rng, 0.7);
  WriteN2(Encode(m));
  // A successful load of N2 must also reset the bias, so it starts out nonzero.
  EvalN3Bias = 3.5f;
  theEngine.LoadEvalN2();
  EXPECT_EQ(EvalN3Bias, 0);
  ExpectEvalN2(m);
}

TEST_F(WeightFiles, MissingFiles) {
  SetMarks();
  // A folder in a file's place is a file that cannot be opened.
  ASSERT_EQ(mkdir(dir_.File("KavEvalN.dat").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(dir_.File("KavEvalN2.dat").c_str(), 0755), 0);
  // The two loaders differ when there is no file: LoadEvalN still zeroes rc1 but leaves edge8 and
  // spare, while LoadEvalN2 leaves the tables checked here as they were and resets only
  // EvalN3Bias.
  theEngine.LoadEvalN();
  EXPECT_EQ(EvalN.rc1[0][0], 0.0f);    // cleared
  EXPECT_EQ(EvalN.edge8[0][0], 9.0f);  // not cleared: no file ever filled it
  EXPECT_EQ(EvalN.spare[4][6560], 9.0f);
  theEngine.LoadEvalN2();
  EXPECT_EQ(EvalN3Bias, 0);
  EXPECT_EQ(EvalN2.rc1[0][0], 9);  // untouched
  EXPECT_EQ(EvalN2.u4[45][80], 9);
}

// A file that ends inside any phase block is treated exactly like a missing
// one.
TEST_F(WeightFiles, TruncatedFilesAreTreatedAsMissing) {
  std::mt19937 rng(13);
  for (const bool n2 : {false, true}) {
    const std::vector<int>& squares = n2 ? kN2Squares : kNSquares;
    const std::string whole = Encode(RandomModel(squares, rng, 0.05));
    // The bitmap of the first block, a 10-square table with 1846 words. The cuts around it end
    // just inside the bitmap, right before the first value, and in the middle of a value.
    const size_t firstBlock = 4 * 1846;
    std::vector<size_t> cuts = {
        0, 1, 3, 4, firstBlock - 1, firstBlock, firstBlock + 1, whole.size() - 2, whole.size() - 1};
    // The remainder is below the full size, so each random cut also loses at least one byte.
    for (int i = 0; i < 12; ++i) cuts.push_back(rng() % whole.size());
    for (size_t cut : cuts) {
      // Set again for each cut, since the previous load has zeroed some of the marks.
      SetMarks();
      if (n2) {
        WriteN2(whole.substr(0, cut));
        theEngine.LoadEvalN2();
        EXPECT_EQ(EvalN2.rc1[0][0], 9) << cut;
        EXPECT_EQ(EvalN2.u4[45][80], 9) << cut;
        EXPECT_EQ(EvalN3Bias, 0);
      } else {
        WriteN(whole.substr(0, cut));
        theEngine.LoadEvalN();
        EXPECT_EQ(EvalN.rc1[0][0], 0.0f) << cut;
        EXPECT_EQ(EvalN.edge8[0][0], 9.0f) << cut;
        EXPECT_EQ(EvalN.spare[4][6560], 9.0f) << cut;
      }
    }
  }
}

TEST_F(WeightFiles, StrayBitmapBitsAndTrailingBytesAreIgnored) {
  std::mt19937 rng(14);
  const Model n = RandomModel(kNSquares, rng, 0.3);
  const Model n2 = RandomModel(kN2Squares, rng, 0.3);
  // The stray bits have no values behind them. A reader that honoured them would take two bytes
  // too many for each and misread every later block.
  WriteN(Encode(n, true));
  WriteN2(Encode(n2, true));
  theEngine.LoadEvalN();
  theEngine.LoadEvalN2();
  ExpectEvalN(n);
  ExpectEvalN2(n2);

  // Without this the second pair of loads could do nothing and still pass on the values left by
  // the first.
  ClearAllWeights();
  WriteN(Encode(n) + std::string(1000, '\xff'));
  WriteN2(Encode(n2) + "junk");
  theEngine.LoadEvalN();
  theEngine.LoadEvalN2();
  ExpectEvalN(n);
  ExpectEvalN2(n2);
}

// Random bytes load as the layout reads them when they hold every block, and
// are refused like a missing file when they do not.
TEST_F(WeightFiles, JunkLoadsAsTheLayoutReadsIt) {
  std::mt19937 rng(15);
  // The size with every entry present: the bitmaps plus two bytes for each of the 180387 entries
  // of a phase, times 16 phases. For N2 the entries add up to 167265.
  const size_t longestN = Encode(EmptyModel(kNSquares)).size() + 2 * 180387 * 16;
  const size_t longestN2 = Encode(EmptyModel(kN2Squares)).size() + 2 * 167265 * 16;
  for (const bool n2 : {false, true}) {
    const std::vector<int>& squares = n2 ? kN2Squares : kNSquares;
    const size_t longest = n2 ? longestN2 : longestN;
    // With half the entries present an N file needs about 361408 + 2886192 = 3247600 bytes, some
    // 53% of the longest. Half the longest is therefore too short and three quarters is enough,
    // both by a margin far wider than the random spread.
    for (size_t length : {size_t{0}, size_t{2}, size_t{4000}, size_t{400000}, longest / 2,
                          longest * 3 / 4, longest, longest + 10}) {
      std::string junk(length, 0);
      for (char& c : junk) c = static_cast<char>(rng());
      const std::optional<Model> parsed = Decode(junk, squares);
      // Random bitmaps mark about half the entries present, so a file needs
      // a little over half the longest length to be whole.
      EXPECT_EQ(parsed.has_value(), length >= longest * 3 / 4) << length;
      SetMarks();
      if (n2) {
        WriteN2(junk);
        theEngine.LoadEvalN2();
        if (parsed) {
          ExpectEvalN2(*parsed);
        } else {
          EXPECT_EQ(EvalN2.rc1[0][0], 9) << length;
        }
      } else {
        WriteN(junk);
        theEngine.LoadEvalN();
        if (parsed) {
          ExpectEvalN(*parsed);
        } else {
          EXPECT_EQ(EvalN.edge8[0][0], 9.0f) << length;
          EXPECT_EQ(EvalN.rc1[0][0], 0.0f) << length;
        }
      }
    }
  }
}

TEST_F(WeightFiles, SaveEvalN3OfZerosIsEmptyBitmaps) {
  theEngine.SaveEvalN3();
  const std::string saved = dir_.Read("KavEvalN3.dat");
  EXPECT_EQ(saved.size(), 335040u);
  EXPECT_EQ(saved, Encode(EmptyModel(kN2Squares)));
}

TEST_F(WeightFiles, SaveEvalN3WritesOnlyEntriesAboveOneDisc) {
  // Stands on both sides of the limit: 100 and -100 are dropped, 101 and -101 kept. -32768 has no
  // positive counterpart in 16 bits, so taking its absolute value in int16_t would lose it.
  const int values[] = {101, -101, 100, -100, 32767, -32768, 0, 1, -1};
  for (int i = 0; i < 9; ++i) EvalN3.u4[3][10 + i] = static_cast<int16_t>(values[i]);
  theEngine.SaveEvalN3();
  const std::optional<Model> m = Decode(dir_.Read("KavEvalN3.dat"), kN2Squares);
  ASSERT_TRUE(m);
  for (int i = 0; i < 9; ++i) {
    const int v = values[i];
    EXPECT_EQ((*m)[10][3][10 + i], v > 100 || v < -100 ? v : kAbsent) << v;
  }
  // Takes over the one row already checked, so the comparison proves that all other rows of the
  // file are empty.
  Model expected = EmptyModel(kN2Squares);
  expected[10][3] = (*m)[10][3];
  EXPECT_EQ(*m, expected);
}

TEST_F(WeightFiles, SaveEvalN3ReadsBackThroughTheN2Reader) {
  std::mt19937 rng(16);
  std::uniform_int_distribution<int> v(-400, 400);
  Model masked = EmptyModel(kN2Squares);
  const auto tables = FileTables(EvalN3);
  for (int t = 0; t < kInt16Tables; ++t)
    for (int phase = 0; phase < 16; ++phase)
      for (int k = 0; k < Pow3(kN2Squares[t]); ++k) {
        const int x = v(rng);
        // EvalN3 gets every value, masked only those beyond 100 either way; the file has to match
        // masked byte for byte.
        tables[t].Row(phase)[k] = static_cast<int16_t>(x);
        if (x > 100 || x < -100) masked[t][phase][k] = x;
      }
  theEngine.SaveEvalN3();
  const std::string saved = dir_.Read("KavEvalN3.dat");
  const std::optional<Model> parsed = Decode(saved, kN2Squares);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, masked);
  EXPECT_EQ(saved, Encode(masked));

  // The saved N3 bytes are stored under the N2 name, as both files share one layout.
  WriteN2(saved);
  theEngine.LoadEvalN2();
  ExpectEvalN2(masked);
  // Rows with a full share are the phases themselves.
  for (int e : {0, 6, 12, 14, 16, 18, 20, 22, 26, 30, 34, 38, 42})
    for (int k = 0; k < 59049; ++k) {
      const int p = theEngine.m_phase[e];
      ASSERT_EQ(EvalN2.rc1[e][k], Value(masked, 0, p, k)) << e;
      ASSERT_EQ(EvalN2.rc1[e][k], std::abs(EvalN3.rc1[p][k]) > 100 ? EvalN3.rc1[p][k] : 0) << e;
    }
}

TEST_F(WeightFiles, SaveEvalN3IsSkippedWhenTheFileCannotBeCreated) {
  // The parent folder does not exist, so creating the file fails; the saver must neither make the
  // folder nor write elsewhere. TearDown restores the path.
  std::snprintf(g_basePath, sizeof g_basePath, "%s/no-such-folder", dir_.path().c_str());
  EvalN3.rc1[0][0] = 500;
  theEngine.SaveEvalN3();
  EXPECT_FALSE(dir_.Exists("no-such-folder"));
  EXPECT_FALSE(dir_.Exists("KavEvalN3.dat"));
}

}  // namespace
