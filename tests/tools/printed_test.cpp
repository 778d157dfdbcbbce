// The uncompiled generator output, compiled here as printed (tests/tools/
// printed/): the Konc59 members count the last move's flips on the line
// words, and the unrolled AlfaBetaKonc searches solve their positions to the
// engine solver's score, passes and wipe-outs included, leaving the position
// as they found it.
#include "tests/tools/printed/printed.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/board.h"
#include "engine/logika.h"
#include "tests/support/familycheck.h"
#include "tests/support/refboard.h"
#include "tests/tools/linecases.h"

namespace {

int PoleOf(int square) {
  for (int p = 1; p <= 64; ++p)
    if (PoleToSquare[p - 1] == square) return p;
  return 0;
}

// The case's board with the mover playing `colour` (0 Black, 1 White).
RefBoard BoardFor(const SquareCase& k, int colour) {
  RefBoard b = BoardOfSets(k.my, k.opp);
  if (colour == 1)
    for (auto& column : b.cell)
      for (int& v : column) v = v == 0 ? 0 : 3 - v;
  b.side = colour;
  return b;
}

TEST(PrintedKonc59, MembersCountTheLastMovesFlips) {
  std::mt19937_64 rng(5959);
  std::vector<SquareCase> cases = LineCases(rng, true);
  std::uniform_real_distribution<double> u(0, 1);
  for (int n = 0; n < 150; ++n) {
    const double mine = u(rng);
    uint64_t my = 0;
    for (int b = 0; b < 64; ++b)
      if (u(rng) < mine) my |= uint64_t{1} << b;
    for (int square = 0; square < 64; ++square) {
      const uint64_t bit = uint64_t{1} << square;
      cases.push_back({my & ~bit, ~my & ~bit, square});
    }
  }
  int legal = 0;
  for (const SquareCase& k : cases) {
    for (int colour = 0; colour <= 1; ++colour) {
      const RefBoard b = BoardFor(k, colour);
      b.Load();
      int rows[10];
      std::memcpy(rows, m_r, sizeof rows);
      const int white = m_pocetB;
      const int want = b.FlipCount(k.square >> 3, k.square & 7, colour + 1);
      const int got = (colour ? HrajKonc59B_Pole : HrajKonc59C_Pole)[PoleOf(k.square)]();
      ASSERT_EQ(got, want) << "colour " << colour << " square " << k.square << " my 0x" << std::hex
                           << k.my;
      // White's count moves by the flips (and White's disc played); the
      // line words stay.
      const int expectWhite = want == 0 ? white : colour ? white + want + 1 : white - want;
      ASSERT_EQ(m_pocetB, expectWhite) << "colour " << colour << " square " << k.square;
      ASSERT_EQ(std::memcmp(rows, m_r, sizeof rows), 0) << "square " << k.square;
      legal += want > 0;
    }
  }
  EXPECT_GT(legal, static_cast<int>(cases.size()) / 2);
  RefBoard::Start().Load();
}

// The empty list from its head, in order.
std::vector<int> EmptyList() {
  std::vector<int> poles;
  for (int p = m_prazdnedalsi[0]; p != 0 && poles.size() <= 64; p = m_prazdnedalsi[p])
    poles.push_back(p);
  return poles;
}

// A board with `empties` empty squares on which one side keeps only a few
// discs, so that games end in wipe-outs.
RefBoard SparseBoard(std::mt19937& rng, int empties) {
  RefBoard b;
  const int few = 1 + rng() % 3, minority = 1 + rng() % 2;
  std::vector<int> squares(64);
  for (int s = 0; s < 64; ++s) squares[s] = s;
  std::shuffle(squares.begin(), squares.end(), rng);
  for (int i = empties; i < 64; ++i)
    b.cell[squares[i] >> 3][squares[i] & 7] = i < empties + few ? minority : 3 - minority;
  b.side = rng() & 1;
  return b;
}

TEST(PrintedAbKonc, SearchesSolveLikeTheEngine) {
  using Search = int (PrintedSearch::*)(int, int, int);
  const Search searches[4] = {&PrintedSearch::AlfaBetaKonc_55, &PrintedSearch::AlfaBetaKonc_56,
                              &PrintedSearch::AlfaBetaKonc_57, &PrintedSearch::AlfaBetaKonc_58};
  const int savedWipeout = theEngine.m_wipeoutScoring;
  theEngine.m_wipeoutScoring = 0;
  std::mt19937 rng(55);
  PrintedSearch printed;
  for (int m = 55; m <= 58; ++m) {
    const int empties = 60 - m;
    int rootPasses = 0, finished = 0, wipeouts = 0, positions = 0;
    for (int n = 0; n < (m == 55 ? 1500 : 500); ++n) {
      const RefBoard b = n % 2 == 1 ? SparseBoard(rng, empties) : RandomGamePosition(rng, empties);
      if (b.Empties() != empties) continue;
      ++positions;
      const int want = b.Negamax();
      b.Load();
      const std::vector<int> list = EmptyList();
      const int white = m_pocetB;
      const uint64_t my = b.Bits(b.Own()), opp = b.Bits(b.Opp());
      const int diff = __builtin_popcountll(my) - __builtin_popcountll(opp);
      unsigned char best = 0;
      const int engine =
          theEngine.SolveEndgame(-65, 65, 0, &best, 0, RefBoard::High(my), RefBoard::Low(my),
                                 RefBoard::High(opp), RefBoard::Low(opp), diff, empties);
      ASSERT_EQ(engine, want);
      const int got = (printed.*searches[m - 55])(-65, 65, 0);
      ASSERT_EQ(got, engine) << "AlfaBetaKonc_" << m << " on " << n;
      ASSERT_TRUE(RefBoard::FromEngine() == b) << n;
      ASSERT_EQ(EmptyList(), list) << n;
      ASSERT_EQ(m_pocetB, white);
      ASSERT_EQ(m_cislotahu, empties);
      // A narrow window gives the exact score inside it and a bound on the
      // right side outside.
      const int alfa = want - 4 + static_cast<int>(rng() % 8),
                beta = alfa + 1 + static_cast<int>(rng() % 4);
      const int bounded = (printed.*searches[m - 55])(alfa, beta, 0);
      if (want > alfa && want < beta)
        ASSERT_EQ(bounded, want) << n;
      else if (want <= alfa)
        ASSERT_LE(bounded, alfa) << n;
      else
        ASSERT_GE(bounded, beta) << n;
      ASSERT_TRUE(RefBoard::FromEngine() == b) << n;
      RefBoard other = b;
      other.Pass();
      rootPasses += !b.HasMove() && other.HasMove();
      finished += !b.HasMove() && !other.HasMove();
      wipeouts += want == 64 || want == -64;
    }
    // The positions reach every road of the printed search.
    EXPECT_GT(positions, 300) << m;
    EXPECT_GT(rootPasses, 0) << m;
    EXPECT_GT(finished, 0) << m;
    EXPECT_GT(wipeouts, 10) << m;
  }
  EXPECT_GT(printed.m_pocetpozic, 0);
  theEngine.m_wipeoutScoring = savedWipeout;
  RefBoard::Start().Load();
}

}  // namespace
