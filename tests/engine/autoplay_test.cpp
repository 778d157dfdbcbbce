// Self-play position records: the 18 stored bytes, the writer, the readers
// and the per-game recorder, checked against bytes built from the reference
// board rather than from the engine's own words.
#include "engine/autoplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "tests/support/gamefolder.h"
#include "tests/support/refboard.h"
#include "tests/support/testsupport.h"

namespace {

CLogika& E() { return theEngine; }

using Records = GameFolderTest;

// The file word of column x (1..8) of a reference board.
int Word(const RefBoard& b, int x) {
  int w = 0;
  for (int y = 0; y < 8; ++y) w |= b.cell[x - 1][y] << (2 * y);
  return w;
}

// The 18 bytes a record of `b` with `result` must have, from the board itself.
std::string Expected(const RefBoard& b, int result) {
  std::string s;
  s += static_cast<char>(((b.side << 6) + b.Empties()) & 0xFF);
  s += static_cast<char>(result & 0xFF);
  for (int x = 1; x <= 8; ++x) {
    const int w = Word(b, x);
    s += static_cast<char>(w & 0xFF);
    s += static_cast<char>((w >> 8) & 0xFF);
  }
  return s;
}

FILE* OpenRead(const ScratchDir& dir, const std::string& name) {
  return std::fopen(dir.File(name).c_str(), "rb");
}

TEST_F(Records, ByteValuesOfSideEmptiesAndResult) {
  std::mt19937 rng(5);
  RefBoard twenty;
  do twenty = RandomGamePosition(rng, 20);
  while (twenty.Empties() != 20);
  const struct {
    int side, result;
    int byte0, byte1, readBack;
  } cases[] = {
      {1, 0, 84, 0, 0},        // White to move, 20 empties
      {0, 0, 20, 0, 0},        // Black to move
      {0, -12, 20, 244, -12},  // signed result
      {1, 30, 84, 30, 30},     // the result "Save bin" stores
      {0, 64, 20, 64, 64},    {0, -64, 20, 192, -64},
      {0, 256 + 7, 20, 7, 7},  // only the low byte is stored
      {0, 200, 20, 200, -56},
  };
  for (const auto& c : cases) {
    RefBoard b = twenty;
    b.side = c.side;
    b.Load();
    const std::string name = "r.dat";
    std::remove(dir_.File(name).c_str());
    E().AppendAutoplayRecord(name.c_str(), "ab", c.result);
    const std::string bytes = dir_.Read(name);
    ASSERT_EQ(bytes.size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), c.byte0) << c.side;
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), c.byte1) << c.result;
    EXPECT_EQ(bytes, Expected(b, c.result));

    RefBoard::Start().Load();
    E().m_gameResult = 99;
    FILE* f = OpenRead(dir_, name);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(E().ReadAutoplayRecord(f), 1);
    EXPECT_EQ(E().ReadAutoplayRecord(f), 0);
    std::fclose(f);
    EXPECT_EQ(E().m_gameResult, c.readBack);
    EXPECT_EQ(m_naradeB, c.side);
    EXPECT_EQ(m_cislotahu, 20);
    for (int x = 1; x <= 8; ++x) EXPECT_EQ(m_r[x], Word(b, x)) << x;
  }
}

TEST_F(Records, ManyRandomPositionsRoundTrip) {
  std::mt19937 rng(17);
  std::vector<RefBoard> boards;
  std::vector<int> results;
  std::string expected;
  for (int i = 0; i < 300; ++i) {
    RefBoard b = RandomGamePosition(rng, static_cast<int>(rng() % 61));
    b.side = static_cast<int>(rng() % 2);
    const int result = static_cast<int>(rng() % 129) - 64;
    b.Load();
    E().AppendAutoplayRecord("many.dat", "ab", result);
    boards.push_back(b);
    results.push_back(result);
    expected += Expected(b, result);
  }
  EXPECT_EQ(dir_.Read("many.dat"), expected);

  // The engine's reader puts back exactly the rows, side, empties and result.
  FILE* f = OpenRead(dir_, "many.dat");
  ASSERT_NE(f, nullptr);
  for (size_t i = 0; i < boards.size(); ++i) {
    ASSERT_EQ(E().ReadAutoplayRecord(f), 1) << i;
    EXPECT_EQ(RefBoard::FromEngine(), boards[i]) << i;
    EXPECT_EQ(m_cislotahu, boards[i].Empties()) << i;
    EXPECT_EQ(E().m_gameResult, results[i]) << i;
  }
  EXPECT_EQ(E().ReadAutoplayRecord(f), 0);
  std::fclose(f);

  // The engine-free reader gives the same records.
  f = OpenRead(dir_, "many.dat");
  AutoplayRecord rec;
  for (size_t i = 0; i < boards.size(); ++i) {
    ASSERT_EQ(ReadAutoplayRecordFrom(f, &rec), 1);
    EXPECT_EQ(rec.Empties(), boards[i].Empties());
    EXPECT_EQ(rec.Side(), boards[i].side);
    EXPECT_EQ(rec.result, results[i]);
    for (int x = 1; x <= 8; ++x) EXPECT_EQ(rec.rows[x - 1], Word(boards[i], x));
    unsigned char bytes[kAutoplayRecordSize];
    PackAutoplayRecord(rec, bytes);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 18), expected.substr(18 * i, 18));
  }
  EXPECT_EQ(ReadAutoplayRecordFrom(f, &rec), 0);
  std::fclose(f);
}

TEST_F(Records, ReadingTouchesOnlyTheRowsSideEmptiesAndResult) {
  std::mt19937 rng(8);
  const RefBoard stored = RandomGamePosition(rng, 30);
  stored.Load();
  E().AppendAutoplayRecord("one.dat", "ab", -6);
  const RefBoard before = RandomGamePosition(rng, 44);
  before.Load();
  int cols[10], diags[17], anti[17], next[65];
  std::copy(m_cols, m_cols + 10, cols);
  std::copy(m_diags, m_diags + 17, diags);
  std::copy(m_antiDiags, m_antiDiags + 17, anti);
  std::copy(m_prazdnedalsi, m_prazdnedalsi + 65, next);
  const int white = m_pocetB, r0 = m_r[0], r9 = m_r[9];
  FILE* f = OpenRead(dir_, "one.dat");
  ASSERT_EQ(E().ReadAutoplayRecord(f), 1);
  std::fclose(f);
  EXPECT_EQ(RefBoard::FromEngine(), stored);
  EXPECT_TRUE(std::equal(cols, cols + 10, m_cols));
  EXPECT_TRUE(std::equal(diags, diags + 17, m_diags));
  EXPECT_TRUE(std::equal(anti, anti + 17, m_antiDiags));
  EXPECT_TRUE(std::equal(next, next + 65, m_prazdnedalsi));
  EXPECT_EQ(m_pocetB, white);
  EXPECT_EQ(m_r[0], r0);
  EXPECT_EQ(m_r[9], r9);
}

TEST_F(Records, ShortDamagedAndMissingRecordsReadAsTheEnd) {
  std::mt19937 rng(23);
  const RefBoard a = RandomGamePosition(rng, 40);
  a.Load();
  E().AppendAutoplayRecord("cut.dat", "ab", 4);
  const std::string whole = dir_.Read("cut.dat");
  const struct {
    const char* what;
    std::string bytes;
    int records;
  } cases[] = {
      {"empty file", "", 0},
      {"one byte", whole.substr(0, 1), 0},
      {"cut inside the rows", whole.substr(0, 17), 0},
      {"a record then a cut one", whole + whole.substr(0, 9), 1},
      {"side bits 2", std::string(1, '\x94') + whole.substr(1), 0},
      {"side bits 3 after a good record", whole + std::string(1, '\xD4') + whole.substr(1), 1},
      {"a field of 3 in the first row", whole.substr(0, 2) + '\x0C' + whole.substr(3) + whole, 0},
      {"a field of 3 in the last row", whole + whole.substr(0, 17) + '\xC0', 1},
  };
  for (const auto& c : cases) {
    dir_.Write("c.dat", c.bytes);
    RefBoard::Start().Load();
    E().m_gameResult = 77;
    FILE* f = OpenRead(dir_, "c.dat");
    ASSERT_NE(f, nullptr);
    int n = 0;
    while (n < 5 && E().ReadAutoplayRecord(f) == 1) ++n;
    // The end stays the end, whatever follows a damaged record.
    EXPECT_EQ(E().ReadAutoplayRecord(f), 0) << c.what;
    std::fclose(f);
    EXPECT_EQ(n, c.records) << c.what;
    // What did not read changed nothing.
    if (n == 0) {
      EXPECT_EQ(RefBoard::FromEngine(), RefBoard::Start()) << c.what;
      EXPECT_EQ(m_cislotahu, 60) << c.what;
      EXPECT_EQ(E().m_gameResult, 77) << c.what;
    } else {
      EXPECT_EQ(RefBoard::FromEngine(), a) << c.what;
      EXPECT_EQ(E().m_gameResult, 4) << c.what;
    }
  }
  AutoplayRecord rec{};
  EXPECT_EQ(ReadAutoplayRecordFrom(nullptr, &rec), 0);
  EXPECT_EQ(E().ReadAutoplayRecord(nullptr), 0);
}

TEST_F(Records, AFileThatDoesNotOpenIsSkipped) {
  // The program folder is gone: nothing is written anywhere, nothing fails.
  std::snprintf(g_basePath, sizeof g_basePath, "%s", dir_.File("missing").c_str());
  E().AppendAutoplayRecord("x.dat", "ab", 1);
  EXPECT_FALSE(dir_.Exists("missing"));
  EXPECT_FALSE(dir_.Exists("x.dat"));
  RecordBasePath();
}

// Plays a random game to its end through PlaySelectedMove, passing as the
// window does; keeps the board before the move at each empties count.
std::vector<RefBoard> PlayRandomGame(std::mt19937& rng) {
  std::vector<RefBoard> at(61);
  E().m_setupMoves = 0;
  E().NewGame();
  RefBoard b = RefBoard::Start();
  while (!b.GameOver()) {
    if (!b.HasMove()) {
      b.Pass();
      m_naradeB = b.side;
    }
    const auto moves = b.Moves();
    const auto [xm, ym] = moves[rng() % moves.size()];
    at[b.Empties()] = b;
    b.Play(xm, ym);
    E().SetSelectedMove(xm + 1, ym + 1);
    EXPECT_EQ(E().PlaySelectedMove(), 1);
  }
  return at;
}

TEST_F(Records, OneGameAddsOneRecordToEachFileOfTheWindow) {
  std::mt19937 rng(41);
  g_autoplayWindowEnd = 6;
  g_autoplayWindowStart = 55;
  // Two games: each appends one record per count; a game that ended early
  // leaves the older game's copies for the counts it never reached.
  std::vector<std::vector<RefBoard>> games;
  std::vector<int> results = {-12, 20};
  for (int g = 0; g < 2; ++g) {
    games.push_back(PlayRandomGame(rng));
    E().m_gameResult = results[g];
    const int colsBefore = m_cols[3], whiteBefore = m_pocetB;
    E().SaveGameToAutoplay();
    // Left at the window start's copy; the rest of the board not touched.
    EXPECT_EQ(m_cislotahu, 55);
    EXPECT_EQ(RefBoard::FromEngine(), games[g][55]);
    EXPECT_EQ(m_cols[3], colsBefore);
    EXPECT_EQ(m_pocetB, whiteBefore);
  }
  for (int e = 0; e <= 60; ++e) {
    const std::string name = "autoplay" + std::to_string(e) + ".dat";
    if (e < 6 || e > 55) {
      EXPECT_FALSE(dir_.Exists(name)) << e;
      continue;
    }
    std::string want;
    for (int g = 0; g < 2; ++g) {
      int from = g;
      while (from > 0 && games[from][e].Empties() != e) --from;  // an early end
      want += Expected(games[from][e], results[g]);
    }
    EXPECT_EQ(dir_.Read(name), want) << e;
  }
  // A window whose end lies above its start writes nothing.
  g_autoplayWindowEnd = 30;
  g_autoplayWindowStart = 29;
  std::remove(dir_.File("autoplay29.dat").c_str());
  std::remove(dir_.File("autoplay30.dat").c_str());
  E().SaveGameToAutoplay();
  EXPECT_FALSE(dir_.Exists("autoplay29.dat"));
  EXPECT_FALSE(dir_.Exists("autoplay30.dat"));
  g_autoplayWindowEnd = g_autoplayWindowStart = 0;
}

}  // namespace
