// Transposition tables and the node poll: the cost of a midgame probe, of a
// probe with its store, of an endgame probe and of the poll's fast path.
#include <cstdlib>
#include <cstring>
#include <random>

#include "bench/bench.h"
#include "engine/logika.h"

namespace {

struct Board {
  int r[10];
  int side;
};

int RunTt(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 2000000;
  CLogika& e = theEngine;
  const int savedBits = e.HashBitsSetting(-1);
  e.HashBitsSetting(20);
  e.ReallocateHashIfChanged();
  e.ClearHashTables();
  e.m_useHash = 1;
  e.m_stop = 0;
  e.m_endgameMode = 0;

  // Random boards; only the file words and the side to move enter a key.
  std::mt19937 rng(1);
  std::vector<Board> boards(4096);
  for (Board& b : boards) {
    std::memset(b.r, 0, sizeof b.r);
    for (int x = 1; x <= 8; ++x)
      for (int y = 0; y < 8; ++y) b.r[x] |= static_cast<int>(rng() % 3) << (2 * y);
    b.side = static_cast<int>(rng() % 2);
  }
  const int saved[10] = {m_r[0], m_r[1], m_r[2], m_r[3], m_r[4],
                         m_r[5], m_r[6], m_r[7], m_r[8], m_r[9]};
  const int savedEmpties = m_cislotahu;
  m_cislotahu = 30;

  HashProbe p;
  long long sink = 0;
  double t0 = BenchSeconds();
  for (int i = 0; i < n; ++i) {
    const Board& b = boards[i & 4095];
    std::memcpy(m_r, b.r, sizeof m_r);
    m_naradeB = b.side;
    sink += e.ProbeMidgameHash(&p, i & 1)->index;
  }
  const double probeNs = (BenchSeconds() - t0) * 1e9 / n;

  t0 = BenchSeconds();
  for (int i = 0; i < n; ++i) {
    const Board& b = boards[i & 4095];
    std::memcpy(m_r, b.r, sizeof m_r);
    m_naradeB = b.side;
    e.ProbeMidgameHash(&p, 0);
    e.StoreMidgameHash(p, (i % 61) - 30, -5, 5, 4 + (i & 7), 128);
  }
  const double storeNs = (BenchSeconds() - t0) * 1e9 / n;

  t0 = BenchSeconds();
  for (int i = 0; i < n; ++i) {
    const Board& b = boards[i & 4095];
    sink += e.ProbeEndgameHash(&p, static_cast<uint32_t>(b.r[1]), static_cast<uint32_t>(b.r[2]),
                               static_cast<uint32_t>(b.r[3]), static_cast<uint32_t>(b.r[4]))
                ->index;
  }
  const double endNs = (BenchSeconds() - t0) * 1e9 / n;

  e.m_pocetpozic = 0;
  e.m_nodesAtLastCheck = 0;
  e.m_checkInterval = 500000;
  e.m_fixedDepth = 1;
  t0 = BenchSeconds();
  for (int i = 0; i < n; ++i) e.PollNode();
  const double pollNs = (BenchSeconds() - t0) * 1e9 / n;
  sink += e.m_pocetpozic;

  std::memcpy(m_r, saved, sizeof m_r);
  m_cislotahu = savedEmpties;
  e.HashBitsSetting(savedBits);
  volatile long long keep = sink;  // keeps the probes from being optimised away
  (void)keep;                      // the size the engine writes back at exit
  FigureInt("tt_operations", n);
  Figure("tt_mid_probe_ns", probeNs);
  Figure("tt_mid_probe_store_ns", storeNs);
  Figure("tt_end_probe_ns", endNs);
  Figure("poll_node_ns", pollNs);
  return 0;
}

BenchRegistrar registrar({"tt", "tt [operations]",
                          "table probe, probe with store, endgame probe and node poll costs",
                          RunTt});

}  // namespace
