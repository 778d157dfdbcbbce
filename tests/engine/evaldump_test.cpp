// The evaluation dumps: "Position.csv" read back line by line against the
// indices taken straight off a reference board and the weight tables, and
// the index listings decoded back to their numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/logika.h"
#include "engine/patterns.h"
#include "engine/weights.h"
#include "tests/support/gamefolder.h"
#include "tests/support/patternref.h"
#include "tests/support/refboard.h"

namespace {

void ClearAllWeights() {
  std::memset(&EvalN, 0, sizeof EvalN);
  std::memset(&EvalN3, 0, sizeof EvalN3);
}

// Weights that are never 0, so that a weight read from the wrong place or a
// phase EvalN does not store shows.
void FillWeights(std::mt19937& rng) {
  std::uniform_int_distribution<int> v(1, 3000);
  auto draw = [&] { return (rng() & 1 ? 1 : -1) * v(rng); };
  for (const auto& table : EvalNFileTables())
    for (int r = 0; r < kEvalNPhases; ++r)
      for (int k = 0; k < Power3(table.squares); ++k)
        table.Row(r)[k] = static_cast<float>(draw() * 0.01);
  for (const auto& table : FileTables(EvalN3))
    for (int r = 0; r < kEvalN3Phases; ++r)
      for (int k = 0; k < Power3(table.squares); ++k)
        table.Row(r)[k] = static_cast<int16_t>(draw());
}

// The instance labels of both lists, in order.
std::vector<std::string> Labels() {
  const std::pair<const char*, int> patterns[] = {{"RC1", 4}, {"RC2", 4}, {"RC3", 4}, {"RC4", 4},
                                                  {"3x3", 4}, {"2x5", 8}, {"U8", 2},  {"U7", 4},
                                                  {"U6", 4},  {"U5", 4},  {"U4", 4}};
  std::vector<std::string> labels;
  for (const auto& [name, count] : patterns)
    for (int i = 0; i < count; ++i)
      labels.push_back(std::string(name) + "[" + std::to_string(i) + "]");
  return labels;
}

std::string Printed(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", v);
  return text;
}

std::string Text(int index, int length) {
  char text[11];
  PatternIndexToText(index, text, length);
  return text;
}

// Base-3 value of a text of '-', 'X' and 'O', digit 0 first; -1 for any
// other character.
int Decode(const std::string& text) {
  int value = 0;
  for (size_t k = text.size(); k-- > 0;) {
    const size_t digit = std::string("-XO").find(text[k]);
    if (digit == std::string::npos) return -1;
    value = 3 * value + static_cast<int>(digit);
  }
  return value;
}

void Load(const RefBoard& b) {
  b.Load();
  theEngine.GenerateLegalMoves();
}

// A position with exactly `empties` empty squares and the given side to move.
RefBoard PositionWith(std::mt19937& rng, int empties, int side) {
  RefBoard b;
  if (empties == 0) {
    b = RandomDiscs(rng, 0.0);
  } else {
    do b = RandomGamePosition(rng, empties);
    while (b.Empties() != empties);
  }
  b.side = side;
  return b;
}

class EvalDump : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    ClearAllWeights();
  }
  void TearDown() override {
    ClearAllWeights();
    GameFolderTest::TearDown();
  }
  std::vector<std::string> Dump() {
    theEngine.DumpPositionCsv();
    return CrLfLines(dir_.Read("Position.csv"));
  }
};

TEST_F(EvalDump, StartPositionWithZeroWeights) {
  // The dump goes to the program's folder, not the current directory.
  ScratchDir elsewhere;
  ChdirGuard cd(elsewhere.path());
  theEngine.DumpPositionCsv();
  EXPECT_FALSE(elsewhere.Exists("Position.csv"));
  const std::string text = dir_.Read("Position.csv");
  // The accented letters are single bytes of code page 1250.
  const std::string head = "F\xE1ze hry: 0\r\nOcenen\xED O: 0\r\nOcenen\xED N: 0\r\n";
  EXPECT_EQ(text.substr(0, head.size()), head);
  const std::vector<std::string> lines = CrLfLines(text);
  const std::vector<std::string> labels = Labels();
  ASSERT_EQ(lines.size(), 3 + 2 * labels.size());
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t line : {3 + i, 3 + labels.size() + i}) {
      EXPECT_EQ(lines[line].rfind(labels[i] + ";", 0), 0u) << lines[line];
      EXPECT_EQ(lines[line].substr(lines[line].size() - 9), ";0.000000") << lines[line];
    }
  EXPECT_EQ(lines[3 + 12], "RC4[0];---XO---;0.000000");
  EXPECT_EQ(lines[3 + 46 + 12], "RC4[0];---XO---;0.000000");
  EXPECT_EQ(lines[3 + 13], "RC4[1];---OX---;0.000000");
  EXPECT_EQ(lines[3 + 28], "U8[0];---XX---;0.000000");
  EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
}

TEST_F(EvalDump, EveryLineFollowsTheIndicesAndWeightsOfThePosition) {
  std::mt19937 rng(1123);
  FillWeights(rng);
  const std::vector<std::string> labels = Labels();
  // Phase q: 15 at a full board, 0 from 57 empties on; EvalN stores 0..4,
  // that is down to 41 empties.
  std::map<int, int> phases = {{0, 15}, {1, 14}, {40, 5}, {41, 4}, {56, 1},
                               {57, 0}, {58, 0}, {59, 0}, {60, 0}};
  for (int e = 0; e <= 60; ++e) phases.emplace(e, (60 - e) / 4);
  for (const auto& [empties, q] : phases)
    for (int side : {0, 1}) {
      SCOPED_TRACE("empties " + std::to_string(empties) + " side " + std::to_string(side));
      const RefBoard b = PositionWith(rng, empties, side);
      Load(b);
      const std::vector<std::string> lines = Dump();
      ASSERT_EQ(lines.size(), 3 + 2 * labels.size());
      EXPECT_TRUE(EngineHoldsPosition(b));

      EXPECT_EQ(lines[0], "F\xE1ze hry: " + std::to_string(q));
      EXPECT_EQ(lines[1],
                "Ocenen\xED O: " + std::to_string(static_cast<int>(theEngine.EvaluateO())));
      EXPECT_EQ(lines[2],
                "Ocenen\xED N: " + std::to_string(static_cast<int>(theEngine.EvaluateN())));
      // The indices the evaluation has just built.
      ComputeAllPatternIndices();
      const int p = theEngine.m_phase[empties];
      for (int i = 0; i < kBaseInstances; ++i) {
        const int pattern = kPatternInstances[i].pattern;
        const int index = DirectIndex(b, i);
        ASSERT_EQ(PatternIndices[i], index) << i;
        const std::string head = labels[i] + ";" + Text(index, kPatternInstances[i].size) + ";";
        const double n = q <= 4 ? EvalNRow(pattern, q)[index] : 0.0;
        EXPECT_EQ(lines[3 + i], head + Printed(n));
        EXPECT_EQ(lines[3 + 46 + i], head + Printed(EvalN3Row(pattern, p)[index]));
      }
    }
}

TEST_F(EvalDump, OlderEvaluationLineAtFourteenEmpties) {
  std::mt19937 rng(5);
  for (const auto& [side, shown] : {std::pair{0, "-3"}, std::pair{1, "3"}}) {
    Load(PositionWith(rng, 14, side));
    EXPECT_EQ(Dump()[1], std::string("Ocenen\xED O: ") + shown);
  }
}

TEST_F(EvalDump, AFolderThatCannotBeWrittenIsSkipped) {
  std::snprintf(g_basePath, sizeof g_basePath, "%s", dir_.File("missing").c_str());
  theEngine.DumpPositionCsv();
  EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
}

// Every line "i;text" of a listing: the numbers run from `first` in order and
// each text has `length` characters that decode back to the number.
void ExpectListing(const std::vector<std::string>& lines, int first, int last, int length) {
  ASSERT_EQ(static_cast<int>(lines.size()), last - first + 1);
  for (int i = first; i <= last; ++i) {
    const std::string& line = lines[i - first];
    const std::string number = std::to_string(i) + ";";
    ASSERT_EQ(line.rfind(number, 0), 0u) << line;
    const std::string text = line.substr(number.size());
    ASSERT_EQ(static_cast<int>(text.size()), length) << line;
    ASSERT_EQ(Decode(text), i) << line;
  }
}

TEST_F(EvalDump, IndexListingsGoToTheCurrentDirectory) {
  ScratchDir here;
  ChdirGuard cd(here.path());
  here.Write("Index_Koef.txt", "left from before\n");
  theEngine.WriteStrU8();
  theEngine.WriteIndexChar();
  for (const char* name : {"strU8.txt", "Index_Char.txt", "Index_Koef.txt"})
    EXPECT_FALSE(dir_.Exists(name)) << name;

  const std::vector<std::string> u8 = CrLfLines(here.Read("strU8.txt"));
  ExpectListing(u8, 0, 6560, 8);
  EXPECT_EQ(u8[0], "0;--------");
  EXPECT_EQ(u8[1], "1;X-------");
  EXPECT_EQ(u8.back(), "6560;OOOOOOOO");

  const std::vector<std::string> ten = CrLfLines(here.Read("Index_Char.txt"));
  ExpectListing(ten, 1, 59048, 10);
  EXPECT_EQ(ten[0], "1;X---------");
  EXPECT_EQ(ten.back(), "59048;OOOOOOOOOO");

  EXPECT_TRUE(here.Exists("Index_Koef.txt"));
  EXPECT_EQ(here.Read("Index_Koef.txt"), "");
  // Written again from the start.
  theEngine.WriteStrU8();
  EXPECT_EQ(CrLfLines(here.Read("strU8.txt")).size(), 6561u);
  EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
}

}  // namespace
