// The learning run and its weight update. The update is checked against the
// gradient found by finite differences through EvaluateN3Phase, with the
// instances' entries taken from the reference board; the run's writes are
// watched through the file system (every file closed after writing, in
// order), its calls of the update are compared with the calls it should
// make, and a whole run has to fit records whose results a random weight set
// gives, and leave a weight file that the N2 reader loads.
#include "tools/learn.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/autoplay.h"
#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/patterns.h"
#include "engine/weights.h"
#include "tests/support/patternref.h"
#include "tests/support/refboard.h"
#include "tests/support/searchsupport.h"
#include "tests/support/testsupport.h"

namespace {

CLogika& E() { return theEngine; }

constexpr int kLearned = kU4 + 1;  // the patterns with an EvalN3 table

// A record of the rows and side of `b` that claims `empties` empty squares.
AutoplayRecord RecordOf(const RefBoard& b, int empties, int result) {
  b.Load();
  AutoplayRecord rec = CurrentAutoplayRecord(result);
  rec.sideAndEmpties = static_cast<uint8_t>((b.side << 6) + empties);
  return rec;
}

// The record's position in the board state, as ReadAutoplayRecord leaves it.
void Put(const AutoplayRecord& rec) {
  m_cislotahu = rec.Empties();
  m_naradeB = rec.Side();
  E().m_gameResult = rec.result;
  for (int i = 0; i < 8; ++i) m_r[i + 1] = rec.rows[i];
}

double BlackValue() {
  const double v = E().EvaluateN3();
  return m_naradeB == 1 ? -v : v;
}

void FillEvalN3(std::mt19937& rng, int range, int fromPhase, int toPhase) {
  std::uniform_int_distribution<int> v(-range, range);
  for (const WeightTable<int16_t>& table : FileTables(EvalN3))
    for (int phase = fromPhase; phase <= toPhase; ++phase)
      for (int k = 0; k < Power3(table.squares); ++k)
        table.Row(phase)[k] = static_cast<int16_t>(v(rng));
}

// Every EvalN3 weight as the learning holds it, pattern by pattern, phase by
// phase.
std::vector<double> AllLearnedWeights() {
  std::vector<double> all;
  all.reserve(size_t{kEvalN3Phases} * (2 * 59049 + 19683 + 4 * 6561 + 2187 + 729 + 243 + 81));
  for (int pattern = 0; pattern < kLearned; ++pattern)
    for (int phase = 0; phase < kEvalN3Phases; ++phase)
      for (int k = 0; k < Power3(kPatterns[pattern].squares); ++k)
        all.push_back(LearnedEvalN3Weight(pattern, phase, k));
  return all;
}

// Phases in which any table entry is not 0.
std::set<int> PhasesTouched() {
  static const std::vector<int16_t> zeros(Power3(10), 0);
  std::set<int> phases;
  for (const WeightTable<int16_t>& table : FileTables(EvalN3))
    for (int phase = 0; phase < kEvalN3Phases; ++phase)
      if (std::memcmp(table.Row(phase), zeros.data(), sizeof(int16_t) * Power3(table.squares)))
        phases.insert(phase);
  return phases;
}

// The whole table, and the weights as the learning holds them at every
// entry that the records' positions read, in every phase.
struct Weights {
  std::unique_ptr<Int16Tables<kEvalN3Phases>> table;
  std::map<std::tuple<int, int, int>, double> learned;  // (pattern, phase, index)

  static Weights Take(const std::vector<AutoplayRecord>& records) {
    Weights w;
    w.table = std::make_unique<Int16Tables<kEvalN3Phases>>(EvalN3);
    for (const AutoplayRecord& rec : records) {
      const RefBoard seen = MoverView(BoardOfRecord(rec));
      for (int i = 0; i < kBaseInstances; ++i) {
        const int pattern = kPatternInstances[i].pattern;
        const int index = DirectIndex(seen, i);
        for (int phase = 0; phase < kEvalN3Phases; ++phase)
          w.learned[{pattern, phase, index}] = LearnedEvalN3Weight(pattern, phase, index);
      }
    }
    return w;
  }
  bool operator==(const Weights& o) const {
    return std::memcmp(table.get(), o.table.get(), sizeof *table) == 0 && learned == o.learned;
  }
};

class LearnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearAllWeights();
    ForgetLearnedFractions();
  }
  void TearDown() override {
    ClearAllWeights();
    ForgetLearnedFractions();
    E().InitPhaseMap();
  }
};

// --- the update rule ---

using UpdateRule = LearnTest;

TEST_F(UpdateRule, IsAGradientStepOnTheEntriesThePositionReads) {
  std::mt19937 rng(31);
  FillEvalN3(rng, 300, 0, 15);
  const struct {
    int empties, side, phase;
    float delta;
  } cases[] = {
      {50, 0, 14, 12.5f}, {50, 1, 14, 12.5f}, {57, 1, 15, -30.0f}, {46, 0, 13, -3.25f},
      {20, 1, 6, 40.0f},  {3, 0, 1, 0.5f},    {59, 0, 0, 7.0f},
  };
  for (const auto& c : cases) {
    RefBoard b = RandomGamePosition(rng, c.empties);
    b.side = c.side;
    b.Load();
    // Each instance reads the entry of its index on the board seen from the
    // side to move.
    std::set<std::pair<int, int>> read;
    for (int i = 0; i < kBaseInstances; ++i)
      read.insert({kPatternInstances[i].pattern, DirectIndex(MoverView(b), i)});
    // d(Black's value of the phase, in hundredths) / d(entry).
    std::map<std::pair<int, int>, double> gradient;
    ComputeAllPatternIndices();
    const double v0 = E().EvaluateN3Phase(c.phase);
    for (const auto& [pattern, index] : read) {
      int16_t& w = EvalN3Row(pattern, c.phase)[index];
      ++w;
      gradient[{pattern, index}] = (E().EvaluateN3Phase(c.phase) - v0) * 100;
      --w;
      ASSERT_GE(std::fabs(gradient[{pattern, index}]), 1 - 1e-9);
    }
    ForgetLearnedFractions();
    const std::vector<double> before = AllLearnedWeights();
    E().UpdateEvalN3Weights(c.delta, c.phase);
    const std::vector<double> after = AllLearnedWeights();
    size_t at = 0;
    int moved = 0;
    for (int pattern = 0; pattern < kLearned; ++pattern)
      for (int phase = 0; phase < kEvalN3Phases; ++phase)
        for (int k = 0; k < Power3(kPatterns[pattern].squares); ++k, ++at) {
          const auto g = gradient.find({pattern, k});
          const double want = phase == c.phase && g != gradient.end()
                                  ? before[at] + kLearningRate * c.delta * g->second
                                  : before[at];
          if (std::fabs(after[at] - want) > 1e-4)
            FAIL() << "empties " << c.empties << " side " << c.side << " pattern " << pattern
                   << " phase " << phase << " entry " << k << ": " << after[at] << " for " << want;
          if (after[at] != before[at]) ++moved;
        }
    EXPECT_EQ(moved, static_cast<int>(read.size()));
    // The table holds the nearest whole hundredths.
    for (const auto& [pattern, index] : read) {
      const double learned = LearnedEvalN3Weight(pattern, c.phase, index);
      EXPECT_LE(std::fabs(learned - EvalN3Row(pattern, c.phase)[index]), 0.5);
    }
  }
}

TEST_F(UpdateRule, StepsBelowAHundredthAddUp) {
  std::mt19937 rng(4);
  for (int side : {0, 1}) {
    RefBoard b = RandomGamePosition(rng, 30);
    b.side = side;
    b.Load();
    ClearAllWeights();
    ForgetLearnedFractions();
    std::map<std::pair<int, int>, int> readers;  // instances reading each entry
    for (int i = 0; i < kBaseInstances; ++i)
      ++readers[{kPatternInstances[i].pattern, DirectIndex(MoverView(b), i)}];
    // 0.03 hundredths per instance and step, against Black's sign for White.
    const float delta = static_cast<float>(0.03 / kLearningRate);
    for (int i = 0; i < 1000; ++i) E().UpdateEvalN3Weights(delta, 9);
    for (const auto& [entry, n] : readers) {
      const double want = (side == 0 ? 30.0 : -30.0) * n;
      EXPECT_NEAR(LearnedEvalN3Weight(entry.first, 9, entry.second), want, 0.05);
      EXPECT_EQ(EvalN3Row(entry.first, 9)[entry.second], std::lround(want));
    }
    for (int i = 0; i < 1000; ++i) E().UpdateEvalN3Weights(-delta, 9);
    for (const auto& [entry, n] : readers) {
      EXPECT_NEAR(LearnedEvalN3Weight(entry.first, 9, entry.second), 0, 1e-3);
      EXPECT_EQ(EvalN3Row(entry.first, 9)[entry.second], 0);
    }
  }
}

TEST_F(UpdateRule, WeightsSaturateAtTheInt16RangeAndComeBackAtOnce) {
  std::mt19937 rng(8);
  const RefBoard b = RandomGamePosition(rng, 40);
  b.Load();
  for (const float huge : {1e6f, -1e6f}) {
    ForgetLearnedFractions();
    for (int i = 0; i < kBaseInstances; ++i)
      EvalN3Row(kPatternInstances[i].pattern, 11)[DirectIndex(MoverView(b), i)] =
          huge > 0 ? 32700 : -32700;
    const int limit = huge > 0 ? 32767 : -32768;
    for (int step = 0; step < 3; ++step) E().UpdateEvalN3Weights(huge, 11);
    for (int i = 0; i < kBaseInstances; ++i) {
      const int pattern = kPatternInstances[i].pattern;
      const int index = DirectIndex(MoverView(b), i);
      EXPECT_EQ(EvalN3Row(pattern, 11)[index], limit);
      EXPECT_EQ(LearnedEvalN3Weight(pattern, 11, index), limit);
    }
    // One step back leaves the limit: nothing beyond it was kept. An entry
    // moves two hundredths per instance reading it, at most eight.
    E().UpdateEvalN3Weights(static_cast<float>((huge > 0 ? -2 : 2) / kLearningRate), 11);
    for (int i = 0; i < kBaseInstances; ++i) {
      const int pattern = kPatternInstances[i].pattern;
      const int w = EvalN3Row(pattern, 11)[DirectIndex(MoverView(b), i)];
      EXPECT_NE(w, limit);
      EXPECT_LE(std::abs(w - limit), 16);
      EXPECT_EQ(std::abs(w - limit) % 2, 0);
    }
  }
}

TEST_F(UpdateRule, PhasesOutsideTheTableAndNonNumbersChangeNothing) {
  std::mt19937 rng(9);
  RandomGamePosition(rng, 50).Load();
  FillEvalN3(rng, 200, 0, 15);
  const auto before = std::make_unique<Int16Tables<kEvalN3Phases>>(EvalN3);
  for (int phase : {-1, 16, 17, 1000, -1000}) E().UpdateEvalN3Weights(50.0f, phase);
  for (float delta : {NAN, INFINITY, -INFINITY, 0.0f}) E().UpdateEvalN3Weights(delta, 14);
  EXPECT_EQ(std::memcmp(before.get(), &EvalN3, sizeof EvalN3), 0);
}

// --- one record's lesson ---

using RecordLesson = LearnTest;

// The update calls one record should make, as (phase, share) pairs.
struct Lesson {
  int empties;
  std::vector<std::pair<int, float>> calls;
};

const Lesson kLessons[] = {
    {50, {{14, 1.0f}}},
    {52, {{14, 0.5f}, {15, 0.5f}}},
    {54, {{15, 1.0f}}},
    {57, {{15, 1.0f}}},
    {46, {{13, 1.0f}}},
    {47, {{13, 0.75f}, {14, 0.25f}}},
    {43, {{12, 0.75f}, {13, 0.25f}}},
    {15, {{3, 0.5f}, {4, 0.5f}}},
    {0, {{0, 1.0f}}},
    {60, {{15, 1.0f}}},
    // A record may claim more than 60 empty squares; EvaluateN3 takes it
    // at 60, and so does the lesson.
    {63, {{15, 1.0f}}},
};

// The weights after the calls `lesson` names, from zero weights, for a
// record whose N3 value is then 0: the error is the result itself. Several
// records whose lessons share no phase add up.
Weights Expected(const std::vector<std::pair<AutoplayRecord, const Lesson*>>& lessons) {
  ClearAllWeights();
  ForgetLearnedFractions();
  std::vector<AutoplayRecord> records;
  for (const auto& [rec, lesson] : lessons) {
    Put(rec);
    for (const auto& [phase, share] : lesson->calls)
      E().UpdateEvalN3Weights(share * static_cast<float>(rec.result), phase);
    records.push_back(rec);
  }
  Weights w = Weights::Take(records);
  ClearAllWeights();
  ForgetLearnedFractions();
  return w;
}

const Lesson& LessonAt(int empties) {
  for (const Lesson& l : kLessons)
    if (l.empties == empties) return l;
  ADD_FAILURE() << "no lesson at " << empties;
  return kLessons[0];
}

TEST_F(RecordLesson, SplitsTheErrorBetweenThePhaseAndTheNext) {
  std::mt19937 rng(12);
  const RefBoard b = RandomGamePosition(rng, 50);
  for (const Lesson& lesson : kLessons)
    for (int side : {0, 1}) {
      RefBoard sided = b;
      sided.side = side;
      const AutoplayRecord rec = RecordOf(sided, lesson.empties, side ? -24 : 37);
      const Weights want = Expected({{rec, &lesson}});
      Put(rec);
      LearnFromCurrentRecord(E());
      EXPECT_TRUE(Weights::Take({rec}) == want) << lesson.empties << " side " << side;
      std::set<int> phases;
      for (const auto& call : lesson.calls) phases.insert(call.first);
      EXPECT_EQ(PhasesTouched(), phases) << lesson.empties;
      ClearAllWeights();
      ForgetLearnedFractions();
    }
}

TEST_F(RecordLesson, TheErrorIsTheResultLessBlacksValue) {
  std::mt19937 rng(13);
  for (int side : {0, 1})
    for (int offset : {25, -25}) {
      FillEvalN3(rng, 300, 13, 15);
      ForgetLearnedFractions();
      RefBoard b = RandomGamePosition(rng, 48);
      b.side = side;
      Put(RecordOf(b, 48, 0));
      const double before = BlackValue();
      const int result = static_cast<int>(std::lround(before)) + offset;
      Put(RecordOf(b, 48, result));
      LearnFromCurrentRecord(E());
      const double after = BlackValue();
      // A step toward the result, short of it.
      EXPECT_GT((after - before) * offset, 0) << side;
      EXPECT_LT(std::fabs(result - after), std::fabs(result - before)) << side;
    }
}

// --- the run ---

// Every file of two folders written, in order, as "base/name" or "cwd/name":
// closed after writing in its place, or (a whole file written beside its
// place under a hidden name) moved into its place.
class FileWrites {
 public:
  FileWrites(const std::string& base, const std::string& cwd) {
    // Opens are watched too: the kernel folds an event into the one before
    // it when the two are alike, and an open comes between two closes.
    fd_ = inotify_init1(IN_NONBLOCK);
    const uint32_t events = IN_OPEN | IN_CLOSE_WRITE | IN_MOVED_TO;
    base_ = inotify_add_watch(fd_, base.c_str(), events);
    cwd_ = inotify_add_watch(fd_, cwd.c_str(), events);
  }
  ~FileWrites() { close(fd_); }
  bool ok() const { return fd_ >= 0 && base_ >= 0 && cwd_ >= 0; }

  std::vector<std::string> Take() {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[1 << 16];
    for (;;) {
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* ev = reinterpret_cast<const inotify_event*>(buffer + at);
        if (ev->mask & IN_Q_OVERFLOW) names.push_back("overflow");
        const bool hidden = ev->len > 0 && ev->name[0] == '.';
        if (ev->len > 0 && ((ev->mask & IN_CLOSE_WRITE && !hidden) || ev->mask & IN_MOVED_TO))
          names.push_back((ev->wd == base_ ? "base/" : "cwd/") + std::string(ev->name));
        at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
      }
    }
    return names;
  }

 private:
  int fd_, base_, cwd_;
};

std::function<void()> g_onPump;
void TestPump() {
  if (g_onPump) g_onPump();
}

class LearningRun : public LearnTest {
 protected:
  void SetUp() override {
    LearnTest::SetUp();
    std::memcpy(savedBase_, g_basePath, sizeof savedBase_);
    cd_ = std::make_unique<ChdirGuard>(cwd_.path());
    std::snprintf(g_basePath, sizeof g_basePath, "%s", base_.path().c_str());
    g_batchMode = 0;
    E().m_showProgress = 0;
  }
  void TearDown() override {
    SetHostHooks(HostHooks{});
    g_onPump = nullptr;
    cd_.reset();
    std::memcpy(g_basePath, savedBase_, sizeof savedBase_);
    E().m_showProgress = 0;
    LearnTest::TearDown();
  }

  void WriteRecords(int empties, int part, const std::vector<AutoplayRecord>& records) {
    mkdir(base_.File("autoplay").c_str(), 0755);
    std::string bytes;
    unsigned char packed[kAutoplayRecordSize];
    for (const AutoplayRecord& rec : records) {
      PackAutoplayRecord(rec, packed);
      bytes.append(reinterpret_cast<const char*>(packed), sizeof packed);
    }
    base_.Write("autoplay/autoplay" + std::to_string(empties) + "_" + std::to_string(part) + ".dat",
                bytes);
  }

  // The run, with `each` at every pump; what it returns.
  bool Run(std::function<void()> each = nullptr) {
    g_onPump = std::move(each);
    HostHooks hooks;
    hooks.pump = TestPump;
    SetHostHooks(hooks);
    const bool saved = E().LearnFromAutoplay();
    SetHostHooks(HostHooks{});
    g_onPump = nullptr;
    return saved;
  }

  ScratchDir base_, cwd_;
  std::unique_ptr<ChdirGuard> cd_;
  char savedBase_[256];
};

TEST_F(LearningRun, WithoutRecordsWritesItsFilesAsOften) {
  FileWrites writes(base_.path(), cwd_.path());
  ASSERT_TRUE(writes.ok());
  int pumps = 0;
  Run([&] { ++pumps; });
  std::vector<std::string> want;
  for (int epoch = 0; epoch < 50; ++epoch) {
    for (int e = 46; e <= 57; ++e) want.push_back("base/ph.txt");
    want.push_back("cwd/strU8.txt");
    want.push_back("base/KavEvalN3.dat");
  }
  want.push_back("cwd/Index_Char.txt");
  want.push_back("cwd/Index_Koef.txt");
  const std::vector<std::string> seen = writes.Take();
  EXPECT_EQ(seen.size(), 600u + 50 + 50 + 2);
  EXPECT_EQ(seen, want);
  EXPECT_EQ(pumps, 0);  // once per opened records file
  EXPECT_EQ(base_.Read("ph.txt"), "49,57");
  EXPECT_STREQ(E().m_progressText, "49,57");
  EXPECT_EQ(E().m_showProgress, 1);
  EXPECT_EQ(g_batchMode, 0);
  EXPECT_EQ(base_.Read("KavEvalN3.dat").size(), 335040u);
  EXPECT_EQ(cwd_.Read("strU8.txt").rfind("0;--------\r\n1;X-------\r\n", 0), 0u);
  EXPECT_EQ(cwd_.Read("Index_Koef.txt"), "");
}

// Any failed write of the weights fails the run, the first epoch's too when
// the later ones are written; the run goes on to its end all the same.
TEST_F(LearningRun, SaysWhetherEveryWriteOfTheWeightsSucceeded) {
  EXPECT_TRUE(Run());
  {
    StderrCapture errors;
    FileSizeLimit limit(200000);  // room for the listings, not for the weights' 335040 bytes
    EXPECT_FALSE(Run());
    const std::string text = errors.Text();
    EXPECT_NE(text.find("cannot write " + base_.File("KavEvalN3.dat")), std::string::npos) << text;
  }
  EXPECT_EQ(base_.Read("ph.txt"), "49,57");
  // A folder in the weights' place for the first epoch only.
  std::mt19937 rng(3);
  WriteRecords(50, 1, {RecordOf(RandomGamePosition(rng, 50), 50, 8)});
  std::filesystem::remove(base_.File("KavEvalN3.dat"));
  int pumps = 0;
  StderrCapture errors;
  EXPECT_FALSE(Run([&] {
    if (pumps == 0) mkdir(base_.File("KavEvalN3.dat").c_str(), 0755);
    if (pumps == 1) rmdir(base_.File("KavEvalN3.dat").c_str());
    ++pumps;
  }));
  EXPECT_EQ(pumps, 50);
  EXPECT_TRUE(std::filesystem::is_regular_file(base_.File("KavEvalN3.dat")));  // written later
  EXPECT_NE(errors.Text().find("KavEvalN3.dat"), std::string::npos);
}

TEST_F(LearningRun, FilesThatDoNotOpenAreSkipped) {
  // A folder in the place of a records file and of "ph.txt", a named pipe
  // in the place of another records file (refused at once), an empty records
  // file, and one with a record.
  Watchdog watchdog(60);
  mkdir(base_.File("autoplay").c_str(), 0755);
  mkdir(base_.File("autoplay/autoplay46_1.dat").c_str(), 0755);
  ASSERT_TRUE(MakeFifo(base_.File("autoplay/autoplay48_2.dat")));
  mkdir(base_.File("ph.txt").c_str(), 0755);
  WriteRecords(51, 13, {});
  std::mt19937 rng(2);
  WriteRecords(57, 1, {RecordOf(RandomGamePosition(rng, 57), 57, 12)});
  std::vector<std::string> progress;
  std::vector<int> batch;
  Run([&] {
    progress.push_back(E().m_progressText);
    batch.push_back(g_batchMode);
  });
  std::vector<std::string> want;
  for (int epoch = 0; epoch < 50; ++epoch)
    for (int e : {51, 57}) want.push_back(std::to_string(epoch) + "," + std::to_string(e));
  EXPECT_EQ(progress, want);
  EXPECT_EQ(batch, std::vector<int>(100, 1));
  EXPECT_EQ(g_batchMode, 0);
  EXPECT_STREQ(E().m_progressText, "49,57");
  EXPECT_EQ(base_.Read("KavEvalN3.dat").size(), 335040u);  // nothing above one disc yet
  EXPECT_EQ(PhasesTouched(), std::set<int>{15});
}

// The records of one run share no phase before the first epoch's update of
// their own, so each meets zero weights and learns as it would alone.
TEST_F(LearningRun, MakesEachRecordsUpdateCalls) {
  std::mt19937 rng(21);
  const std::vector<std::vector<std::tuple<int, int, int>>> runs = {
      // (empties, side, result)
      {{46, 0, 30}, {50, 1, -18}, {54, 0, 44}},
      {{43, 1, 25}, {52, 0, -40}},
  };
  for (const auto& run : runs) {
    std::vector<std::pair<AutoplayRecord, const Lesson*>> lessons;
    std::vector<AutoplayRecord> records;
    int part = 1;
    for (const auto& [empties, side, result] : run) {
      RefBoard b = RandomGamePosition(rng, 50);
      b.side = side;
      const AutoplayRecord rec = RecordOf(b, empties, result);
      lessons.push_back({rec, &LessonAt(empties)});
      records.push_back(rec);
      // Files named by other counts: the phase is the record's own.
      WriteRecords(46 + part, part, {rec});
      ++part;
    }
    const Weights want = Expected(lessons);
    Weights afterFirstEpoch;
    int pumps = 0;
    Run([&] {
      if (pumps++ == static_cast<int>(run.size())) afterFirstEpoch = Weights::Take(records);
    });
    EXPECT_EQ(pumps, 50 * static_cast<int>(run.size()));
    ASSERT_TRUE(afterFirstEpoch.table);
    EXPECT_TRUE(afterFirstEpoch == want);
    std::filesystem::remove_all(base_.File("autoplay"));
    ClearAllWeights();
    ForgetLearnedFractions();
  }
}

TEST_F(LearningRun, FitsResultsThatAWeightSetGivesAndSavesWhatTheN2ReaderLoads) {
  std::mt19937 rng(77);
  // The results: Black's N3 values under a random weight set.
  FillEvalN3(rng, 300, 13, 15);
  std::vector<AutoplayRecord> records;
  for (int e = 46; e <= 57; ++e) {
    std::vector<AutoplayRecord> file[3];
    for (int n = 0; n < 20;) {
      const RefBoard b = RandomGamePosition(rng, e);
      if (b.Empties() != e) continue;
      b.Load();
      const long result = std::lround(BlackValue());
      ASSERT_LE(std::abs(result), 127);
      records.push_back(RecordOf(b, e, static_cast<int>(result)));
      file[n % 3].push_back(records.back());
      ++n;
    }
    for (int i = 0; i < 3; ++i) WriteRecords(e, 1 + 6 * i, file[i]);
  }
  int sides = 0;
  for (const AutoplayRecord& rec : records) sides += rec.Side();
  ASSERT_GT(sides, 40);
  ASSERT_LT(sides, 200);
  // The learning starts from another one, over every phase.
  FillEvalN3(rng, 300, 0, 15);
  const auto start = std::make_unique<Int16Tables<kEvalN3Phases>>(EvalN3);

  auto meanError = [&] {
    double sum = 0;
    for (const AutoplayRecord& rec : records) {
      Put(rec);
      sum += std::fabs(rec.result - BlackValue());
    }
    return sum / records.size();
  };
  // Before each epoch, at its first records file.
  std::vector<double> errors;
  int lastEpoch = -1;
  Run([&] {
    const int epoch = std::atoi(E().m_progressText);
    if (epoch != lastEpoch) errors.push_back(meanError());
    lastEpoch = epoch;
  });
  const double after = meanError();
  ASSERT_EQ(errors.size(), 50u);
  EXPECT_GT(errors[0], 10);
  EXPECT_LT(errors[10], errors[0] / 2);
  EXPECT_LT(errors[49], errors[25]);
  EXPECT_LT(after, errors[0] * 0.15) << "from " << errors[0];

  // The phases the records reach moved; the others kept their weights.
  const auto was = FileTables(*start);
  const auto now = FileTables(EvalN3);
  for (int t = 0; t < kInt16Tables; ++t) {
    const size_t entries = Power3(now[t].squares);
    EXPECT_EQ(std::memcmp(now[t].Row(0), was[t].Row(0), sizeof(int16_t) * 13 * entries), 0) << t;
    EXPECT_NE(std::memcmp(now[t].Row(13), was[t].Row(13), sizeof(int16_t) * 3 * entries), 0) << t;
  }

  // "KavEvalN3.dat" through the N2 reader, each phase onto the row of its
  // number with the full share.
  base_.Write("KavEvalN2.dat", base_.Read("KavEvalN3.dat"));
  for (int k = 0; k < kEvalN3Phases; ++k) {
    E().m_phase[k] = k;
    E().m_phaseBlend[k] = 1.0f;
  }
  EvalN2.u4[0][0] = 12345;  // a load overwrites it
  E().LoadEvalN2();
  E().InitPhaseMap();
  const auto n2 = FileTables(EvalN2);
  const auto n3 = FileTables(EvalN3);
  int learnedAboveOneDisc = 0;
  for (int t = 0; t < kInt16Tables; ++t)
    for (int phase = 0; phase < kEvalN3Phases; ++phase)
      for (int k = 0; k < Power3(n3[t].squares); ++k) {
        const int w = n3[t].Row(phase)[k];
        ASSERT_EQ(n2[t].Row(phase)[k], std::abs(w) > 100 ? w : 0)
            << "table " << t << " phase " << phase << " entry " << k;
        if (phase >= 13 && std::abs(w) > 100 && w != was[t].Row(phase)[k]) ++learnedAboveOneDisc;
      }
  EXPECT_GT(learnedAboveOneDisc, 100);
}

}  // namespace
