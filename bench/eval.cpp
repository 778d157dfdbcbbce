// Pattern evaluation: evaluations per second on the search's path
// (EvaluateN2ForMover, the value below 46 empties, from the line words) over
// random midgame positions with full random weights, the same through the
// index record (ComputePatternIndices, then EvaluateN2), the weight sum alone
// from the indices the moves keep, and the time to load both weight files.
// The checksum is the sum of the truncated values, the same on every path.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/keptposition.h"
#include "engine/logika.h"
#include "engine/patterns.h"
#include "engine/weights.h"
#include "tests/support/refboard.h"

namespace {

// A weight file with every entry of every phase present, random values.
void WriteFullFile(const std::string& path, const std::vector<int>& squares, std::mt19937& rng) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::vector<unsigned char> block;
  for (int n : squares)
    for (int phase = 0; phase < kFilePhases; ++phase) {
      const int entries = Power3(n);
      block.clear();
      for (int w = 0; w < BitmapWords(n); ++w) {
        const int used = entries - 32 * w;
        const uint32_t bits = used >= 32 ? ~0u : (1u << used) - 1;
        for (int i = 0; i < 4; ++i) block.push_back(static_cast<unsigned char>(bits >> (8 * i)));
      }
      for (int k = 0; k < entries; ++k) {
        const int v = static_cast<int>(rng() % 1201) - 600;
        block.push_back(static_cast<unsigned char>(v & 0xFF));
        block.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
      }
      std::fwrite(block.data(), 1, block.size(), f);
    }
  std::fclose(f);
}

struct Position {
  int r[10], cols[10], diags[17], antiDiags[17];
  int side, empties;
};

// A position's indices as a move keeps them, apart from the positions so
// that the other paths read the same memory as without them.
struct KeptIndices {
  int side, empties;
  uint32_t indices[kIndexRoom];
};

inline void Put(const Position& p) {
  std::memcpy(m_r, p.r, sizeof m_r);
  std::memcpy(m_cols, p.cols, sizeof m_cols);
  std::memcpy(m_diags, p.diags, sizeof m_diags);
  std::memcpy(m_antiDiags, p.antiDiags, sizeof m_antiDiags);
  m_naradeB = p.side;
  m_cislotahu = p.empties;
}

int RunEval(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 100;
  if (count <= 0 || rounds <= 0) return 2;

  char dir[] = "/tmp/kavbench-eval-XXXXXX";
  if (!mkdtemp(dir)) return 1;
  char saved[256];
  std::memcpy(saved, g_basePath, sizeof saved);
  std::snprintf(g_basePath, sizeof g_basePath, "%s", dir);
  std::mt19937 rng(1);
  const std::string n = std::string(dir) + "/KavEvalN.dat";
  const std::string n2 = std::string(dir) + "/KavEvalN2.dat";
  WriteFullFile(n, {10, 10, 8, 9, 8, 8, 8, 8, 8, 7, 6, 5, 4}, rng);
  WriteFullFile(n2, {10, 10, 9, 8, 8, 8, 8, 7, 6, 5, 4}, rng);

  std::vector<double> loadN, loadN2;
  for (int i = 0; i < 7; ++i) {
    double t0 = BenchSeconds();
    theEngine.LoadEvalN();
    loadN.push_back((BenchSeconds() - t0) * 1000);
    t0 = BenchSeconds();
    theEngine.LoadEvalN2();
    loadN2.push_back((BenchSeconds() - t0) * 1000);
  }
  std::remove(n.c_str());
  std::remove(n2.c_str());
  rmdir(dir);
  std::memcpy(g_basePath, saved, sizeof saved);

  std::vector<Position> positions;
  std::vector<KeptIndices> keptIndices;
  while (static_cast<int>(positions.size()) < count) {
    const RefBoard b = RandomGamePosition(rng, 20 + static_cast<int>(rng() % 26));
    if (b.Empties() > 45) continue;
    b.Load();
    Position p;
    std::memcpy(p.r, m_r, sizeof p.r);
    std::memcpy(p.cols, m_cols, sizeof p.cols);
    std::memcpy(p.diags, m_diags, sizeof p.diags);
    std::memcpy(p.antiDiags, m_antiDiags, sizeof p.antiDiags);
    p.side = m_naradeB;
    p.empties = m_cislotahu;
    KeptIndices k{m_naradeB, m_cislotahu, {}};
    VisitBaseIndices<false>(
        [&k](int i, int index) { k.indices[i] = static_cast<uint32_t>(index); });
    VisitBaseIndices<true>(
        [&k](int i, int index) { k.indices[i] |= static_cast<uint32_t>(index) << 16; });
    keptIndices.push_back(k);
    positions.push_back(p);
  }

  long long sink = 0;
  // Seconds for `passes` passes over the first `used` positions of one
  // evaluation path, without the cost of copying each position into place.
  auto timeEvaluations = [&](int used, int passes, auto evaluate) {
    double t0 = BenchSeconds();
    for (int round = 0; round < passes; ++round)
      for (int i = 0; i < used; ++i) {
        Put(positions[i]);
        sink += evaluate();
      }
    const double withCopy = BenchSeconds() - t0;
    t0 = BenchSeconds();
    for (int round = 0; round < passes; ++round)
      for (int i = 0; i < used; ++i) {
        Put(positions[i]);
        sink += m_r[round & 7] & 1;
      }
    const double copyOnly = BenchSeconds() - t0;
    return withCopy > copyOnly ? withCopy - copyOnly : withCopy;
  };
  // The search's static evaluation below 46 empties, for the side to move.
  auto search = [] { return static_cast<int>(theEngine.EvaluateN2ForMover(m_cislotahu)); };
  // The same value through the index record: the builder, then EvaluateN2.
  auto record = [] {
    ComputePatternIndices();
    const double v = theEngine.EvaluateN2(m_cislotahu);
    return static_cast<int>(m_naradeB == 1 ? -v : v);
  };
  const double evals = double(count) * rounds;
  const int few = count < 64 ? count : 64;
  const int hotPasses = static_cast<int>(evals / few);
  const double hotEvals = double(few) * hotPasses;
  const double cold = timeEvaluations(count, rounds, search);
  const double hot = timeEvaluations(few, hotPasses, search);
  const long long searchSink = sink;
  sink = 0;
  const double recordCold = timeEvaluations(count, rounds, record);
  const double recordHot = timeEvaluations(few, hotPasses, record);
  if (sink != searchSink) {
    std::printf("eval: the two paths disagree\n");
    return 1;
  }
  // Along its lines the search reads the indices its moves keep: the weight
  // sum alone (checked against the line words' value first).
  auto kept = [](const KeptIndices& k) {
    return static_cast<int>(theEngine.EvaluateN2FromIndices(k.empties, k.side, k.indices));
  };
  auto timeKept = [&](int used, int passes) {
    const double t0 = BenchSeconds();
    for (int round = 0; round < passes; ++round)
      for (int i = 0; i < used; ++i) sink += kept(keptIndices[i]);
    return BenchSeconds() - t0;
  };
  for (int i = 0; i < count; ++i) {
    Put(positions[i]);
    if (kept(keptIndices[i]) != search()) {
      std::printf("eval: the kept indices disagree\n");
      return 1;
    }
  }
  const double keptCold = timeKept(count, rounds);
  const double keptHot = timeKept(few, hotPasses);
  sink = searchSink;

  FigureInt("eval_positions", count);
  FigureInt("eval_rounds", rounds);
  Figure("evals_per_second", evals / cold, "%.0f");
  Figure("eval_ns", cold / evals * 1e9, "%.1f");
  // The same 64 positions over and over: the weights they read stay cached.
  Figure("evals_per_second_cached", hotEvals / hot, "%.0f");
  Figure("eval_ns_cached", hot / hotEvals * 1e9, "%.1f");
  // ComputePatternIndices + EvaluateN2, the path through PatternIndices.
  Figure("record_eval_ns", recordCold / evals * 1e9, "%.1f");
  Figure("record_eval_ns_cached", recordHot / hotEvals * 1e9, "%.1f");
  // The weight sum from kept indices, as on the search's lines.
  Figure("kept_eval_ns", keptCold / evals * 1e9, "%.1f");
  Figure("kept_eval_ns_cached", keptHot / hotEvals * 1e9, "%.1f");
  Figure("load_evaln_ms_median", Median(loadN));
  Figure("load_evaln2_ms_median", Median(loadN2));
  Figure("load_both_ms_median", Median(loadN) + Median(loadN2));
  FigureInt("eval_checksum", sink);
  return 0;
}

BenchRegistrar registrar({"eval", "eval [positions] [rounds]",
                          "the search's static evaluation per second; weight-file load time",
                          RunEval});

}  // namespace
