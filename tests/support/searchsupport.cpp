/*
 * Brings the engine's global weights, board and search settings into known states, and computes
 * slow reference values for its evaluation and search. The reference functions work on RefBoard
 * copies, but RefSearch loads each position it evaluates into the engine, so the engine's board is
 * not preserved across it. RandomLineStep instead changes the engine's own board and keeps the
 * undo records in step with it.
 */
#include "tests/support/searchsupport.h"

#include <algorithm>
#include <cstring>

#include "engine/board.h"
#include "engine/linecodes.h"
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
  // Both ends are included: range 2 takes the remainder by 5 and gives -2 to 2.
  int Uniform(int range) { return static_cast<int>(Next() % (2 * range + 1)) - range; }
};

}  // namespace

// Tables are filled in a fixed order, so the same seed and range give the same weights. EvalN gets
// hundredths (range 500 spans -5 to 5), while EvalN2 gets whole int16_t values, so range must not
// exceed 32767. EvalN3 is left as it was.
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

// A field added to the snapshot must be filled in here too, because operator== compares raw bytes.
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

// The text runs from y = 8 down to y = 1, with x rising inside each row: character 0 is x 1, y 8
// and character 63 is x 8, y 1. It must hold 64 characters; those other than X and O mean empty.
RefBoard BoardFromText(const char* text, int side) {
  RefBoard b;
  for (int i = 0; i < 64; ++i)
    b.cell[i & 7][7 - (i >> 3)] = text[i] == 'X' ? 1 : text[i] == 'O' ? 2 : 0;
  b.side = side;
  return b;
}

// Plain negamax without pruning. A full board is scored by discs even at depth 0, so 40 own discs
// give 16. A pass uses up no depth, and a second one in a row ends the game.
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

int ReferenceEstimate(const RefBoard& b, int side, bool rankStrips) {
  const int code = side + 1, other = 3 - code;
  auto at = [&](int x, int y) { return b.cell[x - 1][y - 1]; };
  auto fileWord = [&](int x) {
    int w = 0;
    for (int y = 1; y <= 8; ++y) w |= at(x, y) << (2 * (y - 1));
    return w;
  };
  auto rankWord = [&](int y) {
    int w = 0;
    for (int x = 1; x <= 8; ++x) w |= at(x, y) << (2 * (x - 1));
    return w;
  };
  int s = EdgeStableDiscs[fileWord(1)][side] + EdgeStableDiscs[fileWord(8)][side] +
          EdgeStableDiscs[rankWord(1)][side] + EdgeStableDiscs[rankWord(8)][side];
  // Strip along an edge: `cell(i, j)` reads position i along the edge, line j
  // (0 the edge, 1 the second line).
  auto strip = [&](auto cell) {
    // A strip is 13 own discs, seven on the edge and six on the second line, starting from either
    // end. Holding both forms still earns the 8 points once.
    bool low = true, high = true;
    for (int i = 1; i <= 7; ++i) low = low && cell(i, 0) == code;
    for (int i = 1; i <= 6; ++i) low = low && cell(i, 1) == code;
    for (int i = 2; i <= 8; ++i) high = high && cell(i, 0) == code;
    for (int i = 3; i <= 8; ++i) high = high && cell(i, 1) == code;
    return low || high;
  };
  if (strip([&](int i, int j) { return at(1 + j, i); })) s += 8;
  if (strip([&](int i, int j) { return at(8 - j, i); })) s += 8;
  if (rankStrips && strip([&](int i, int j) { return at(i, 1 + j); })) s += 8;
  if (rankStrips && strip([&](int i, int j) { return at(i, 8 - j); })) s += 8;
  const int corners[4][4] = {{1, 1, 1, 1}, {1, 8, 1, -1}, {8, 1, -1, 1}, {8, 8, -1, -1}};
  for (const auto& c : corners) {
    const int x = c[0], y = c[1], dx = c[2], dy = c[3];
    if (at(x, y) != code || at(x + dx, y) != code || at(x, y + dy) != code ||
        at(x + dx, y + dy) != code)
      continue;
    // p and q are the next edge squares beyond the 2x2 corner block, (1,3) and (3,1) for corner
    // (1,1). One own disc there is enough; without one, both must be the opponent's.
    const int p = at(x, y + 2 * dy), q = at(x + 2 * dx, y);
    if ((p == other && q == other) || p == code || q == code) s += 2;
  }
  return s;
}

int ReferenceMobility(const RefBoard& b) {
  int n = 0;
  for (const auto& [x, y] : b.Moves()) n += (x == 0 || x == 7) && (y == 0 || y == 7) ? 2 : 1;
  return n;
}

// The new size is set before the reallocation, and clearing comes last so that it acts on the
// tables then in use.
void ResetSearchState(CLogika& e) {
  e.HashBitsSetting(17);
  e.ReallocateHashIfChanged();
  e.ClearHashTables();
  e.m_useHash = 0;
  e.m_endgameMode = 0;
  e.m_endgameSearch = 0;
  e.m_wipeoutScoring = 0;
  e.m_stop = 0;
  e.m_userStop = 0;
  e.m_fixedDepth = 1;
  e.m_checkInterval = 1000000000;
  e.m_pocetpozic = 0;
  e.m_nodesAtLastCheck = 0;
}

// Of 13 equal draws, 7 play a move, 3 take one back, and one each changes the side, loads a new
// position or recolours a disc. A draw that cannot be carried out falls through to a later branch.
void RandomLineStep(std::mt19937& rng, std::vector<UndoRecord>& records) {
  CLogika& e = theEngine;
  e.GenerateLegalMoves();
  const int kind = static_cast<int>(rng() % 13);
  if (kind < 7 && e.m_moveCount > 0) {
    const int move = e.m_moveList[rng() % e.m_moveCount];
    records.emplace_back();
    e.PlayMoveOnLines(e.PoleOfSquare(move / 10, move % 10), records.back());
  } else if (kind < 10 && !records.empty()) {
    e.TakeBackMove(records.back());
    records.pop_back();
  } else if (kind == 10) {
    m_naradeB = 1 - m_naradeB;
  } else if (kind == 11) {
    records.clear();
    RandomGamePosition(rng, m_cislotahu).Load();
  } else {
    const int x = static_cast<int>(rng() % 8), y = static_cast<int>(rng() % 8);
    // XOR with 3 swaps codes 1 and 2; an empty square would become the invalid 3. The records no
    // longer fit the changed board and are dropped.
    if (SquareCode(x, y) != 0) XorSquare(x, y, 3);
    records.clear();
  }
}

RefBoard BoardOfRecord(const AutoplayRecord& rec) {
  RefBoard b;
  // Each square takes two bits, y = 0 lowest: a row value of 9 is Black at y 0 and White at y 1.
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) b.cell[x][y] = (rec.rows[x] >> (2 * y)) & 3;
  b.side = rec.Side();
  return b;
}
