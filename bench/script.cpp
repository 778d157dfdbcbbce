// Endgame scripts without a window: loads a script with LoadEndgameScript
// (which runs it as the window's command does), prints every report line as
// it comes with the position's nodes and seconds, then the totals, the speed
// and the total node count as the search's signature. Problem files that
// carry the exact scores (a "score" comment before each position, or the
// moves with their scores after the side as "; A2:+38; ...") are checked
// position by position; a wrong score makes the run fail.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/bench.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/random.h"
#include "engine/stopwatch.h"

namespace {

constexpr int kNoScore = -1000;
constexpr int kLineChars = 253;  // the script reader's line length

struct PositionFigures {
  long long nodes;
  double seconds;
  int result;
};

std::vector<PositionFigures> g_figures;
long long g_nodesBefore;
double g_secondsBefore;

// The runner pumps once after each position with its line ready.
void RecordingPump() {
  CLogika& e = theEngine;
  if (e.m_scriptLinesChanged != 1 || e.m_scriptLineCount == 0) return;
  if (static_cast<int>(g_figures.size()) >= e.m_scriptCount) return;
  const char* line = e.m_scriptLines[e.m_scriptLineCount - 1];
  int number = 0, empties = 0, result = kNoScore;
  if (std::sscanf(line, "P%d: D%d; %d;", &number, &empties, &result) != 3) result = kNoScore;
  if (number != static_cast<int>(g_figures.size()) + 1) return;  // already recorded
  const double now = g_moveClock.Elapsed();
  PositionFigures f{e.m_pocetpozic - g_nodesBefore, now - g_secondsBefore, result};
  g_nodesBefore = e.m_pocetpozic;
  g_secondsBefore = now;
  g_figures.push_back(f);
  std::printf("%s\n", line);
  std::printf("position_%d_nodes: %lld\n", number, f.nodes);
  std::printf("position_%d_seconds: %.3f\n", number, f.seconds);
  std::fflush(stdout);
}

// The score of a comment "... score +38", or kNoScore.
int CommentScore(const char* line) {
  const char* s = std::strstr(line, "score");
  int v;
  if (s && std::sscanf(s + 5, "%d", &v) == 1) return v;
  return kNoScore;
}

// The first move's score of "board side; A2:+38; C7:+36; ...", or kNoScore.
int MovesScore(const char* line) {
  const char* semi = std::strchr(line, ';');
  if (!semi) return kNoScore;
  const char* colon = std::strchr(semi, ':');
  int v;
  if (colon && std::sscanf(colon + 1, "%d", &v) == 1) return v;
  return kNoScore;
}

// The expected score of each position, in the order the script reader
// counts them (kNoScore where the file gives none).
std::vector<int> ExpectedScores(const char* path) {
  std::vector<int> scores;
  FILE* f = std::fopen(path, "r");
  if (!f) return scores;
  static const char kEndLine[] = "% End of the endgame script";
  char line[kLineChars + 1];
  int pending = kNoScore;
  for (;;) {
    int c = std::fgetc(f);
    if (c == EOF) break;
    int n = 0;
    for (; c != EOF && c != '\n'; c = std::fgetc(f))
      if (n < kLineChars) line[n++] = static_cast<char>(c);
    line[n] = 0;
    if (std::strncmp(line, kEndLine, sizeof kEndLine - 1) == 0) break;
    if (line[0] == '%') {
      const int v = CommentScore(line);
      if (v != kNoScore) pending = v;
      continue;
    }
    char token[kLineChars + 1];
    if (std::sscanf(line, "%253s", token) != 1) continue;
    const int own = MovesScore(line);
    scores.push_back(own != kNoScore ? own : pending);
    pending = kNoScore;
  }
  std::fclose(f);
  return scores;
}

int RunScript(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: kavbench script FILE [hash-bits]\n");
    return 2;
  }
  const char* path = argv[1];
  FILE* probe = std::fopen(path, "r");
  if (!probe) {
    std::fprintf(stderr, "cannot open %s\n", path);
    return 2;
  }
  std::fclose(probe);

  CLogika& e = theEngine;
  // The default settings, in fixed-depth mode so that no position stops on
  // time; the runner itself solves every position exactly.
  e.SetSearchLevel(0, 9, 26, 22);
  e.m_useHash = 1;
  e.HashBitsSetting(argc > 2 ? std::atoi(argv[2]) : 17);
  e.ReallocateHashIfChanged();
  e.m_quickestWipeout = 0;
  // The estimate picks at random among equal values and the pick orders the
  // passes: a fixed seed keeps the node count a signature.
  SeedRandom(1);
  g_trainingMode = 0;
  g_batchMode = 0;

  const std::vector<int> expected = ExpectedScores(path);
  HostHooks hooks;
  hooks.pump = RecordingPump;
  SetHostHooks(hooks);
  g_figures.clear();
  g_nodesBefore = 0;
  g_secondsBefore = 0;

  const double t0 = BenchSeconds();
  e.LoadEndgameScript(path);
  const double seconds = BenchSeconds() - t0;
  SetHostHooks({});

  int checked = 0, mismatches = 0;
  for (size_t i = 0; i < g_figures.size(); ++i) {
    if (i >= expected.size() || expected[i] == kNoScore) continue;
    ++checked;
    if (g_figures[i].result != expected[i]) {
      ++mismatches;
      std::printf("mismatch: position %zu gives %d, expected %d\n", i + 1, g_figures[i].result,
                  expected[i]);
    }
  }
  const long long nodes = e.m_pocetpozic;
  FigureInt("positions", e.m_scriptCount);
  FigureInt("positions_solved", static_cast<long long>(g_figures.size()));
  FigureInt("hash_bits", e.m_hashBits);
  FigureInt("total_nodes", nodes);
  Figure("total_seconds", seconds);
  Figure("nodes_per_second", seconds > 0 ? nodes / seconds : 0, "%.0f");
  FigureInt("scores_checked", checked);
  FigureInt("score_mismatches", mismatches);
  FigureInt("signature", nodes);
  return mismatches == 0 && static_cast<int>(g_figures.size()) == e.m_scriptCount ? 0 : 1;
}

BenchRegistrar registrar({"script", "script FILE [hash-bits]",
                          "solve an endgame script exactly, check known scores, nodes per second",
                          RunScript});

}  // namespace
