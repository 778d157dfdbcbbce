// The root search at a fixed midgame depth over the positions of a file, so
// that the midgame speed can be set beside other programs on public
// positions. The file is an endgame script (one "board side" line per
// position, '%' comments, the script's end line) or a problem file whose
// lines start the same way ("board side; A2:+38; ..."). Every position is
// searched by SearchRoot with the table cleared before it; the weights are
// the seeded random ones of `kavbench midgame`, the book is off. Prints each
// position's nodes and seconds, then the totals, the speed and the total
// node count, the signature.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/fixeddepth.h"
#include "tests/support/refboard.h"
#include "tests/support/searchsupport.h"

namespace {

struct FilePosition {
  int line;
  RefBoard board;
};

// The positions of the file in order; a line whose first token is not a
// 64-character board is skipped, and so is a position where neither side can
// move. A side to move without a move passes (the other side is searched).
std::vector<FilePosition> ReadPositions(FILE* f) {
  static const char kEndLine[] = "% End of the endgame script";
  std::vector<FilePosition> positions;
  char line[512];
  int number = 0;
  while (std::fgets(line, sizeof line, f)) {
    ++number;
    if (std::strncmp(line, kEndLine, sizeof kEndLine - 1) == 0) break;
    if (line[0] == '%') continue;
    char board[80] = {}, side[8] = {};
    if (std::sscanf(line, "%79s %7s", board, side) < 1 || std::strlen(board) != 64) continue;
    bool valid = true;
    for (int i = 0; i < 64; ++i) valid = valid && std::strchr("-XO", board[i]) != nullptr;
    if (!valid) continue;
    RefBoard b = BoardFromText(board, side[0] == 'O' ? 1 : 0);
    if (!b.HasMove()) b.Pass();
    if (!b.HasMove()) continue;
    positions.push_back({number, b});
  }
  return positions;
}

int RunSearch(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: kavbench search FILE DEPTH [runs]\n");
    return 2;
  }
  const int depth = std::atoi(argv[2]);
  const int repeats = argc > 3 ? std::atoi(argv[3]) : 1;
  if (depth < 1 || depth > 30 || repeats < 1) return 2;
  FILE* f = std::fopen(argv[1], "r");
  if (!f) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 2;
  }
  const std::vector<FilePosition> positions = ReadPositions(f);
  std::fclose(f);
  if (positions.empty()) {
    std::fprintf(stderr, "no position in %s\n", argv[1]);
    return 2;
  }

  SetUpFixedDepthSearch(depth);

  long long signature = -1;
  std::vector<double> times;
  std::vector<long long> nodesOf(positions.size());
  std::vector<std::vector<double>> secondsOf(positions.size());
  for (int r = 0; r < repeats; ++r) {
    long long nodes = 0;
    double seconds = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
      double s = 0;
      nodesOf[i] = SearchFixedDepth(positions[i].board, &s);
      seconds += s;
      nodes += nodesOf[i];
      secondsOf[i].push_back(s);
    }
    if (signature >= 0 && nodes != signature) {
      std::printf("search: node counts differ between runs (%lld, %lld)\n", signature, nodes);
      return 1;
    }
    signature = nodes;
    times.push_back(seconds);
  }
  ClearAllWeights();

  for (size_t i = 0; i < positions.size(); ++i) {
    const double s = Median(secondsOf[i]);
    std::printf("position_%zu_line: %d\n", i + 1, positions[i].line);
    std::printf("position_%zu_nodes: %lld\n", i + 1, nodesOf[i]);
    std::printf("position_%zu_seconds: %.3f\n", i + 1, s);
    std::printf("position_%zu_nodes_per_second: %.0f\n", i + 1, s > 0 ? nodesOf[i] / s : 0);
  }
  const double seconds = Median(times);
  FigureInt("search_depth", depth);
  FigureInt("search_positions", static_cast<long long>(positions.size()));
  FigureInt("search_nodes", signature);
  Figure("search_seconds", seconds);
  Figure("search_nodes_per_second", seconds > 0 ? signature / seconds : 0, "%.0f");
  FigureInt("search_signature", signature);
  return 0;
}

BenchRegistrar registrar({"search", "search FILE DEPTH [runs]",
                          "root search of every position of a script or problem file at a fixed "
                          "depth (random weights, seed 12345, table cleared for each): nodes, "
                          "time, nodes per second, signature",
                          RunSearch});

}  // namespace
