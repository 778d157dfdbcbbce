// kavbench learn [FILE... [--check FILE...] | synthetic [N]]: the learning
// run of "Import autoplay" over position records, in a scratch program
// folder. Record files given on the command line go into the run's slots in
// order (autoplay/autoplay46_1.dat, 46_2, ... 46_13, 47_1, ...; each record
// is learned at its own empties count whatever its slot); the files after
// "--check" are not learned from, only measured. Without files, or with
// "synthetic", N records (20000 by default) of random games at 46..57 empty
// squares whose results are the N3 values of a seeded random weight set, so
// that a perfect fit exists. EvalN3 starts at zero, as in the program.
//
// Figures: records per second of the run (every record of every epoch,
// file writes included), and the mean absolute error of EvaluateN3 against
// the records' results before the first epoch, before the last one and after
// the run (for the learned records and for the checked ones), measured from
// the run's message pump (which the run calls once per opened file) and left
// out of the run's time. When a write of the weights fails, the figures are
// printed all the same and the exit status is 1.
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "engine/autoplay.h"
#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/weights.h"
#include "tests/support/refboard.h"
#include "tools/learn.h"

namespace {

std::vector<AutoplayRecord> g_records;
std::vector<AutoplayRecord> g_checked;  // measured, not learned from
std::vector<double> g_epochErrors;      // before each epoch
std::vector<double> g_checkedErrors;
double g_pumpSeconds;
int g_lastEpoch;

void Put(const AutoplayRecord& rec) {
  m_cislotahu = rec.Empties();
  m_naradeB = rec.Side();
  for (int i = 0; i < 8; ++i) m_r[i + 1] = rec.rows[i];
}

// Black's-side N3 value of the position now in the board state.
double BlackValue() {
  const double v = theEngine.EvaluateN3();
  return m_naradeB == 1 ? -v : v;
}

double MeanError(const std::vector<AutoplayRecord>& records) {
  double sum = 0;
  for (const AutoplayRecord& rec : records) {
    Put(rec);
    sum += std::fabs(rec.result - BlackValue());
  }
  return records.empty() ? 0 : sum / records.size();
}

// The run's pump: at the first opened file of an epoch, the error before it.
void MeasuringPump() {
  int epoch = -1, empties = 0;
  if (std::sscanf(theEngine.m_progressText, "%d,%d", &epoch, &empties) != 2) return;
  if (epoch == g_lastEpoch) return;
  g_lastEpoch = epoch;
  const double t0 = BenchSeconds();
  // The run restores each record itself, so the board state may be used.
  g_epochErrors.push_back(MeanError(g_records));
  g_checkedErrors.push_back(MeanError(g_checked));
  g_pumpSeconds += BenchSeconds() - t0;
}

bool ReadRecords(const std::string& path, std::vector<AutoplayRecord>* to) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  AutoplayRecord rec;
  while (ReadAutoplayRecordFrom(f, &rec)) to->push_back(rec);
  std::fclose(f);
  return true;
}

bool WriteRecords(const std::string& path, const std::vector<AutoplayRecord>& records) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  unsigned char bytes[kAutoplayRecordSize];
  for (const AutoplayRecord& rec : records) {
    PackAutoplayRecord(rec, bytes);
    std::fwrite(bytes, 1, sizeof bytes, f);
  }
  std::fclose(f);
  return true;
}

std::string SlotName(int slot) {
  const int e = kLearnFirstEmpties + slot / kLearnParts;
  const int part = 1 + slot % kLearnParts;
  return "autoplay/autoplay" + std::to_string(e) + "_" + std::to_string(part) + ".dat";
}

// Records of random games at 46..57 empties, one file per empties count;
// their results are the N3 values under a seeded random weight set.
bool Synthesize(int count) {
  std::mt19937 rng(7);
  for (const WeightTable<int16_t>& table : FileTables(EvalN3))
    for (int phase = 13; phase < kEvalN3Phases; ++phase)
      for (int k = 0; k < Power3(table.squares); ++k)
        table.Row(phase)[k] = static_cast<int16_t>(static_cast<int>(rng() % 601) - 300);
  std::vector<AutoplayRecord> byEmpties[kLearnLastEmpties - kLearnFirstEmpties + 1];
  while (static_cast<int>(g_records.size()) < count) {
    const int want = kLearnFirstEmpties + static_cast<int>(rng() % 12);
    const RefBoard b = RandomGamePosition(rng, want);
    if (b.Empties() != want) continue;
    b.Load();
    const double v = BlackValue();
    AutoplayRecord rec = CurrentAutoplayRecord(0);
    rec.result = static_cast<int8_t>(std::lround(v < -127 ? -127 : v > 127 ? 127 : v));
    g_records.push_back(rec);
    byEmpties[want - kLearnFirstEmpties].push_back(rec);
  }
  std::memset(&EvalN3, 0, sizeof EvalN3);
  for (int i = 0; i <= kLearnLastEmpties - kLearnFirstEmpties; ++i)
    if (!WriteRecords(SlotName(i * kLearnParts), byEmpties[i])) return false;
  return true;
}

// The mean errors of one set of records: before the first and the last
// epoch, after the run, and before every tenth epoch.
void PrintErrors(const char* prefix, const std::vector<double>& beforeEpoch, double after) {
  char name[112];
  auto figure = [&](const char* what, double value) {
    std::snprintf(name, sizeof name, "%smean_abs_error_%s", prefix, what);
    Figure(name, value);
  };
  if (!beforeEpoch.empty()) {
    figure("before_first_epoch", beforeEpoch.front());
    figure("before_last_epoch", beforeEpoch.back());
  }
  figure("after_run", after);
  for (size_t i = 0; i < beforeEpoch.size(); i += 10) {
    char what[40];
    std::snprintf(what, sizeof what, "before_epoch_%zu", i);
    figure(what, beforeEpoch[i]);
  }
}

int RunLearn(int argc, char** argv) {
  std::vector<std::string> files, checked;
  int synthetic = 0;
  if (argc < 2 || std::strcmp(argv[1], "synthetic") == 0) {
    synthetic = argc > 2 ? std::atoi(argv[2]) : 20000;
    if (synthetic < 1) return 2;
  } else {
    bool check = false;
    for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], "--check") == 0)
        check = true;
      else
        (check ? checked : files).push_back(argv[i]);
    }
    if (files.size() > size_t(kLearnParts) * (kLearnLastEmpties - kLearnFirstEmpties + 1)) {
      std::fprintf(stderr, "kavbench learn: at most 156 record files\n");
      return 2;
    }
  }

  // The run writes "strU8.txt" and the index listing into the current
  // folder and everything else into the program's folder: both the scratch.
  const std::string dir = MakeScratchFolder("kavbench-learn");
  if (dir.empty()) return 1;
  const std::string here = std::filesystem::current_path().string();
  auto fromHere = [&](const std::string& f) {
    return f.empty() || f[0] == '/' ? f : here + "/" + f;
  };
  for (const std::string& f : checked)
    if (!ReadRecords(fromHere(f), &g_checked)) {
      std::fprintf(stderr, "kavbench learn: cannot read %s\n", f.c_str());
      return 1;
    }
  if (chdir(dir.c_str()) != 0) return 1;
  RecordBasePath();
  mkdir("autoplay", 0755);
  std::memset(&EvalN3, 0, sizeof EvalN3);
  EvalN3Bias = 0;

  if (synthetic > 0) {
    if (!Synthesize(synthetic)) return 1;
  } else {
    for (size_t i = 0; i < files.size(); ++i) {
      const std::string from = fromHere(files[i]);
      std::error_code failed;
      std::filesystem::copy_file(from, SlotName(static_cast<int>(i)), failed);
      if (failed || !ReadRecords(from, &g_records)) {
        std::fprintf(stderr, "kavbench learn: cannot read %s\n", files[i].c_str());
        return 1;
      }
    }
  }

  HostHooks hooks;
  hooks.pump = MeasuringPump;
  SetHostHooks(hooks);
  g_lastEpoch = -1;
  const double t0 = BenchSeconds();
  const bool saved = theEngine.LearnFromAutoplay();
  const double seconds = BenchSeconds() - t0 - g_pumpSeconds;
  SetHostHooks(HostHooks{});
  const double after = MeanError(g_records);
  const double checkedAfter = MeanError(g_checked);

  const long long learned = static_cast<long long>(g_records.size()) * kLearnEpochs;
  std::printf("records_from: %s\n", synthetic > 0 ? "synthetic" : "files");
  FigureInt("records", static_cast<long long>(g_records.size()));
  FigureInt("epochs", kLearnEpochs);
  Figure("seconds", seconds);
  Figure("records_per_second", seconds > 0 ? learned / seconds : 0, "%.0f");
  PrintErrors("", g_epochErrors, after);
  if (!g_checked.empty()) {
    FigureInt("checked_records", static_cast<long long>(g_checked.size()));
    PrintErrors("checked_", g_checkedErrors, checkedAfter);
  }
  // The figures stand; the weights the run was to leave do not.
  return saved ? 0 : 1;
}

BenchRegistrar registrar({"learn", "learn [FILE... [--check FILE...]|synthetic [N]]",
                          "the learning run over record files or N synthetic records: "
                          "records per second, mean error by epoch",
                          RunLearn});

}  // namespace
