// Opening book: loading a full tree of 99,999 nodes from "KavBook.dat".
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/bench.h"
#include "engine/book.h"

namespace {

void Put(FILE* f, uint32_t v) {
  const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16),
                              static_cast<unsigned char>(v >> 24)};
  std::fwrite(b, 1, 4, f);
}

// A full tree: every node has up to four children at distinct squares, filled
// breadth first, so the load walks a bushy tree as a real book is.
bool WriteFullBook(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  Put(f, kBookFull);
  for (int n = 1; n <= kBookFull; ++n) {
    const int sibling = n % 4;  // position among its siblings, 1..3 then 0
    const int firstChild = 4 * n - 2;
    const unsigned char ij[2] = {static_cast<unsigned char>(n == 1 ? 4 : 1 + (n % 8)),
                                 static_cast<unsigned char>(n == 1 ? 6 : 1 + (n / 8) % 8)};
    std::fwrite(ij, 1, 2, f);
    const float value = static_cast<float>(n % 17) / 4 - 2;
    uint32_t bits;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, 4);
    Put(f, bits);
    std::fputc(0, f);
    Put(f, n > 1 && sibling != 1 && n + 1 <= kBookFull ? n + 1 : 0);  // vedle
    Put(f, firstChild <= kBookFull ? firstChild : 0);                 // dolu
  }
  std::fclose(f);
  return true;
}

int RunBook(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
  char dir[] = "/tmp/kavbench-book-XXXXXX";
  if (!mkdtemp(dir)) return 1;
  const std::string path = std::string(dir) + "/KavBook.dat";
  if (!WriteFullBook(path)) return 1;
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const double t0 = BenchSeconds();
    g_bookTree.LoadFrom(path.c_str());
    ms.push_back((BenchSeconds() - t0) * 1000);
  }
  std::remove(path.c_str());
  rmdir(dir);
  FigureInt("book_nodes", g_bookTree.m_pocetuzlu);
  FigureInt("book_runs", runs);
  Figure("book_load_ms_median", Median(ms));
  return g_bookTree.m_pocetuzlu == kBookFull ? 0 : 1;
}

BenchRegistrar registrar({"book", "book [runs]", "load a full 99,999-node book, median of runs",
                          RunBook});

}  // namespace
