/*
 * Plays and scores Reversi on a plain 8x8 array by walking the eight directions from a square.
 * Move lists, the game-over test and the negamax rest on FlipCount, while Play repeats the same
 * walk and turns the discs. Load and FromEngine carry a position into and out of the engine's
 * global state.
 */
#include "tests/support/refboard.h"

#include <algorithm>

#include "engine/board.h"

namespace {
const int kDirs[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
}

RefBoard RefBoard::Start() {
  RefBoard b;
  b.cell[3][3] = b.cell[4][4] = 1;  // D5, E4 Black
  b.cell[3][4] = b.cell[4][3] = 2;  // D4, E5 White
  return b;
}

int RefBoard::Empties() const { return Count(0); }

int RefBoard::Count(int code) const {
  int n = 0;
  for (const auto& col : cell)
    for (int v : col) n += v == code;
  return n;
}

int RefBoard::FlipCount(int xm, int ym, int code) const {
  if (cell[xm][ym] != 0) return 0;
  const int opp = 3 - code;
  int total = 0;
  for (const auto& d : kDirs) {
    int x = xm + d[0], y = ym + d[1], run = 0;
    while (x >= 0 && x < 8 && y >= 0 && y < 8 && cell[x][y] == opp) x += d[0], y += d[1], ++run;
    // The run must end on an own disc inside the board; one that meets the edge or an empty square
    // turns nothing.
    if (run && x >= 0 && x < 8 && y >= 0 && y < 8 && cell[x][y] == code) total += run;
  }
  return total;
}

std::vector<std::pair<int, int>> RefBoard::Moves() const {
  std::vector<std::pair<int, int>> moves;
  for (int xm = 0; xm < 8; ++xm)
    for (int ym = 0; ym < 8; ++ym)
      if (IsLegal(xm, ym)) moves.emplace_back(xm, ym);
  return moves;
}

// Legality is not checked: with nothing to turn, the disc is still placed and the side still
// changes.
int RefBoard::Play(int xm, int ym) {
  const int own = Own(), opp = Opp();
  int total = 0;
  for (const auto& d : kDirs) {
    int x = xm + d[0], y = ym + d[1], run = 0;
    while (x >= 0 && x < 8 && y >= 0 && y < 8 && cell[x][y] == opp) x += d[0], y += d[1], ++run;
    if (run && x >= 0 && x < 8 && y >= 0 && y < 8 && cell[x][y] == own) {
      for (int k = 1; k <= run; ++k) cell[xm + k * d[0]][ym + k * d[1]] = own;
      total += run;
    }
  }
  cell[xm][ym] = own;
  side = 1 - side;
  return total;
}

bool RefBoard::GameOver() const {
  if (HasMove()) return false;
  RefBoard other = *this;
  other.Pass();
  return !other.HasMove();
}

int RefBoard::FinalScore() const {
  const int d = Count(Own()) - Count(Opp()), e = Empties();
  // With 30 own discs, 24 opposing and 10 empty, d is 6 and the score 16, the same as 40 - 24. A
  // draw leaves the empties out.
  return d > 0 ? d + e : d < 0 ? d - e : 0;
}

int RefBoard::Negamax() const {
  const auto moves = Moves();
  if (moves.empty()) {
    RefBoard other = *this;
    other.Pass();
    if (!other.HasMove()) return FinalScore();
    return -other.Negamax();
  }
  // Lower than any final score, which lies within -64..64, so the first move replaces it.
  int best = -1000;
  for (const auto& [x, y] : moves) {
    RefBoard child = *this;
    child.Play(x, y);
    best = std::max(best, -child.Negamax());
  }
  return best;
}

uint64_t RefBoard::Bits(int code) const {
  uint64_t b = 0;
  for (int xm = 0; xm < 8; ++xm)
    for (int ym = 0; ym < 8; ++ym)
      if (cell[xm][ym] == code) b |= uint64_t{1} << (8 * xm + ym);
  return b;
}

void RefBoard::Load() const {
  // Only occupied squares are written below, so old discs must be cleared first.
  ClearLineWords();
  for (int xm = 0; xm < 8; ++xm)
    for (int ym = 0; ym < 8; ++ym)
      if (cell[xm][ym]) PutDiscOnLines(xm, ym, cell[xm][ym] - 1);
  m_naradeB = side;
  m_cislotahu = Empties();
  m_pocetB = Count(2);
  BuildEmptyList();
}

RefBoard RefBoard::FromEngine() {
  RefBoard b;
  for (int xm = 0; xm < 8; ++xm)
    for (int ym = 0; ym < 8; ++ym) b.cell[xm][ym] = SquareCode(xm, ym);
  b.side = m_naradeB;
  return b;
}

bool RefBoard::operator==(const RefBoard& o) const {
  return side == o.side && std::equal(&cell[0][0], &cell[0][0] + 64, &o.cell[0][0]);
}

RefBoard RandomGamePosition(std::mt19937& rng, int empties) {
  RefBoard b = RefBoard::Start();
  while (b.Empties() > empties) {
    auto moves = b.Moves();
    if (moves.empty()) {
      b.Pass();
      moves = b.Moves();
      // The board returned here can have more empties than asked for, and its side has already
      // been switched by the pass.
      if (moves.empty()) break;  // game over
    }
    const auto [x, y] = moves[rng() % moves.size()];
    b.Play(x, y);
  }
  return b;
}

RefBoard RandomDiscs(std::mt19937& rng, double emptyShare) {
  RefBoard b;
  std::uniform_real_distribution<double> u(0, 1);
  for (auto& col : b.cell)
    for (int& v : col) {
      const double r = u(rng);
      // With emptyShare 0.2, draws below 0.2 give an empty square, those from there to 0.6 Black
      // and the rest White.
      v = r < emptyShare ? 0 : r < emptyShare + (1 - emptyShare) / 2 ? 1 : 2;
    }
  b.side = static_cast<int>(rng() & 1);
  return b;
}
