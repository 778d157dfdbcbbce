// Game records and files: the running record, saving and reading games and
// positions, endgame scripts, and damaged files of every kind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/book.h"
#include "engine/datafile.h"
#include "engine/logika.h"
#include "tests/support/gamefolder.h"
#include "tests/support/refboard.h"
#include "tests/support/testsupport.h"

namespace {

// Short name for the one global engine. Its state carries over between calls, so a test that needs
// a clean start calls NewGame first.
CLogika& E() { return theEngine; }

// Fixture for the tests that feed text to the engine through real files in the test's own folder,
// since both readers take a path and not a string.
class GameFiles : public GameFolderTest {
 protected:
  // Writes `content` to a file and reads it as a game.
  void ReadGame(const std::string& content) {
    // The 1 expected below is no proof that a move was played: the reader gives 1 for a missing
    // file and for junk too. Callers therefore compare the position afterwards.
    dir_.Write("game.txt", content);
    EXPECT_EQ(E().ReadGameFile(dir_.File("game.txt").c_str()), 1);
  }
  // The reader's outcome is left in m_scriptCount and m_scriptPositions, which callers check. A
  // second call in the same test reuses the same slots.
  void ReadScript(const std::string& content) {
    dir_.Write("script.txt", content);
    E().ReadEndgameScript(dir_.File("script.txt").c_str());
  }
};

// Board as 64 characters, A1 first and H8 last, row by row. The reference board counts its second
// index from row 8, hence the 7 - (i >> 3): i = 19 gives column 3 and index 5, which is D3.
std::string BoardText(const RefBoard& b) {
  std::string s(64, '-');
  for (int i = 0; i < 64; ++i) {
    const int c = b.cell[i & 7][7 - (i >> 3)];
    s[i] = c == 1 ? 'X' : c == 2 ? 'O' : '-';
  }
  return s;
}

// Move text from 0-based indices, the second one counted from row 8 upwards in index and downwards
// in number: (5, 3) gives "F5".
std::string Square(int xm, int ym) {
  return {static_cast<char>('A' + xm), static_cast<char>('8' - ym)};
}

// Plays a random game of up to `moves` moves through the window's road from
// the engine's current position, `b` being the same position; returns the
// move text.
std::string PlayRandom(std::mt19937& rng, RefBoard& b, int moves) {
  // Passes leave no mark in this text; a reader has to find them again from the position. Callers
  // hand over a position whose side to move has a move, so both boards start in step.
  std::string text;
  for (int k = 0; k < moves && !b.GameOver(); ++k) {
    // GameOver has ruled out that both sides are stuck, so after this pass the list below is not
    // empty and the modulo has a divisor.
    if (!b.HasMove()) b.Pass();
    const auto list = b.Moves();
    const auto [xm, ym] = list[rng() % list.size()];
    b.Play(xm, ym);
    // The engine counts columns and rows from 1, the reference board from 0.
    E().SetSelectedMove(xm + 1, ym + 1);
    EXPECT_EQ(E().PlaySelectedMove(), 1);
    // The engine does not pass by itself after a played move. The side is turned here and the
    // moves are listed again for it, just as `b` passes below. After the last move of a game both
    // turn once, so the sides still agree.
    if (E().m_moveCount == 0) {
      m_naradeB = 1 - m_naradeB;
      E().RefreshLegalMoves();
    }
    if (!b.HasMove()) b.Pass();
    text += Square(xm, ym);
  }
  return text;
}

// The loader does not pass after the last move; the window does.
RefBoard PassIfStuck(RefBoard b) {
  // One pass at most: in a finished game the side turns once and stays stuck, which matches
  // WindowPass.
  if (!b.HasMove()) b.Pass();
  return b;
}
// Counterpart of PassIfStuck on the engine, called after a load so that the loaded position can be
// compared with one that PlayRandom left. The refresh is needed because the move list still
// belongs to the side that was stuck.
void WindowPass() {
  if (E().m_moveCount == 0) {
    m_naradeB = 1 - m_naradeB;
    E().RefreshLegalMoves();
  }
}

TEST_F(GameFiles, SavedGamesReadBackIntoTheSameGame) {
  std::mt19937 rng(61);
  for (int game = 0; game < 40; ++game) {
    E().m_setupMoves = 0;
    E().NewGame();
    RefBoard b = RefBoard::Start();
    // 0 to 61 moves asked for, so empty games and games played to their end both occur.
    const std::string moves = PlayRandom(rng, b, static_cast<int>(rng() % 62));
    const std::string path = dir_.File("saved.txt");
    E().SaveGame(path.c_str(), "TXT");
    EXPECT_EQ(dir_.Read("saved.txt"), moves);
    EXPECT_EQ(LastGame(), moves);
    E().NewGame();
    ASSERT_EQ(E().ReadGameFile(path.c_str()), 1);
    WindowPass();
    ASSERT_TRUE(EngineHoldsPosition(b)) << moves;
    EXPECT_EQ(std::string(E().m_gameRecord.moves), moves);
    EXPECT_EQ(E().m_gameRecord.startEmpties, 60);
    // Two characters per move, and passes do not count towards the depth.
    EXPECT_EQ(g_bookTree.m_pathDepth, static_cast<int>(moves.size() / 2));
    // The loaded game can be taken back to its start, move by move.
    for (size_t k = 0; k < moves.size() / 2; ++k) ASSERT_EQ(E().StepMoves(-1), 1);
    EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
  }
}

TEST_F(GameFiles, SavedPositionGamesReadBack) {
  std::mt19937 rng(62);
  for (int game = 0; game < 30; ++game) {
    // 20 to 59 empty squares are asked for. Finished games are left out, and a stuck side passes
    // before the board is loaded, so PlayRandom starts with a move at hand.
    RefBoard b = RandomGamePosition(rng, 20 + static_cast<int>(rng() % 40));
    if (b.GameOver()) continue;
    b = PassIfStuck(b);
    b.Load();
    EXPECT_EQ(E().ApplyEditedPosition(b.side), 1);
    ASSERT_TRUE(EngineHoldsPosition(b));
    // A game from a set-up board is written as board, side and moves with a space after the side,
    // even when no move follows.
    const std::string start = BoardText(b) + (b.side ? " O " : " X ");
    const std::string moves = PlayRandom(rng, b, static_cast<int>(rng() % 10));
    // The running record is compared only after a move has been played; the saved file is checked
    // with zero moves as well.
    if (!moves.empty()) {
      EXPECT_EQ(LastGame(), start + moves);
    }
    const std::string path = dir_.File("saved.txt");
    E().SaveGame(path.c_str(), "TXT");
    EXPECT_EQ(dir_.Read("saved.txt"), start + moves);
    E().NewGame();
    ASSERT_EQ(E().ReadGameFile(path.c_str()), 1);
    WindowPass();
    ASSERT_TRUE(EngineHoldsPosition(b));
    // A game that starts from its own board has the book switched off, unlike a plain move list
    // from the usual start.
    EXPECT_EQ(g_bookOff, 1);
  }
}

TEST_F(GameFiles, ScriptFormatReadsBackAsGameAndAsScriptLine) {
  std::mt19937 rng(63);
  for (int i = 0; i < 20; ++i) {
    // The first round takes the usual start, the others random positions. No pass is made anywhere
    // in this test: the side in the file has to come back as written.
    const RefBoard b = i == 0 ? RefBoard::Start() : RandomGamePosition(rng, rng() % 60);
    b.Load();
    const std::string path = dir_.File("pos.ffo");
    E().SaveGame(path.c_str(), "FFO");
    const std::string text = dir_.Read("pos.ffo");
    // Here a line end follows the side directly, where the game format has a space and the moves.
    EXPECT_EQ(text, BoardText(b) + (b.side ? " O" : " X") + "\r\n");
    E().NewGame();
    ASSERT_EQ(E().ReadGameFile(path.c_str()), 1);
    EXPECT_TRUE(EngineHoldsPosition(b));
    E().ReadEndgameScript(path.c_str());
    ASSERT_EQ(E().m_scriptCount, 1);
    EXPECT_EQ(std::string(E().m_scriptPositions[0].board), BoardText(b));
    EXPECT_EQ(std::string(E().m_scriptPositions[0].side), b.side ? "O" : "X");
  }
}

TEST_F(GameFiles, ScriptLineOfTheStart) {
  const std::string path = dir_.File("start.ffo");
  E().SaveGame(path.c_str(), "FFO");
  // 27 + 2 + 6 + 2 + 27 = 64 characters. Index 27 is D4 and holds O, index 28 is E4 and holds X.
  EXPECT_EQ(dir_.Read("start.ffo"), std::string(27, '-') + "OX" + std::string(6, '-') + "XO" +
                                        std::string(27, '-') + " X\r\n");
  // 64 squares, a space and the side make 66 characters, so the closing zero sits at index 66 and
  // the buffer needs 67.
  char line[67];
  EXPECT_EQ(E().BoardToText(line), 0);
  EXPECT_EQ(line[66], 0);
}

TEST_F(GameFiles, MoveListFollowsTheBook) {
  ReadGame("F5D6C3D3C4");
  RefBoard b = RefBoard::Start();
  // "F5" becomes column 5 and index '8' - '5' = 3, the reverse of Square.
  for (const char* m : {"F5", "D6", "C3", "D3", "C4"}) b.Play(m[0] - 'A', '8' - m[1]);
  EXPECT_TRUE(EngineHoldsPosition(b));
  EXPECT_EQ(g_bookOff, 0);
  EXPECT_EQ(g_bookTree.m_pathDepth, 5);
  EXPECT_EQ(g_bookTree.m_symmetry, 3);
  EXPECT_EQ(g_bookTree.m_pocetuzlu, 5);
  // The last move C4 is column 3 and row 5 in the 1-based counting of SetSelectedMove, and 10 * 3
  // + 5 = 35.
  EXPECT_EQ(E().m_selectedMove, 35);
  EXPECT_EQ(E().m_gameRecord.startEmpties, 60);
}

TEST_F(GameFiles, MissingPassesAreInserted) {
  std::mt19937 rng(64);
  int withPass = 0;
  // Games in which a side had to pass are the ones of use here, so games are drawn until five have
  // been found, with 300 draws as the limit.
  for (int game = 0; game < 300 && withPass < 5; ++game) {
    RefBoard b = RefBoard::Start();
    std::string moves;
    bool passed = false;
    while (!b.GameOver()) {
      // The pass happens on the reference board but adds nothing to the text, so the reader has to
      // notice that the next move belongs to the same side again.
      if (!b.HasMove()) {
        b.Pass();
        passed = true;
      }
      const auto list = b.Moves();
      const auto [xm, ym] = list[rng() % list.size()];
      b.Play(xm, ym);
      moves += Square(xm, ym);
    }
    if (!passed) continue;
    ++withPass;
    ReadGame(moves + "\r\n");
    const RefBoard loaded = RefBoard::FromEngine();
    // The 64 cells are compared as one flat run. The side to move is not part of this comparison.
    EXPECT_TRUE(std::equal(&loaded.cell[0][0], &loaded.cell[0][0] + 64, &b.cell[0][0])) << moves;
    EXPECT_EQ(m_cislotahu, b.Empties());
  }
  // Guards against a run that found no game with a pass and so tested nothing.
  EXPECT_GT(withPass, 0);
}

TEST_F(GameFiles, LoadedBoardLimitsTakeBacks) {
  std::mt19937 rng(65);
  // Drawn again until exactly 20 squares are empty and the mover has a move, because a random game
  // can end earlier.
  RefBoard b = RandomGamePosition(rng, 20);
  while (b.Empties() != 20 || !b.HasMove()) b = RandomGamePosition(rng, 20);
  ReadGame(BoardText(b) + (b.side ? " O" : " X"));
  EXPECT_TRUE(EngineHoldsPosition(b));
  EXPECT_EQ(E().m_gameRecord.startEmpties, 20);
  RefBoard after = b;
  PlayRandom(rng, after, 2);
  EXPECT_EQ(E().StepMoves(-1), 1);
  EXPECT_EQ(E().StepMoves(-1), 1);
  // The loaded board is the floor: two moves were played from it, so the third step back is
  // refused and leaves the position as it was.
  EXPECT_EQ(E().StepMoves(-1), 0);
  EXPECT_TRUE(EngineHoldsPosition(b));
}

TEST_F(GameFiles, RunningRecordOfABoardWithoutMoves) {
  std::mt19937 rng(66);
  const RefBoard b = PassIfStuck(RandomGamePosition(rng, 30));
  ReadGame(BoardText(b) + (b.side ? " O\n" : " X\n"));
  E().WriteLastGame();
  // The record is written again in the game format: the line end of the input is gone and a space
  // follows the side.
  EXPECT_EQ(LastGame(), BoardText(b) + (b.side ? " O " : " X "));
}

// One input file and the position it must lead to, described as moves on the reference board.
struct GameCase {
  const char* name;
  std::string content;
  std::vector<std::string> played;  // moves that must have been played
  // Set where reading stops at a move that neither side can play. "F5Z9D6" plays F5, which leaves
  // White to move, then fails on Z9 and ends with Black to move. A single leftover character is
  // not tried as a move, so "F5D" has 0.
  int flipped;                      // side to move flipped once more at the end
  int whiteFirst = 0;               // the file's board gives White the move
};

// Damaged or unusual game files: each loads up to the first move that
// cannot be played, with the position whole.
TEST_F(GameFiles, DamagedGameFiles) {
  const std::string start = BoardText(RefBoard::Start());
  // Board texts of 6, 66 and 300 characters all end as F5 from the usual start. Moves are read
  // from one token, so "F5 D6 C3 D3" plays F5 alone. The strings with a NUL or raw bytes are built
  // with an explicit length, as a plain literal would end at its first NUL.
  const GameCase cases[] = {
      {"empty file", "", {}, 0},
      {"blanks only", " \r\n\t \n", {}, 0},
      {"lower case and CR LF", "f5d6c3\r\n", {"F5", "D6", "C3"}, 0},
      {"move off the board", "F5Z9D6", {"F5"}, 1},
      {"digit off the board", "F5D0", {"F5"}, 1},
      {"occupied square", "F5F5D6", {"F5"}, 1},
      {"centre square", "D4", {}, 1},
      {"illegal for both", "F5A1", {"F5"}, 1},
      {"trailing single character", "F5D", {"F5"}, 0},
      {"overlong move list", std::string(100, 'x') + "F5" + std::string(300, 'Q'), {}, 1},
      {"board too short", "-XO-XO O F5", {"F5"}, 0},
      {"board too long", start + "-- X F5", {"F5"}, 0},
      {"board of 300 characters", std::string(300, '-') + " X F5", {"F5"}, 0},
      {"board without side or moves", start, {}, 0},
      {"board with a long side token", start + " OOOO E3", {"E3"}, 0, 1},
      {"move of the other side", start + " O F5", {"F5"}, 0, 1},
      {"board and moves glued to junk", start + " X F5\x01\x02\x03", {"F5"}, 1},
      {"binary junk", std::string("\x01\xff\x80\x7f\n\x1b[2J", 9), {}, 1},
      {"a NUL ends the move text", std::string("F5\0D6", 5), {"F5"}, 0},
      {"many tokens", "F5 D6 C3 D3", {"F5"}, 0},
  };
  for (const GameCase& c : cases) {
    // A fresh game for each case, so that an input without moves cannot pass on what the previous
    // case left.
    E().NewGame();
    ReadGame(c.content);
    RefBoard want = RefBoard::Start();
    want.side = c.whiteFirst;
    for (const std::string& m : c.played) {
      // Follows the reader's way of giving a move to the other side when the mover cannot play it,
      // as in the case where White is to move and F5 is Black's.
      if (!want.IsLegal(m[0] - 'A', '8' - m[1])) want.Pass();
      want.Play(m[0] - 'A', '8' - m[1]);
    }
    if (c.flipped) want.Pass();
    EXPECT_TRUE(EngineHoldsPosition(want)) << c.name;
  }
}

// A record may give one side two moves in a row although the other side had
// a move; going back and forth through it replays each move for its side.
TEST_F(GameFiles, RecordsWithSkippedTurnsReplayExactly) {
  RefBoard b = RefBoard::Start();
  b.Play(5, 3);  // F5
  // A second Black move that White could not play.
  std::pair<int, int> again{-1, -1};
  // The same discs with Black to move again, to list what Black could play twice in a row.
  RefBoard black = b;
  black.Pass();
  // The move must be illegal for White, or the reader would play it as White's. The last one that
  // fits is kept, and the -1 checked below shows whether one was found.
  for (const auto& m : black.Moves())
    if (!b.IsLegal(m.first, m.second)) again = m;
  ASSERT_GE(again.first, 0);
  black.Play(again.first, again.second);
  ReadGame("F5" + Square(again.first, again.second));
  ASSERT_TRUE(EngineHoldsPosition(black));
  ASSERT_EQ(E().StepMoves(-2), 1);
  EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
  ASSERT_EQ(E().StepMoves(2), 1);
  // Stepping forward passes for a stuck side at the end, which the file reader does not do, so the
  // expected position differs between the two.
  RefBoard replayed = black;
  if (!replayed.HasMove()) replayed.Pass();
  EXPECT_TRUE(EngineHoldsPosition(replayed));
  // Going back a second time shows that the replay kept which side made each move.
  ASSERT_EQ(E().StepMoves(-2), 1);
  EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
}

TEST_F(GameFiles, MissingFilesLoadNothing) {
  // Column 4, row 6 is D3. A move is played first so that a reset to the usual start would show as
  // a change.
  E().SetSelectedMove(4, 6);
  ASSERT_EQ(E().PlaySelectedMove(), 1);
  const RefBoard now = RefBoard::FromEngine();
  EXPECT_EQ(E().ReadGameFile(dir_.File("none.txt").c_str()), 1);
  EXPECT_TRUE(RefBoard::FromEngine() == now);
  // A count left from before, to show that a script that cannot be opened still clears it.
  E().m_scriptCount = 7;
  E().ReadEndgameScript(dir_.File("none.txt").c_str());
  EXPECT_EQ(E().m_scriptCount, 0);
  // A path that cannot be written saves nothing and harms nothing.
  E().SaveGame(dir_.File("no/such/dir.txt").c_str(), "TXT");
  E().SaveGame(dir_.File("no/such/dir.txt").c_str(), "FFO");
  EXPECT_TRUE(RefBoard::FromEngine() == now);
}

// The save dialog starts in the folder of the running record: saving onto it,
// by whatever name or link, keeps the game.
TEST_F(GameFiles, SavingOntoTheRunningRecordKeepsIt) {
  std::mt19937 rng(63);
  RefBoard b = RefBoard::Start();
  const std::string moves = PlayRandom(rng, b, 20);
  ASSERT_EQ(LastGame(), moves);
  // The folder has to exist for the path "sub/../lastgame.txt" to resolve.
  ASSERT_EQ(mkdir(dir_.File("sub").c_str(), 0755), 0);
  ASSERT_EQ(symlink(dir_.File("lastgame.txt").c_str(), dir_.File("link.txt").c_str()), 0);
  // A hard link has a name of its own that resolves to no other path, so comparing names or
  // resolved paths cannot tell that it is the record; only the identity of the file can.
  ASSERT_EQ(link(dir_.File("lastgame.txt").c_str(), dir_.File("hard.txt").c_str()), 0);
  for (const std::string& path :
       {dir_.File("lastgame.txt"), std::string("lastgame.txt"), std::string("./lastgame.txt"),
        dir_.File("sub/../lastgame.txt"), dir_.File("link.txt"), dir_.File("hard.txt")}) {
    E().SaveGame(path.c_str(), "TXT");
    // Opening the target for writing would empty the source before it is copied; the moves must
    // still be there afterwards.
    EXPECT_EQ(LastGame(), moves) << path;
    E().NewGame();
    ASSERT_EQ(E().ReadGameFile(path.c_str()), 1);
    WindowPass();
    EXPECT_TRUE(EngineHoldsPosition(b)) << path;
  }
  // Another file is still written as a copy.
  E().SaveGame(dir_.File("copy.txt").c_str(), "TXT");
  EXPECT_EQ(dir_.Read("copy.txt"), moves);
}

// A save does not depend on the running record: where "lastgame.txt" cannot
// be written (a folder in its place; a start-up folder the user cannot
// write, in a child process as the user nobody), the game file still gets
// the record's text, the same bytes as a written running record holds.
TEST_F(GameFiles, ASaveHoldsTheGameWhereTheRunningRecordCannotBeWritten) {
  std::mt19937 rng(64);
  RefBoard b;
  do b = PassIfStuck(RandomGamePosition(rng, 40));
  while (b.GameOver());
  b.Load();
  ASSERT_EQ(E().ApplyEditedPosition(b.side), 1);
  const std::string start = BoardText(b) + (b.side ? " O " : " X ");
  const std::string record = start + PlayRandom(rng, b, 12);
  ASSERT_EQ(LastGame(), record);
  ASSERT_EQ(chmod(dir_.path().c_str(), 0755), 0);
  ASSERT_EQ(mkdir(dir_.File("mine").c_str(), 0755), 0);
  const std::string saved = dir_.File("mine/saved.txt");

  // A folder in the running record's place.
  std::remove(dir_.File("lastgame.txt").c_str());
  ASSERT_EQ(mkdir(dir_.File("lastgame.txt").c_str(), 0755), 0);
  EXPECT_TRUE(E().SaveGame(saved.c_str(), "TXT"));
  EXPECT_EQ(ReadWholeFile(saved), record);
  ASSERT_EQ(rmdir(dir_.File("lastgame.txt").c_str()), 0);
  std::remove(saved.c_str());

  // The user's own "kavlind.ini" in a start-up folder of another user.
  if (geteuid() != 0) GTEST_SKIP() << "a folder of another user needs root";
  dir_.Write("kavlind.ini", "1 17 1 120 9 26 22");
  ASSERT_EQ(chown(dir_.File("kavlind.ini").c_str(), kNobodyUid, kNobodyGid), 0);
  ASSERT_EQ(chown(dir_.File("mine").c_str(), kNobodyUid, kNobodyGid), 0);
  const int result = RunInChild(ChildSetup::kAsNobody, [&] {
    if (E().WriteLastGame()) return 1;  // the folder must refuse it
    if (!E().SaveGame(saved.c_str(), "TXT")) return 2;
    return ReadWholeFile(saved) == record ? 0 : 3;
  });
  ASSERT_NE(result, kNoChild);
  EXPECT_EQ(result, 0) << "1: the record was written; 2: the save failed; 3: other text";
}

// A folder opens for reading on this system; as a game file or a script it
// is a file that cannot be opened.
TEST_F(GameFiles, AFolderIsAFileThatCannotBeOpened) {
  E().SetSelectedMove(4, 6);
  ASSERT_EQ(E().PlaySelectedMove(), 1);
  const RefBoard now = RefBoard::FromEngine();
  // Copied into a string, since a pointer into the engine's buffer would later be compared with
  // itself.
  const std::string record = E().m_gameRecord.moves;
  ASSERT_EQ(mkdir(dir_.File("folder.txt").c_str(), 0755), 0);
  EXPECT_EQ(E().ReadGameFile(dir_.File("folder.txt").c_str()), 1);
  EXPECT_TRUE(RefBoard::FromEngine() == now);
  EXPECT_EQ(std::string(E().m_gameRecord.moves), record);
  E().m_scriptCount = 7;
  E().ReadEndgameScript(dir_.File("folder.txt").c_str());
  EXPECT_EQ(E().m_scriptCount, 0);
  EXPECT_EQ(OpenFile(dir_.File("folder.txt").c_str(), "r"), nullptr);
  EXPECT_EQ(OpenDataFile("folder.txt", "rb"), nullptr);
}

TEST_F(GameFiles, ScriptLines) {
  const std::string a = std::string(64, '-'), b = std::string(63, 'X') + "O";
  // Comment lines and blank lines do not count, a space or a tab parts board and side, and both
  // kinds of line end are taken. The position after the end line is left unread, hence 2 and not
  // 3.
  ReadScript("% comment\r\n" + a + " O\r\n   \r\n\r\n" + b + "\tX\n" +
             "% End of the endgame script\r\n" + a + " X\n");
  ASSERT_EQ(E().m_scriptCount, 2);
  EXPECT_EQ(std::string(E().m_scriptPositions[0].board), a);
  EXPECT_EQ(std::string(E().m_scriptPositions[0].side), "O");
  EXPECT_EQ(std::string(E().m_scriptPositions[1].board), b);
  EXPECT_EQ(std::string(E().m_scriptPositions[1].side), "X");

  ReadScript(a + " O\n% End of the endgame script, and more\n" + b + " X\n");
  // Text after the 27 characters does not matter: the line still ends the script, so the second
  // position is not read.
  EXPECT_EQ(E().m_scriptCount, 1);
  // The end line needs all of its 27 characters.
  ReadScript("% End of the endgame scrip\n" + a + " O\n");
  // With 26 characters the line is an ordinary comment, and the position after it is read.
  EXPECT_EQ(E().m_scriptCount, 1);
  // Without an end line the file's end ends the script.
  ReadScript(a + " O\n" + b + " X");
  // The last line counts although no line end closes it.
  EXPECT_EQ(E().m_scriptCount, 2);
}

TEST_F(GameFiles, ScriptLinesWithoutSideKeepTheOldSide) {
  // The first script fills two slots with O and X. The second gives boards alone, so its boards
  // replace the old ones while the sides stay.
  ReadScript(std::string(64, '-') + " O\n" + std::string(64, 'X') + " X\n");
  ReadScript(std::string(64, 'O') + "\n" + std::string(64, 'X') + "   \n");
  ASSERT_EQ(E().m_scriptCount, 2);
  EXPECT_EQ(std::string(E().m_scriptPositions[0].board), std::string(64, 'O'));
  EXPECT_EQ(std::string(E().m_scriptPositions[0].side), "O");
  EXPECT_EQ(std::string(E().m_scriptPositions[1].side), "X");
}

TEST_F(GameFiles, ScriptTokensAreCutToTheirFields) {
  // 164 characters for a field of 64 and three for a field of one. A short board is kept as it is,
  // without being filled up.
  const std::string longBoard = std::string(64, 'X') + std::string(100, 'O');
  ReadScript(longBoard + " OXO\n" + "short Y\n" + std::string(400, '-') + " O\n");
  // Three and not four: the end of the 400-character line, with its " O", is dropped and not taken
  // as another position.
  ASSERT_EQ(E().m_scriptCount, 3);
  EXPECT_EQ(std::string(E().m_scriptPositions[0].board), std::string(64, 'X'));
  EXPECT_EQ(std::string(E().m_scriptPositions[0].side), "O");
  EXPECT_EQ(std::string(E().m_scriptPositions[1].board), "short");
  EXPECT_EQ(std::string(E().m_scriptPositions[1].side), "Y");
  // A line beyond 253 characters is cut there; its rest is not a line.
  EXPECT_EQ(std::string(E().m_scriptPositions[2].board), std::string(64, '-'));
}

TEST_F(GameFiles, ScriptStopsAtItsRoom) {
  std::string text;
  // The lines that fit end in X and the 250 surplus ones in O, so a surplus line written over the
  // last slot would show there.
  for (int i = 0; i < kScriptRoom + 250; ++i)
    text += std::string(63, '-') + static_cast<char>(i < kScriptRoom ? 'X' : 'O') + " O\n";
  ReadScript(text);
  EXPECT_EQ(E().m_scriptCount, kScriptRoom);
  EXPECT_EQ(E().m_scriptPositions[kScriptRoom - 1].board[63], 'X');
}

TEST_F(GameFiles, ScriptOfBinaryJunk) {
  std::mt19937 rng(67);
  for (int i = 0; i < 50; ++i) {
    // 0 to 2999 bytes of every value, NUL and line ends included.
    std::string junk(rng() % 3000, '\0');
    for (char& c : junk) c = static_cast<char>(rng() % 256);
    ReadScript(junk);
    ASSERT_GE(E().m_scriptCount, 0);
    ASSERT_LE(E().m_scriptCount, kScriptRoom);
    for (int k = 0; k < E().m_scriptCount; ++k) {
      // The limit is one more than the field may hold: a result of 65 here, or 2 for the side,
      // would mean that the closing zero is missing.
      ASSERT_LE(strnlen(E().m_scriptPositions[k].board, 65), 64u);
      ASSERT_LE(strnlen(E().m_scriptPositions[k].side, 2), 1u);
    }
    // The same bytes are then read as a game. What they should give is not known beforehand, so
    // the engine is compared with the board read off itself, which checks that its state agrees
    // with its own discs.
    ReadGame(junk);
    ASSERT_GE(m_cislotahu, 0);
    ASSERT_TRUE(EngineHoldsPosition(RefBoard::FromEngine()));
  }
}

}  // namespace
