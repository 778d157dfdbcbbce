// "KavBook.dat" loader against arbitrary bytes: the loaded tree must be a
// proper tree within its capacity, and a game must walk and extend it.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/book.h"
#include "fuzz/scratchfolder.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckTree(const CBookTree& t) {
  Check(t.m_pocetuzlu >= 0 && t.m_pocetuzlu <= kBookFull);
  static std::vector<char> seen;
  seen.assign(t.m_pocetuzlu + 1, 0);
  std::vector<int> todo;
  if (t.Link(1)) todo.push_back(1), seen[1] = 1;
  while (!todo.empty()) {
    const BookNode& b = t.strom[todo.back()];
    todo.pop_back();
    Check(b.i >= 1 && b.i <= 8 && b.j >= 1 && b.j <= 8);
    Check(std::isfinite(b.hodnoceni) && std::fabs(b.hodnoceni) <= kBookValueLimit);
    for (int n = b.dolu; n != 0; n = t.strom[n].vedle) {
      Check(n >= 1 && n <= t.m_pocetuzlu && !seen[n]);
      seen[n] = 1;
      todo.push_back(n);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The data folder too, so that the settings saved at exit stay inside.
  static const std::string path = [] {
    UseScratchDataFolder();
    return std::string(ScratchFolder()) + "/KavBook.dat";
  }();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  CBookTree& t = g_bookTree;
  Check(t.LoadFrom(path.c_str()) == 1);
  t.strom[1].vedle = 0;
  CheckTree(t);

  // Walk the tree along moves drawn from the input's bytes, listing and
  // valuing at each step, then climb back.
  t.ResetToRoot();
  for (size_t k = 0; k < 70; ++k) {
    const int b = size ? data[k % size] : 0;
    t.GetBookMoves();
    Check(t.m_bookMoveCount >= 0 && t.m_bookMoveCount <= kBookListRoom);
    t.GetMoveValue(1 + b % 8, 1 + b / 8 % 8);
    if (b & 64) t.SetMoveValue(1 + b % 8, 1 + b / 8 % 8, 1.0f);
    t.PlayMove(1 + b % 8, 1 + b / 8 % 8);
    Check(t.m_pathDepth >= 0 && t.m_pathDepth <= kBookPathRoom);
    Check(t.m_currentNode >= 0 && t.m_currentNode <= t.m_pocetuzlu);
  }
  for (int k = 0; k < 80; ++k) t.Descend(0, 0, -1);
  Check(t.m_pathDepth == 0 || t.m_pocetuzlu >= kBookFull);
  return 0;
}
