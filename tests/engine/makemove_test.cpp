// Making and taking back moves on the line words against the reference
// board, exact restoration of the whole position, and stepping through the
// game's history with the replay limit and the book cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "engine/bitboard.h"
#include "engine/board.h"
#include "engine/book.h"
#include "engine/keptposition.h"
#include "engine/logika.h"
#include "engine/patterns.h"
#include "tests/support/movesref.h"
#include "tests/support/refboard.h"

namespace {

CLogika& E() { return theEngine; }

// Everything a move and its take-back touch.
struct Position {
  std::array<int, 10> r, cols;
  std::array<int, 17> diags, anti;
  std::array<int, 65> next, prev;
  int side, empties, white;

  static Position Now() {
    Position p;
    std::copy(m_r, m_r + 10, p.r.begin());
    std::copy(m_cols, m_cols + 10, p.cols.begin());
    std::copy(m_diags, m_diags + 17, p.diags.begin());
    std::copy(m_antiDiags, m_antiDiags + 17, p.anti.begin());
    std::copy(m_prazdnedalsi, m_prazdnedalsi + 65, p.next.begin());
    std::copy(m_emptyPrev, m_emptyPrev + 65, p.prev.begin());
    p.side = m_naradeB;
    p.empties = m_cislotahu;
    p.white = m_pocetB;
    return p;
  }
  bool operator==(const Position&) const = default;
};

std::vector<int> EmptyListPoles() {
  std::vector<int> poles;
  for (int p = m_prazdnedalsi[0]; p != 0 && poles.size() <= 64; p = m_prazdnedalsi[p])
    poles.push_back(p);
  return poles;
}

// The engine's position equals the reference board: all four line-word
// arrays, counts, side, and the empty list holding exactly the empty squares
// in ascending pole order with consistent back links.
::testing::AssertionResult Matches(const RefBoard& b) {
  const Position now = Position::Now();
  const std::vector<int> poles = EmptyListPoles();
  b.Load();
  const Position want = Position::Now();
  const std::vector<int> wantPoles = EmptyListPoles();
  // Put the engine's own state back (Load rebuilt the list links).
  std::copy(now.next.begin(), now.next.end(), m_prazdnedalsi);
  std::copy(now.prev.begin(), now.prev.end(), m_emptyPrev);
  if (now.r != want.r || now.cols != want.cols || now.diags != want.diags || now.anti != want.anti)
    return ::testing::AssertionFailure() << "line words differ";
  if (now.side != want.side || now.empties != want.empties || now.white != want.white)
    return ::testing::AssertionFailure()
           << "side/empties/white " << now.side << "/" << now.empties << "/" << now.white
           << " want " << want.side << "/" << want.empties << "/" << want.white;
  if (poles != wantPoles) return ::testing::AssertionFailure() << "empty list differs";
  int last = 0;
  for (int p : poles) {
    if (m_emptyPrev[p] != last) return ::testing::AssertionFailure() << "back link of " << p;
    last = p;
  }
  if (m_emptyPrev[0] != last) return ::testing::AssertionFailure() << "back link of the head";
  return ::testing::AssertionSuccess();
}

int PoleOf(int xm, int ym) { return E().PoleOfSquare(xm + 1, ym + 1); }

// A game move as the game plays it: into the history slot, the replay count
// cleared, the book cursor following.
void PlayGameMove(int xm, int ym) {
  ASSERT_GT(E().PlayMoveOnLines(PoleOf(xm, ym), E().m_history[m_cislotahu - 1]), 0);
  E().m_replayable = 0;
  E().GenerateLegalMoves();
  if (!g_bookOff) g_bookTree.PlayMove(xm + 1, ym + 1);
}

// Plays a random game on both boards, passing where needed; returns the
// reference positions before each move.
std::vector<RefBoard> RandomGame(std::mt19937& rng, int moves) {
  std::vector<RefBoard> before;
  RefBoard b = RefBoard::Start();
  for (int k = 0; k < moves; ++k) {
    auto list = b.Moves();
    if (list.empty()) {
      RefBoard other = b;
      other.Pass();
      if (!other.HasMove()) break;  // the game is over
      b = other;
      m_naradeB = b.side;
      list = b.Moves();
    }
    before.push_back(b);
    const auto [xm, ym] = list[rng() % list.size()];
    b.Play(xm, ym);
    PlayGameMove(xm, ym);
  }
  before.push_back(b);
  return before;
}

void FreshGame() {
  E().m_setupMoves = 0;
  E().NewGame();
}

TEST(MakeMove, D3FromTheStart) {
  FreshGame();
  UndoRecord rec{};
  EXPECT_EQ(E().PlayMoveOnLines(28, rec), 1);
  EXPECT_EQ(rec[0], 3);
  EXPECT_EQ(rec[20], 4);
  EXPECT_EQ(rec[40], 3);
  EXPECT_EQ(rec[41], 5);
  EXPECT_EQ(rec[42], 1);
  EXPECT_EQ(rec[43], 2);
  EXPECT_EQ(rec[44], 28);
  EXPECT_EQ(m_pocetB, 1);
  EXPECT_EQ(m_cislotahu, 59);
  EXPECT_EQ(m_naradeB, 1);
  const std::vector<int> poles = EmptyListPoles();
  EXPECT_EQ(std::count(poles.begin(), poles.end(), 28), 0);
  EXPECT_EQ(poles.size(), 59u);
}

// Every move of many random positions, made and taken back: the result is
// the reference board's move, the flips are recorded nearest first in the
// fixed direction order, and the take-back restores everything exactly.
TEST(MakeMove, EveryMoveMatchesTheReferenceAndTakesBackExactly) {
  std::mt19937 rng(31);
  const int dirs[8][2] = {{0, 1}, {-1, 1}, {1, 1}, {0, -1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}};
  for (int i = 0; i < 400; ++i) {
    const RefBoard b = RandomGamePosition(rng, static_cast<int>(rng() % 60));
    b.Load();
    const Position start = Position::Now();
    for (int xm = 0; xm < 8; ++xm)
      for (int ym = 0; ym < 8; ++ym) {
        if (b.cell[xm][ym] != 0) continue;
        UndoRecord rec{};
        const int flips = E().PlayMoveOnLines(PoleOf(xm, ym), rec);
        ASSERT_EQ(flips, b.FlipCount(xm, ym, b.Own()));
        if (flips == 0) {
          ASSERT_TRUE(Position::Now() == start) << "a move that turns nothing changed the board";
          continue;
        }
        RefBoard after = b;
        after.Play(xm, ym);
        ASSERT_TRUE(Matches(after));
        ASSERT_EQ(m_pocetB - start.white, b.side == 1 ? flips + 1 : -flips);
        // The record lists the turned discs direction by direction.
        std::vector<std::pair<int, int>> want;
        for (const auto& d : dirs) {
          int x = xm + d[0], y = ym + d[1], run = 0;
          while (x >= 0 && x < 8 && y >= 0 && y < 8 && b.cell[x][y] == b.Opp())
            x += d[0], y += d[1], ++run;
          if (run && x >= 0 && x < 8 && y >= 0 && y < 8 && b.cell[x][y] == b.Own())
            for (int k = 1; k <= run; ++k) want.emplace_back(xm + k * d[0], ym + k * d[1]);
        }
        std::vector<std::pair<int, int>> got;
        for (int k = 0; k < rec[42]; ++k) got.emplace_back(rec[k], rec[20 + k]);
        ASSERT_EQ(got, want);
        ASSERT_EQ(rec[44], PoleOf(xm, ym));
        E().TakeBackMove(rec);
        ASSERT_TRUE(Position::Now() == start);
      }
  }
}

// Long random lines made move by move and taken back in reverse, as the
// search does: every level comes back exactly, with the empty list's order.
TEST(MakeMove, LongLinesUnwindExactly) {
  std::mt19937 rng(32);
  for (int game = 0; game < 200; ++game) {
    const RefBoard start = RandomGamePosition(rng, 40 + static_cast<int>(rng() % 21));
    start.Load();
    RefBoard b = start;
    std::vector<Position> levels = {Position::Now()};
    std::vector<UndoRecord> recs;
    std::vector<int> passedBefore;
    for (;;) {
      auto list = b.Moves();
      int passed = 0;
      if (list.empty()) {
        b.Pass();
        m_naradeB = b.side;
        list = b.Moves();
        if (list.empty()) break;
        passed = 1;
      }
      const auto [xm, ym] = list[rng() % list.size()];
      recs.emplace_back();
      ASSERT_GT(E().PlayMoveOnLines(PoleOf(xm, ym), recs.back()), 0);
      b.Play(xm, ym);
      passedBefore.push_back(passed);
      ASSERT_TRUE(Matches(b));
      levels.push_back(Position::Now());
    }
    while (!recs.empty()) {
      E().TakeBackMove(recs.back());
      recs.pop_back();
      levels.pop_back();
      Position want = levels.back();
      // A pass before the move is undone with it: the mover is to move again.
      if (passedBefore.back()) want.side = 1 - want.side;
      passedBefore.pop_back();
      ASSERT_TRUE(Position::Now() == want) << "after " << recs.size() << " moves";
    }
  }
}

// The move and take-back against their plain square-by-square forms, on the
// same position each time: random lines with every kind of step the engine
// may see between two moves (a take-back, a pass, a move onto an occupied
// square as a stale record replays it, another position loaded or a square
// edited in place), so that a kept copy of an earlier position is never used
// for a later one. Position, record and result must agree, and so must the
// list of legal moves after every step.
TEST(MakeMove, MovesAndTakeBacksMatchTheirPlainForms) {
  std::mt19937 rng(33);
  auto sameStep = [](auto fast, auto plain) {
    const Position before = Position::Now();
    const auto got = fast();
    const Position after = Position::Now();
    std::copy(before.r.begin(), before.r.end(), m_r);
    std::copy(before.cols.begin(), before.cols.end(), m_cols);
    std::copy(before.diags.begin(), before.diags.end(), m_diags);
    std::copy(before.anti.begin(), before.anti.end(), m_antiDiags);
    std::copy(before.next.begin(), before.next.end(), m_prazdnedalsi);
    std::copy(before.prev.begin(), before.prev.end(), m_emptyPrev);
    m_naradeB = before.side;
    m_cislotahu = before.empties;
    m_pocetB = before.white;
    const auto want = plain();
    return got == want && after == Position::Now();
  };
  for (int game = 0; game < 150; ++game) {
    RandomGamePosition(rng, 45 + static_cast<int>(rng() % 15)).Load();
    std::vector<UndoRecord> recs;
    bool kind13Done = false;
    for (int step = 0; step < 120; ++step) {
      // The bitboards the moves keep are those of the board as it stands.
      SquareSet black, white;
      E().BoardToBitboards(&black, &white);
      uint64_t freshBlack, freshWhite;
      LineWordsToBitboards(&freshBlack, &freshWhite);
      ASSERT_EQ(JoinWords(black.high, black.low), freshBlack) << "step " << step;
      ASSERT_EQ(JoinWords(white.high, white.low), freshWhite) << "step " << step;
      if (kind13Done) {
        kind13Done = false;
        recs.clear();
        RandomGamePosition(rng, m_cislotahu < 1 ? 1 : m_cislotahu).Load();
      }
      theEngine.GenerateLegalMoves();
      ASSERT_EQ(std::vector<int>(E().m_moveList, E().m_moveList + E().m_moveCount),
                ReferencePoleOrderMoves(E()));
      const int kind = static_cast<int>(rng() % 16);
      if (kind < 9 && E().m_moveCount > 0) {
        const int move = E().m_moveList[rng() % E().m_moveCount];
        const int pole = E().PoleOfSquare(move / 10, move % 10);
        UndoRecord fast{}, plain{};
        // The step leaves the position as both forms made it.
        ASSERT_TRUE(sameStep([&] { return E().PlayMoveOnLines(pole, fast); },
                             [&] { return ReferencePlayMoveOnLines(pole, plain); }));
        for (int k = 0; k < plain[42]; ++k) {
          ASSERT_EQ(fast[k], plain[k]);
          ASSERT_EQ(fast[20 + k], plain[20 + k]);
        }
        for (int k = 40; k < 45; ++k) ASSERT_EQ(fast[k], plain[k]);
        recs.push_back(fast);
      } else if (kind < 12 && !recs.empty()) {
        const UndoRecord rec = recs.back();
        recs.pop_back();
        ASSERT_TRUE(sameStep([&] { return (E().TakeBackMove(rec), 0); },
                             [&] { return (ReferenceTakeBackMove(rec), 0); }));
      } else if (kind == 12) {
        m_naradeB = 1 - m_naradeB;  // a pass
      } else if (kind == 13) {
        // Any square, empty or not: a stale record replayed onto the board.
        const int pole = 1 + static_cast<int>(rng() % 64);
        UndoRecord fast{}, plain{};
        ASSERT_TRUE(sameStep([&] { return E().PlayMoveOnLines(pole, fast); },
                             [&] { return ReferencePlayMoveOnLines(pole, plain); }));
        for (int k = 0; k < plain[42]; ++k) ASSERT_EQ(fast[k], plain[k]);
        // The empty list may now be broken: the next step only compares the
        // bitboards, then loads a sound position.
        kind13Done = true;
      } else if (kind == 14) {
        // Another position with the same number of empty squares.
        recs.clear();
        RandomGamePosition(rng, m_cislotahu).Load();
      } else {
        // A square edited in place, in all four arrays.
        const int xm = static_cast<int>(rng() % 8), ym = static_cast<int>(rng() % 8);
        if (SquareCode(xm, ym) != 0) XorSquare(xm, ym, 3);
        recs.clear();
      }
    }
  }
}

// A move worked out from the kept copy without making it tells what making it
// does: the turned count (0 for an illegal square), the turned discs, the
// hashes of the file words it leaves and the pattern indices read off the
// board it leaves in both colour readings, on game positions and random
// discs, for every empty square and either side to move.
TEST(MakeMove, PreviewsMatchTheMovesMade) {
  std::mt19937 rng(91);
  std::uniform_real_distribution<double> share(0, 1);
  for (int n = 0; n < 400; ++n) {
    RefBoard b = n % 3 == 0 ? RandomDiscs(rng, share(rng))
                            : RandomGamePosition(rng, 1 + static_cast<int>(rng() % 59));
    b.side = static_cast<int>(rng() % 2);
    b.Load();
    // The parent's copy with its hashes and indices, as the search leaves it.
    KeptPosition& parent = const_cast<KeptPosition&>(PositionKept());
    E().FileWordHashes(parent.files, &parent.key[0], &parent.key[1]);
    parent.keyKept = 1;
    E().EvaluateN2ForMover(0);  // any row of the weights: it fills the copy's indices
    const KeptPosition* kept = E().PreviewablePosition();
    ASSERT_NE(kept, nullptr) << n;
    uint64_t blackBefore, whiteBefore;
    LineWordsToBitboards(&blackBefore, &whiteBefore);
    const uint64_t opp = b.side == 1 ? blackBefore : whiteBefore;
    for (int xm = 0; xm < 8; ++xm)
      for (int ym = 0; ym < 8; ++ym) {
        if (SquareCode(xm, ym) != 0) continue;
        const int pole = PoleOf(xm, ym);
        MovePreview preview;
        E().PreviewMove(*kept, pole, &preview);
        UndoRecord rec;
        const int flips = E().PlayMoveOnLines(pole, rec);
        ASSERT_EQ(preview.flips, flips) << n << " " << xm << ym;
        if (flips == 0) continue;
        uint64_t black, white;
        LineWordsToBitboards(&black, &white);
        ASSERT_EQ(preview.turned, opp & (b.side == 1 ? white : black)) << n;
        uint32_t h1, h2;
        E().FileWordHashes(m_r + 1, &h1, &h2);
        ASSERT_EQ(preview.key[0], h1) << n;
        ASSERT_EQ(preview.key[1], h2) << n;
        PreviewIndices(*kept, &preview);
        ComputePatternIndices();
        for (int i = 0; i < kBaseInstances; ++i) {
          ASSERT_EQ(preview.indices[i] & 0xffff, static_cast<uint32_t>(PatternIndices[i]))
              << n << " instance " << i;
          ASSERT_EQ(preview.indices[i] >> 16,
                    static_cast<uint32_t>(ColourSwapIndex[PatternIndices[i]]))
              << n << " instance " << i;
        }
        E().TakeBackMove(rec);
      }
  }
}

TEST(MakeMove, AMoveThatTurnsNothingChangesNothingForEitherSide) {
  for (int side = 0; side <= 1; ++side) {
    RefBoard b = RefBoard::Start();
    b.side = side;
    b.Load();
    const Position start = Position::Now();
    UndoRecord rec{};
    EXPECT_EQ(E().PlayMoveOnLines(PoleOf(0, 0), rec), 0);  // A8
    EXPECT_TRUE(Position::Now() == start);
    EXPECT_EQ(rec[42], 0);
    EXPECT_EQ(rec[43], 2);
  }
}

TEST(MakeMove, WhiteCountMovesByTurnedDiscs) {
  // White on C8 takes three Black discs D8, E8, F8 with G8: +4; the mirror
  // position with colours swapped, Black to move: -3.
  for (int side = 0; side <= 1; ++side) {
    RefBoard b;
    const int own = side + 1, opp = 2 - side;
    b.cell[3][0] = b.cell[4][0] = b.cell[5][0] = opp;
    b.cell[6][0] = own;
    b.cell[0][7] = b.cell[7][7] = own;
    b.side = side;
    b.Load();
    const int before = m_pocetB;
    UndoRecord rec{};
    ASSERT_EQ(E().PlayMoveOnLines(PoleOf(2, 0), rec), 3);
    EXPECT_EQ(m_pocetB - before, side == 1 ? 4 : -3);
  }
}

TEST(StepMoves, TakeBackAtTheStartIsRefused) {
  FreshGame();
  const Position start = Position::Now();
  EXPECT_EQ(E().StepMoves(-1), 0);
  EXPECT_TRUE(Position::Now() == start);
  EXPECT_EQ(E().StepMoves(1), 0);  // nothing to replay after start-up
  EXPECT_TRUE(Position::Now() == start);
  EXPECT_EQ(E().StepMoves(0), 1);
}

TEST(StepMoves, BackAndForthRestoresEveryPosition) {
  std::mt19937 rng(41);
  for (int game = 0; game < 30; ++game) {
    FreshGame();
    const std::vector<RefBoard> line = RandomGame(rng, 60);
    const int played = static_cast<int>(line.size()) - 1;
    std::vector<Position> at;
    // Take everything back one move at a time, then replay it.
    at.push_back(Position::Now());
    for (int k = played - 1; k >= 0; --k) {
      ASSERT_EQ(E().StepMoves(-1), 1);
      ASSERT_TRUE(Matches(line[k]));
      // The list is the side to move's.
      std::vector<int> list(E().m_moveList, E().m_moveList + E().m_moveCount);
      ASSERT_EQ(static_cast<int>(list.size()), static_cast<int>(line[k].Moves().size()));
      at.push_back(Position::Now());
    }
    EXPECT_EQ(E().StepMoves(-1), 0);
    EXPECT_EQ(E().StepMoves(played + 1), 0);  // one more than was taken back
    for (int k = 1; k <= played; ++k) {
      ASSERT_EQ(E().StepMoves(1), 1);
      // Positions before moves were recorded after their passes; after the
      // last move the replay passes as well when the side to move cannot move.
      RefBoard want = line[k];
      if (k == played && !want.HasMove()) want.Pass();
      ASSERT_TRUE(Matches(want)) << "replay " << k;
      EXPECT_EQ(E().m_moveCount, static_cast<int>(want.Moves().size()));
    }
    EXPECT_EQ(E().StepMoves(1), 0);
    // Several at once, both ways.
    if (played >= 5) {
      const Position end = Position::Now();
      ASSERT_EQ(E().StepMoves(-5), 1);
      ASSERT_TRUE(Matches(line[played - 5]));
      ASSERT_EQ(E().StepMoves(5), 1);
      EXPECT_TRUE(Position::Now() == end);
    }
  }
}

TEST(StepMoves, TakeBackAfterAPassGivesTheMoveBack) {
  std::mt19937 rng(42);
  int found = 0;
  for (int game = 0; game < 400 && found < 10; ++game) {
    FreshGame();
    RefBoard b = RefBoard::Start();
    for (;;) {
      auto list = b.Moves();
      if (list.empty()) break;
      const auto [xm, ym] = list[rng() % list.size()];
      const RefBoard before = b;
      b.Play(xm, ym);
      PlayGameMove(xm, ym);
      if (!b.HasMove()) {
        RefBoard other = b;
        other.Pass();
        if (!other.HasMove()) break;  // the game is over
        // The opponent passes, as the window does it.
        b.Pass();
        m_naradeB = b.side;
        E().RefreshLegalMoves();
        ASSERT_EQ(E().StepMoves(-1), 1);
        EXPECT_EQ(m_naradeB, before.side);
        EXPECT_TRUE(Matches(before));
        ++found;
        break;
      }
    }
  }
  EXPECT_GT(found, 0);
}

// Go forward replays only moves that were taken back and not replaced.
TEST(StepMoves, ReplayLimit) {
  std::mt19937 rng(43);
  FreshGame();
  const std::vector<RefBoard> line = RandomGame(rng, 12);
  ASSERT_EQ(line.size(), 13u);
  ASSERT_EQ(E().StepMoves(-3), 1);
  EXPECT_EQ(E().StepMoves(4), 0);
  EXPECT_TRUE(Matches(line[9]));
  ASSERT_EQ(E().StepMoves(2), 1);
  ASSERT_EQ(E().StepMoves(1), 1);
  EXPECT_EQ(E().StepMoves(1), 0);

  // A new move after a take-back ends the line that was taken back.
  ASSERT_EQ(E().StepMoves(-2), 1);
  RefBoard b = line[10];
  const auto moves = b.Moves();
  PlayGameMove(moves.back().first, moves.back().second);
  const Position after = Position::Now();
  EXPECT_EQ(E().StepMoves(1), 0);
  EXPECT_TRUE(Position::Now() == after);

  // A new game ends it too, though the history still holds the old moves.
  ASSERT_EQ(E().StepMoves(-1), 1);
  FreshGame();
  const Position start = Position::Now();
  EXPECT_EQ(E().StepMoves(1), 0);
  EXPECT_TRUE(Position::Now() == start);
  EXPECT_EQ(EmptyListPoles().size(), 60u);
}

// Go forward after the board was changed by other means than a move (a
// record's rows read in, an edit): a taken-back move whose square now holds
// a disc, or that turns nothing there now, is not replayed, and nothing of
// the taken-back line is left to replay.
TEST(StepMoves, AReplayTheBoardNoLongerAllowsIsNotMade) {
  const struct {
    const char* what;
    bool occupied;
  } cases[] = {{"a disc on the square", true}, {"nothing to turn", false}};
  for (const auto& c : cases) {
    std::mt19937 rng(45);
    FreshGame();
    const std::vector<RefBoard> line = RandomGame(rng, 10);
    ASSERT_EQ(E().StepMoves(-3), 1);
    const UndoRecord& next = E().m_history[m_cislotahu - 1];
    const int xm = next[UndoRecord::kMoveX], ym = next[UndoRecord::kMoveY];
    RefBoard b = line[7];
    ASSERT_TRUE(b.IsLegal(xm, ym));
    if (c.occupied) {
      // As many empties: the disc stands on the move's square instead of
      // on one of the side's others.
      for (int s = 0, cleared = 0; s < 64 && !cleared; ++s)
        if (b.cell[s >> 3][s & 7] == b.Own() && (s >> 3 != xm || (s & 7) != ym)) {
          b.cell[s >> 3][s & 7] = 0;
          cleared = 1;
        }
      b.cell[xm][ym] = b.Own();
    } else {
      // The discs the move would turn are the side's already.
      RefBoard after = b;
      after.Play(xm, ym);
      after.cell[xm][ym] = 0;
      after.side = b.side;
      b = after;
      RefBoard other = b;
      other.Pass();
      ASSERT_FALSE(b.IsLegal(xm, ym) || other.IsLegal(xm, ym));
    }
    b.Load();
    E().GenerateLegalMoves();
    const Position before = Position::Now();
    EXPECT_EQ(E().StepMoves(1), 0) << c.what;
    EXPECT_TRUE(Position::Now() == before) << c.what;
    EXPECT_TRUE(Matches(b)) << c.what;
    EXPECT_EQ(E().m_replayable, 0) << c.what;
    EXPECT_EQ(E().StepMoves(1), 0) << c.what;
    EXPECT_TRUE(Position::Now() == before) << c.what;
  }
}

TEST(StepMoves, BookCursorFollowsOnlyWhileTheBookIsOn) {
  std::mt19937 rng(44);
  g_bookTree.LoadFrom("/nonexistent/KavBook.dat");
  FreshGame();
  ASSERT_EQ(g_bookOff, 0);
  RandomGame(rng, 10);
  const int node = g_bookTree.m_currentNode, depth = g_bookTree.m_pathDepth;
  ASSERT_EQ(depth, 10);
  ASSERT_EQ(E().StepMoves(-4), 1);
  EXPECT_EQ(g_bookTree.m_pathDepth, 6);
  ASSERT_EQ(E().StepMoves(4), 1);
  EXPECT_EQ(g_bookTree.m_currentNode, node);
  EXPECT_EQ(g_bookTree.m_pathDepth, depth);
  EXPECT_EQ(g_bookTree.m_pocetuzlu, 10);  // the replay found the same nodes

  g_bookOff = 1;
  ASSERT_EQ(E().StepMoves(-3), 1);
  ASSERT_EQ(E().StepMoves(2), 1);
  EXPECT_EQ(g_bookTree.m_currentNode, node);
  EXPECT_EQ(g_bookTree.m_pathDepth, depth);
}

}  // namespace
