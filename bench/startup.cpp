// Start-up: construction of the engine object with every start-up table.
#include <algorithm>
#include <cstdlib>
#include <new>

#include "bench/bench.h"
#include "engine/logika.h"

namespace {

// Times repeated constructions of the engine, each in freshly allocated storage, and reports the
// run count with the median and minimum in milliseconds. The registrar at the end lists it under a
// command name.
int RunStartup(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    // Allocated before the clock starts, so only the constructor is timed; placement new makes the
    // destructor and the free separate steps.
    void* storage = std::calloc(1, sizeof(CLogika));
    const double t0 = BenchSeconds();
    CLogika* engine = new (storage) CLogika;
    ms.push_back((BenchSeconds() - t0) * 1000);
    engine->~CLogika();
    std::free(storage);
  }
  FigureInt("startup_runs", runs);
  Figure("startup_ms_median", Median(ms));
  Figure("startup_ms_min", *std::min_element(ms.begin(), ms.end()));
  return 0;
}

BenchRegistrar registrar({"startup", "startup [runs]", "engine construction time, median of runs",
                          RunStartup});

}  // namespace
