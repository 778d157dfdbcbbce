#include "tests/support/searchsupport.h"

#include <algorithm>
#include <cstring>

#include "engine/board.h"
#include "engine/logika.h"
#include "engine/weights.h"

namespace {

// splitmix64: fast enough to refill the tables for every test.
struct Mixer {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int Uniform(int range) { return static_cast<int>(Next() % (2 * range + 1)) - range; }
};

}  // namespace

void FillRandomWeights(uint32_t seed, int range) {
  Mixer mix{seed};
  const auto evalN = EvalNFileTables();
  for (const auto& table : evalN)
    for (int r = 0; r < kEvalNPhases; ++r) {
      float* row = table.Row(r);
      for (int k = 0; k < Power3(table.squares); ++k)
        row[k] = static_cast<float>(mix.Uniform(range) * 0.01);
    }
  for (const auto& table : FileTables(EvalN2))
    for (int r = 0; r < kEvalN2Rows; ++r) {
      int16_t* row = table.Row(r);
      for (int k = 0; k < Power3(table.squares); ++k)
        row[k] = static_cast<int16_t>(mix.Uniform(range));
    }
}

void ClearAllWeights() {
  std::memset(&EvalN, 0, sizeof EvalN);
  std::memset(&EvalN2, 0, sizeof EvalN2);
  std::memset(&EvalN3, 0, sizeof EvalN3);
  EvalN3Bias = 0;
}

BoardSnapshot BoardSnapshot::Take() {
  BoardSnapshot s;
  std::copy(m_r, m_r + 10, s.r);
  std::copy(m_cols, m_cols + 10, s.cols);
  std::copy(m_diags, m_diags + 17, s.diags);
  std::copy(m_antiDiags, m_antiDiags + 17, s.antiDiags);
  s.side = m_naradeB;
  s.empties = m_cislotahu;
  s.white = m_pocetB;
  std::copy(m_prazdnedalsi, m_prazdnedalsi + 65, s.next);
  std::copy(m_emptyPrev, m_emptyPrev + 65, s.prev);
  return s;
}

bool BoardSnapshot::operator==(const BoardSnapshot& o) const {
  return std::memcmp(this, &o, sizeof *this) == 0;
}

RefBoard BoardFromText(const char* text, int side) {
  RefBoard b;
  for (int i = 0; i < 64; ++i)
    b.cell[i & 7][7 - (i >> 3)] = text[i] == 'X' ? 1 : text[i] == 'O' ? 2 : 0;
  b.side = side;
  return b;
}

int RefSearch(const RefBoard& b, int depth, bool passed) {
  if (b.Empties() == 0) return 2 * b.Count(b.Own()) - 64;
  if (depth == 0) {
    b.Load();
    return theEngine.StaticEvaluation();
  }
  const auto moves = b.Moves();
  if (moves.empty()) {
    if (passed) return b.FinalScore();
    RefBoard other = b;
    other.Pass();
    return -RefSearch(other, depth, true);
  }
  int best = -100000;
  for (const auto& [x, y] : moves) {
    RefBoard child = b;
    child.Play(x, y);
    best = std::max(best, -RefSearch(child, depth - 1));
  }
  return best;
}
