// The endgame-script runner and the kmob tuning: every position of a script
// solved to the exact score a plain reference solver gives, the report lines
// in the list and in "fforesult.txt", the node texts, the list's room of 100
// lines, a report file that cannot be opened, a stop between positions, and
// the tuning's runs, its choice of value and its listing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/datafile.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/ordering.h"
#include "engine/random.h"
#include "engine/script.h"
#include "tests/support/bitref.h"
#include "tests/support/flipfamily.h"
#include "tests/support/refboard.h"
#include "tests/support/searchsupport.h"
#include "tests/support/solvercheck.h"
#include "tests/support/testsupport.h"

namespace {

// The position line of b: board text (top row first, files A to H) and side.
std::string PositionLine(const RefBoard& b) {
  std::string text(64, '-');
  for (int i = 0; i < 64; ++i) {
    const int v = b.cell[i & 7][7 - (i >> 3)];
    text[i] = v == 1 ? 'X' : v == 2 ? 'O' : '-';
  }
  return text + (b.side == 1 ? " O" : " X");
}

RefBoard FindPosition(std::mt19937& rng, int empties, int minMoves, int maxMoves = 64) {
  for (;;) {
    const RefBoard b = RandomGamePosition(rng, empties);
    const int n = static_cast<int>(b.Moves().size());
    if (b.Empties() == empties && n >= minMoves && n <= maxMoves) return b;
  }
}

std::vector<std::string> SplitLines(const std::string& text, const char* end = "\r\n") {
  std::vector<std::string> lines;
  size_t at = 0;
  const size_t step = std::char_traits<char>::length(end);
  for (size_t next; (next = text.find(end, at)) != std::string::npos; at = next + step)
    lines.push_back(text.substr(at, next - at));
  EXPECT_EQ(at, text.size()) << "every line ends with " << step << " characters";
  return lines;
}

struct ReportLine {
  int number = 0, empties = 0, result = 0;
  double seconds = -1;
  std::string nodes;
};

// Parses "P%d: D%d; %d; %4.2f s; %s;".
ReportLine Parse(const std::string& line) {
  ReportLine r;
  char nodes[64] = "";
  int used = 0;
  if (std::sscanf(line.c_str(), "P%d: D%d; %d; %lf s; %63[^;];%n", &r.number, &r.empties, &r.result,
                  &r.seconds, nodes, &used) == 5 &&
      used == static_cast<int>(line.size()))
    r.nodes = nodes;
  return r;
}

class ScriptTest : public ::testing::TestWithParam<FlipFamily> {
 protected:
  void SetUp() override {
    UseFlipFamilyOrSkip(GetParam());
    if (IsSkipped()) return;
    e_.SetSearchLevel(0, 9, 26, 22);
    e_.m_useBook = 0;
    e_.m_quickestWipeout = 0;
    g_trainingMode = 0;
    g_batchMode = 0;
    SeedRandom(3);
  }
  void TearDown() override {
    SetHostHooks({});
    UseStartUpFlipFamily();
  }

  void WriteScript(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    dir_.Write("script.ffo", text);
  }
  void Run() { e_.LoadEndgameScript("script.ffo"); }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < e_.m_scriptLineCount; ++i) lines.push_back(e_.m_scriptLines[i]);
    return lines;
  }

  ScratchDir dir_;
  ChdirGuard in_{dir_.path()};
  CLogika& e_ = theEngine;
};

TEST_P(ScriptTest, EverySolvedPositionHasTheReferenceScore) {
  std::mt19937 rng(17);
  std::vector<RefBoard> boards;
  std::vector<std::string> script = {"% random positions", ""};
  for (const int empties : {4, 7, 10, 11, 12, 12, 13, 14, 14, 15, 16}) {
    boards.push_back(FindPosition(rng, empties, 2));
    script.push_back(PositionLine(boards.back()));
  }
  // A single legal move above ten empties is solved too: the report needs
  // its value.
  boards.push_back(FindPosition(rng, 12, 1, 1));
  script.push_back(PositionLine(boards.back()));
  script.push_back("% End of the endgame script");
  script.push_back(PositionLine(boards[0]));  // after the end: not read
  WriteScript(script);
  e_.m_timeLimit = 77;

  Run();
  ASSERT_EQ(e_.m_scriptCount, static_cast<int>(boards.size()));
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), boards.size());
  for (size_t i = 0; i < boards.size(); ++i) {
    const ReportLine r = Parse(lines[i]);
    EXPECT_EQ(r.number, static_cast<int>(i) + 1) << lines[i];
    EXPECT_EQ(r.empties, boards[i].Empties()) << lines[i];
    EXPECT_TRUE(BitRefScoreIs(boards[i], r.result)) << lines[i];
    EXPECT_GE(r.seconds, 0) << lines[i];
    EXPECT_FALSE(r.nodes.empty()) << lines[i];
  }
  // The report file holds the same lines.
  EXPECT_EQ(SplitLines(dir_.Read("fforesult.txt")), lines);
  // The settings come back; the board shows the last position.
  EXPECT_EQ(e_.m_scriptRun, 0);
  EXPECT_EQ(e_.m_timeLimit, 77);
  EXPECT_EQ(e_.m_midDepth, 9);
  EXPECT_EQ(e_.m_wldEmpties, 26);
  EXPECT_EQ(e_.m_exactEmpties, 22);
  EXPECT_EQ(e_.m_scriptLinesChanged, 1);
  EXPECT_TRUE(RefBoard::FromEngine() == boards.back());
  EXPECT_EQ(m_pocetB, boards.back().Count(2));
}

TEST_P(ScriptTest, DrawsWinsAndLossesPrintTheirDiscDifference) {
  std::mt19937 rng(23);
  std::map<int, RefBoard> kinds;  // -1, 0, 1
  while (kinds.size() < 3) {
    const RefBoard b = FindPosition(rng, 8, 2);
    const int r = BitRefScore(b);
    kinds.emplace(r > 0 ? 1 : r < 0 ? -1 : 0, b);
  }
  std::vector<std::string> script;
  for (const auto& [kind, b] : kinds) script.push_back(PositionLine(b));
  WriteScript(script);
  Run();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  int i = 0;
  for (const auto& [kind, b] : kinds) {
    const int r = BitRefScore(b);
    const std::string want = "P" + std::to_string(i + 1) + ": D8; " + std::to_string(r) + "; ";
    EXPECT_EQ(lines[i].substr(0, want.size()), want) << kind;
    ++i;
  }
}

TEST_P(ScriptTest, ReportLineAndNodeTexts) {
  struct NodeCase {
    int64_t nodes;
    const char* text;
  };
  const NodeCase cases[] = {{0, "0 n"},
                            {999, "999 n"},
                            {1000, "1.00 kn"},
                            {12345, "12.35 kn"},
                            {999999, "1000.00 kn"},
                            {1000000, "1.00 Mn"},
                            {3410000, "3.41 Mn"},
                            {999999999, "1000.00 Mn"},
                            {1000000000, "1.00 Gn"},
                            {int64_t{5} << 40, "5497.56 Gn"}};
  for (const NodeCase& c : cases) {
    char out[64];
    FormatNodeText(c.nodes, out, sizeof out);
    EXPECT_STREQ(out, c.text) << c.nodes;
  }
  char line[100];
  FormatReportLine(line, sizeof line, 7, 22, -4, 12.85, 3410000);
  EXPECT_STREQ(line, "P7: D22; -4; 12.85 s; 3.41 Mn;");
  FormatReportLine(line, sizeof line, 1, 10, 0, 0.004, 999);
  EXPECT_STREQ(line, "P1: D10; 0; 0.00 s; 999 n;");
  // Cut to the room, never past it.
  char small[12];
  std::memset(small, 'x', sizeof small);
  FormatReportLine(small, 8, 123, 22, -4, 12.85, 3410000);
  EXPECT_STREQ(small, "P123: D");
  EXPECT_EQ(small[9], 'x');
}

TEST_P(ScriptTest, MoreThanAHundredPositionsKeepTheLatestHundredLines) {
  std::mt19937 rng(29);
  std::vector<RefBoard> boards;
  std::vector<std::string> script;
  for (int i = 0; i < 105; ++i) {
    boards.push_back(FindPosition(rng, 3, 1));
    script.push_back(PositionLine(boards.back()));
  }
  WriteScript(script);
  Run();
  ASSERT_EQ(e_.m_scriptLineCount, kScriptLineRoom);
  const std::vector<std::string> lines = Lines();
  for (int i = 0; i < kScriptLineRoom; ++i) {
    const ReportLine r = Parse(lines[i]);
    EXPECT_EQ(r.number, i + 6) << lines[i];
    EXPECT_TRUE(BitRefScoreIs(boards[i + 5], r.result)) << lines[i];
  }
  // The report file takes every line.
  const std::vector<std::string> file = SplitLines(dir_.Read("fforesult.txt"));
  ASSERT_EQ(file.size(), 105u);
  for (int i = 0; i < 105; ++i) EXPECT_EQ(Parse(file[i]).number, i + 1);
  EXPECT_EQ(std::vector<std::string>(file.begin() + 5, file.end()), lines);
}

// Between positions the runner pumps once with the new line ready; these
// hooks act there.
int g_pumpedLines = 0;
std::function<void(int)> g_afterLine;
void LinePump() {
  if (theEngine.m_scriptLinesChanged != 1) return;
  if (theEngine.m_scriptLineCount == g_pumpedLines) return;
  g_pumpedLines = theEngine.m_scriptLineCount;
  if (g_afterLine) g_afterLine(g_pumpedLines);
}

TEST_P(ScriptTest, AReportFileThatCannotBeOpenedIsSkippedForThatLine) {
  std::mt19937 rng(31);
  std::vector<std::string> script;
  for (int i = 0; i < 4; ++i) script.push_back(PositionLine(FindPosition(rng, 6, 1)));
  WriteScript(script);
  namespace fs = std::filesystem;
  const fs::path report = dir_.File("fforesult.txt");
  // After line 1 the name is taken by a folder (nothing can be appended) for
  // line 2; then it is free again and line 3 starts a new file.
  g_pumpedLines = 0;
  g_afterLine = [&](int done) {
    if (done == 1) {
      fs::remove(report);
      fs::create_directory(report);
    } else if (done == 2) {
      fs::remove(report);
    }
  };
  HostHooks hooks;
  hooks.pump = LinePump;
  SetHostHooks(hooks);
  Run();
  g_afterLine = nullptr;
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(SplitLines(dir_.Read("fforesult.txt")), (std::vector<std::string>{lines[2], lines[3]}));

  // A folder in the way from the start: the run goes on without the file.
  fs::remove(report);
  fs::create_directory(report);
  Run();
  EXPECT_EQ(e_.m_scriptLineCount, 4);
  EXPECT_TRUE(fs::is_directory(report));
}

TEST_P(ScriptTest, AStopEndsTheRunAfterThePositionInProgress) {
  std::mt19937 rng(37);
  std::vector<std::string> script;
  for (int i = 0; i < 5; ++i) script.push_back(PositionLine(FindPosition(rng, 6, 1)));
  WriteScript(script);
  g_pumpedLines = 0;
  g_afterLine = [](int done) {
    if (done == 2) theEngine.m_stop = 1;
  };
  HostHooks hooks;
  hooks.pump = LinePump;
  SetHostHooks(hooks);
  e_.m_exactEmpties = 13;
  Run();
  g_afterLine = nullptr;
  EXPECT_EQ(e_.m_scriptLineCount, 2);
  EXPECT_EQ(SplitLines(dir_.Read("fforesult.txt")).size(), 2u);
  EXPECT_EQ(e_.m_scriptRun, 0);
  EXPECT_EQ(e_.m_exactEmpties, 13);
  EXPECT_EQ(e_.m_scriptCount, 5);
}

TEST_P(ScriptTest, ShortBoardTokensLeaveTheRestEmpty) {
  std::mt19937 rng(41);
  // A full-length board first, so that the field holds old characters.
  WriteScript({PositionLine(FindPosition(rng, 6, 1))});
  Run();
  // Black on A8 and White on B8 with Black to move: C8 is the only move and
  // the position counts 62 empties (so the first-move road answers it).
  WriteScript({"XO X"});
  Run();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 14), "P1: D62; 0; 0.");
  EXPECT_EQ(theEngine.m_selectedMove, 38);
}

TEST_P(ScriptTest, APositionWithAnEmptyCentreSquareIsSolvedExactly) {
  std::mt19937 rng(47);
  RefBoard b;
  do {
    b = RandomGamePosition(rng, 12);
    b.cell[4][3] = 0;
  } while (b.Moves().size() < 2);
  const RefBoard next = FindPosition(rng, 8, 2);
  WriteScript({PositionLine(b), PositionLine(next)});
  Run();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Parse(lines[0]).empties, 13);
  EXPECT_TRUE(BitRefScoreIs(b, Parse(lines[0]).result)) << lines[0];
  EXPECT_TRUE(BitRefScoreIs(next, Parse(lines[1]).result)) << lines[1];
}

TEST_P(ScriptTest, LongRunsThroughAnEmptyCentreSquareAreReportedExactly) {
  std::mt19937 rng(53);
  std::vector<RefBoard> boards = {
      BoardFromText("XOOXXOXOXOOOXOX-XOOOOOOOXOO-OOOXXXOOOXX-OOXOXO-XXO-OOOOXXOXXOXOX", 0)};
  for (const RefBoard& b : LongCentreRuns(rng, 200))
    if (b.HasMove() && boards.size() < 30) boards.push_back(b);
  std::vector<std::string> script;
  for (const RefBoard& b : boards) script.push_back(PositionLine(b));
  WriteScript(script);
  Run();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), boards.size());
  EXPECT_EQ(Parse(lines[0]).result, 26) << lines[0];
  for (size_t i = 0; i < boards.size(); ++i)
    EXPECT_TRUE(BitRefScoreIs(boards[i], Parse(lines[i]).result)) << i << ": " << lines[i];
}

// A side to move that must pass is reported with the other side's exact
// result negated; a finished game with its final score.
TEST_P(ScriptTest, APassPositionAndAFinishedGameAreReportedExactly) {
  std::mt19937 rng(48);
  RefBoard pass, over;
  bool havePass = false, haveOver = false;
  while (!havePass || !haveOver) {
    RefBoard b = RefBoard::Start();
    while (!b.GameOver()) {
      if (!b.HasMove()) {
        if (!havePass && b.Empties() <= 12 && b.Empties() >= 4) {
          pass = b;
          havePass = true;
        }
        b.Pass();
        continue;
      }
      const auto moves = b.Moves();
      const auto [x, y] = moves[rng() % moves.size()];
      b.Play(x, y);
    }
    if (!haveOver && b.Empties() > 0) {
      over = b;
      haveOver = true;
    }
  }
  WriteScript({PositionLine(pass), PositionLine(over)});
  Run();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(BitRefScoreIs(pass, Parse(lines[0]).result)) << lines[0];
  EXPECT_EQ(Parse(lines[1]).result, over.FinalScore()) << lines[1];
  EXPECT_EQ(m_naradeB, over.side);
}

TEST_P(ScriptTest, AMissingScriptRunsNothing) {
  dir_.Write("fforesult.txt", "old\r\n");
  e_.LoadEndgameScript("no-such-script.ffo");
  EXPECT_EQ(e_.m_scriptCount, 0);
  EXPECT_EQ(e_.m_scriptLineCount, 0);
  EXPECT_EQ(dir_.Read("fforesult.txt"), "");  // emptied all the same
  EXPECT_EQ(e_.m_scriptRun, 0);
}

// The first position of the benchmark script (the public one at 20 empties)
// is solved to the score its comment gives, the score the problem file of
// the same positions gives its best move.
TEST_P(ScriptTest, TheBenchmarkScriptsFirstPositionGetsItsRecordedScore) {
  const std::string data = KAVLIND_BENCH_DATA_DIR;
  std::istringstream script(ReadWholeFile(data + "/ffo40-49.ffo"));
  std::string line, comment;
  while (std::getline(script, line) && line.rfind('%', 0) == 0) comment = line;
  ASSERT_EQ(line.size(), 66u) << "a position line after the comments";
  int recorded = 1000;
  const size_t at = comment.find("score ");
  ASSERT_NE(at, std::string::npos) << comment;
  ASSERT_EQ(std::sscanf(comment.c_str() + at, "score %d", &recorded), 1) << comment;
  std::istringstream problems(ReadWholeFile(data + "/fforum-40-59.obf"));
  std::string problem;
  ASSERT_TRUE(std::getline(problems, problem));
  EXPECT_EQ(problem.substr(0, 66), line);
  const size_t colon = problem.find(':');
  ASSERT_NE(colon, std::string::npos) << problem;
  EXPECT_EQ(std::atoi(problem.c_str() + colon + 1), recorded) << problem;

  WriteScript({comment, line, "% End of the endgame script"});
  Run();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  const ReportLine r = Parse(lines[0]);
  EXPECT_EQ(r.empties, 20) << lines[0];
  EXPECT_EQ(r.result, recorded) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(FlipFamilies, ScriptTest, EachFlipFamily());

// --- the tuning ---

// Extra nodes added after each position by kmob[17]'s value, so that the
// runs of a sweep need chosen counts; the random generator is reseeded
// there so that every run searches alike.
std::map<int, int64_t> g_extra;
void TuningPump() {
  if (theEngine.m_scriptLinesChanged != 1) return;
  if (theEngine.m_scriptLineCount == g_pumpedLines) return;
  g_pumpedLines = theEngine.m_scriptLineCount;
  theEngine.m_pocetpozic += g_extra.count(kmob[17]) ? g_extra[kmob[17]] : 0;
  SeedRandom(5);
}

class TuningTest : public ScriptTest {
 protected:
  void SetUp() override {
    std::memcpy(basePath_, g_basePath, sizeof basePath_);
    ScriptTest::SetUp();
    if (IsSkipped()) return;
    // The data folder is this test's folder.
    std::snprintf(g_basePath, sizeof g_basePath, "%s", dir_.path().c_str());
    std::mt19937 rng(43);
    // One position far below 18 empties: the entry changes no search.
    WriteScript({PositionLine(FindPosition(rng, 8, 2))});
    HostHooks hooks;
    hooks.pump = [] {
      // A new run starts its line count again.
      if (theEngine.m_scriptLineCount < g_pumpedLines) g_pumpedLines = 0;
      TuningPump();
    };
    SetHostHooks(hooks);
    g_pumpedLines = 0;
    kmob[17] = 140;
    e_.m_tuningRuns = 0;
  }
  // The tuned entry and the data folder as they were.
  void TearDown() override {
    kmob[17] = 140;
    std::memcpy(g_basePath, basePath_, sizeof g_basePath);
    ScriptTest::TearDown();
  }
  // The nodes of one run with no extra.
  int64_t PlainRun() {
    g_extra.clear();
    SeedRandom(5);
    g_pumpedLines = 0;
    Run();
    return e_.m_pocetpozic;
  }

  char basePath_[sizeof g_basePath];
};

TEST_P(TuningTest, RunsAreAlikeWithTheSameSeed) {
  const int64_t a = PlainRun();
  kmob[17] = 90;
  const int64_t b = PlainRun();
  EXPECT_EQ(a, b);
  EXPECT_GT(a, 0);
}

TEST_P(TuningTest, TheEntryBecomesTheMeanOfTheFirstAndLastBest) {
  struct Case {
    std::map<int, int64_t> extra;  // by value; the baseline is 140
    int entry;
    bool listed;
  };
  const Case cases[] = {
      {{{140, 50}, {90, 0}, {100, 10}, {110, 0}, {120, 10}, {130, 10}}, 100, true},
      {{{140, 50}, {90, 0}, {100, 0}, {110, 0}, {120, 0}, {130, 5}}, 105, true},
      {{{140, 50}, {90, 9}, {100, 9}, {110, 1}, {120, 2}, {130, 1}}, 120, true},
      {{{140, 50}, {90, 60}, {100, 60}, {110, 60}, {120, 60}, {130, 40}}, 130, true},
      // nothing beats the baseline: the saved value comes back
      {{{140, 0}, {90, 0}, {100, 0}, {110, 0}, {120, 0}, {130, 0}}, 140, false},
      {{{140, 0}, {90, 3}, {100, 3}, {110, 3}, {120, 3}, {130, 3}}, 140, false},
      // every sweep run above 1,000,000,000 nodes: first and last stay at
      // 100,000 and -100,000, and a larger baseline still gives way
      {{{140, 1200000000},
        {90, 1500000000},
        {100, 1500000000},
        {110, 1500000000},
        {120, 1500000000},
        {130, 1500000000}},
       0,
       true},
      // a baseline whose low 32 bits read negative is never beaten
      {{{140, 3000000000}, {90, 0}, {100, 0}, {110, 0}, {120, 0}, {130, 0}}, 140, false},
  };
  const int64_t plain = PlainRun();
  for (const Case& c : cases) {
    std::filesystem::remove(dir_.File("end_best.txt"));
    kmob[17] = 140;
    g_extra = c.extra;
    SeedRandom(5);
    g_pumpedLines = 0;
    e_.m_tuningRuns = 0;
    int best = 0;
    e_.TuneKmobEntry("script.ffo", &kmob[17], 90, 130, 10, &best);
    EXPECT_EQ(e_.m_tuningRuns, 6);
    EXPECT_EQ(kmob[17], c.entry) << c.extra.at(90);
    EXPECT_EQ(dir_.Exists("end_best.txt"), c.listed);
    int64_t least = c.extra.at(140);
    for (const auto& [v, extra] : c.extra)
      if (v != 140 && extra < least && plain + extra < 1000000000) least = extra;
    const int64_t expected = c.listed ? (least == c.extra.at(140) ? 1000000000 : plain + least)
                                      : plain + c.extra.at(140);
    EXPECT_EQ(best, static_cast<int32_t>(static_cast<uint32_t>(expected)));
  }
}

TEST_P(TuningTest, AKnownCountSkipsTheBaselineAndAStepOfZeroTriesOneValue) {
  g_extra = {{90, 0}};
  int best = 1;  // nothing beats one node
  e_.TuneKmobEntry("script.ffo", &kmob[17], 90, 130, 10, &best);
  EXPECT_EQ(e_.m_tuningRuns, 5);
  EXPECT_EQ(best, 1);
  EXPECT_EQ(kmob[17], 140);

  e_.m_tuningRuns = 0;
  best = 0;
  g_extra = {{140, 100}, {95, 0}};
  e_.TuneKmobEntry("script.ffo", &kmob[17], 95, 200, 0, &best);
  EXPECT_EQ(e_.m_tuningRuns, 2);
  EXPECT_EQ(kmob[17], 95);
}

TEST_P(TuningTest, EndgameTuningMakesSixRunsListsTheTableAndTellsTheCount) {
  g_extra = {{140, 50}, {110, 0}};
  ClearRecordedNotices();
  SeedRandom(5);
  e_.EndgameTuning("script.ffo");
  EXPECT_EQ(e_.m_tuningRuns, 6);
  EXPECT_EQ(kmob[17], 110);
  ASSERT_EQ(RecordedNotices().size(), 1u);
  EXPECT_EQ(RecordedNotices()[0].text, "6");
  EXPECT_EQ(RecordedNotices()[0].caption, "Pocet ladeni");
  std::string want;
  for (int i = 0; i < 30; ++i)
    want += "kmob[" + std::to_string(i) + "]: " + std::to_string(kmob[i]) + "\r\n";
  EXPECT_EQ(dir_.Read("end_best.txt"), want);
  EXPECT_NE(want.find("kmob[17]: 110\r\n"), std::string::npos);

  // Nothing beats the baseline: the listing is written all the same.
  std::filesystem::remove(dir_.File("end_best.txt"));
  g_extra.clear();
  kmob[17] = 140;
  ClearRecordedNotices();
  e_.EndgameTuning("script.ffo");
  EXPECT_EQ(kmob[17], 140);
  EXPECT_NE(dir_.Read("end_best.txt").find("kmob[17]: 140\r\n"), std::string::npos);
  ASSERT_EQ(RecordedNotices().size(), 1u);
  EXPECT_EQ(RecordedNotices()[0].text, "6");
}

// The run in which the user stops the tuning.
int g_stopIn;

// A stop from the user ends the tuning after the run it came in: that run's
// count is only part of one, so the entry keeps its value and nothing is
// listed; the tuning's end still tells the count.
TEST_P(TuningTest, AUsersStopEndsTheTuningWithTheEntryAsItWas) {
  for (const int stopIn : {1, 3}) {
    std::filesystem::remove(dir_.File("end_best.txt"));
    g_extra = {{140, 50}, {90, 0}};
    kmob[17] = 140;
    e_.m_tuningRuns = 0;
    g_stopIn = stopIn;
    HostHooks hooks;
    hooks.pump = [] {
      if (theEngine.m_tuningRuns == g_stopIn - 1) theEngine.RequestStop();
      TuningPump();
    };
    SetHostHooks(hooks);
    int best = 0;
    e_.TuneKmobEntry("script.ffo", &kmob[17], 90, 130, 10, &best);
    EXPECT_EQ(e_.m_tuningRuns, stopIn);
    EXPECT_EQ(kmob[17], 140) << stopIn;
    EXPECT_FALSE(dir_.Exists("end_best.txt")) << stopIn;
    ClearRecordedNotices();
    kmob[17] = 140;
    e_.m_tuningRuns = 0;
    e_.EndgameTuning("script.ffo");
    EXPECT_EQ(e_.m_tuningRuns, stopIn);
    EXPECT_EQ(kmob[17], 140) << stopIn;
    ASSERT_EQ(RecordedNotices().size(), 1u);
    EXPECT_EQ(RecordedNotices()[0].text, std::to_string(stopIn));
  }
}

INSTANTIATE_TEST_SUITE_P(FlipFamilies, TuningTest, EachFlipFamily());

}  // namespace
