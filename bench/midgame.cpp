// The midgame search at a fixed depth over a fixed set of positions: nodes
// per second, and the total node count, which is the search's signature (it
// changes with any change to the order of its operations). The weights are
// seeded random values (the weight files play no part), the table has 2^17
// entries and is cleared before each position, the book is off.
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/bench.h"
#include "bench/fixeddepth.h"
#include "tests/support/refboard.h"
#include "tests/support/searchsupport.h"

namespace {

// Random-game positions between 24 and 48 empties with a legal move.
std::vector<RefBoard> BenchPositions(int count) {
  std::mt19937 rng(2718);
  std::vector<RefBoard> positions;
  while (static_cast<int>(positions.size()) < count) {
    const RefBoard b = RandomGamePosition(rng, 24 + static_cast<int>(rng() % 25));
    if (b.HasMove()) positions.push_back(b);
  }
  return positions;
}

int RunMidgame(int argc, char** argv) {
  const int depth = argc > 1 ? std::atoi(argv[1]) : 7;
  const int count = argc > 2 ? std::atoi(argv[2]) : 20;
  const int repeats = argc > 3 ? std::atoi(argv[3]) : 3;
  if (depth < 1 || depth > 20 || count < 1 || repeats < 1) return 2;

  SetUpFixedDepthSearch(depth);
  const std::vector<RefBoard> positions = BenchPositions(count);

  long long signature = -1;
  std::vector<double> times;
  for (int r = 0; r < repeats; ++r) {
    long long nodes = 0;
    double seconds = 0;
    for (const RefBoard& b : positions) {
      double s = 0;
      nodes += SearchFixedDepth(b, &s);
      seconds += s;
    }
    if (signature >= 0 && nodes != signature) {
      std::printf("midgame: node counts differ between runs (%lld, %lld)\n", signature, nodes);
      return 1;
    }
    signature = nodes;
    times.push_back(seconds);
  }
  ClearAllWeights();
  const double seconds = Median(times);
  FigureInt("midgame_depth", depth);
  FigureInt("midgame_positions", count);
  FigureInt("midgame_signature_nodes", signature);
  Figure("midgame_seconds", seconds);
  Figure("midgame_nodes_per_second", seconds > 0 ? signature / seconds : 0, "%.0f");
  return 0;
}

BenchRegistrar registrar({"midgame", "midgame [depth] [pos] [runs]",
                          "midgame search nodes per second at a fixed depth (random weights, "
                          "seed 12345) and the signature node count",
                          RunMidgame});

}  // namespace
