// The book-text import: the four kinds of token and the ones that fit none,
// the reader's blanks and over-long tokens, the walk on the board and in the
// book (cases of letters, value tokens, the end at the start position, the
// symmetry a value after "*" goes through, a text without its closing '<',
// a full tree), and a round trip of a random book text through "data.txt".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/book.h"
#include "engine/logika.h"
#include "tests/support/gamefolder.h"
#include "tests/support/refboard.h"
#include "tools/zebrabook.h"

namespace {

CBookTree& T() { return g_bookTree; }

struct Case {
  const char* text;
  ZebraTokenKind kind;
  int x, y;
  float value;
};

std::string KindName(ZebraTokenKind k) {
  switch (k) {
    case ZebraTokenKind::kNewGame:
      return "new game";
    case ZebraTokenKind::kMove:
      return "move";
    case ZebraTokenKind::kBack:
      return "back";
    case ZebraTokenKind::kValue:
      return "value";
    case ZebraTokenKind::kSkipped:
      return "skipped";
  }
  return "?";
}

TEST(ZebraToken, KindsAreToldApartInTheirOrder) {
  using K = ZebraTokenKind;
  const std::string longValue = "d6=0.5" + std::string(45, '0');  // 51 characters
  const std::string tooLong = longValue + "0";
  const Case cases[] = {
      {"*", K::kNewGame, 0, 0, 0},
      {"*f5", K::kNewGame, 0, 0, 0},
      {"f5", K::kMove, 6, 4, 0},
      {"F5", K::kMove, 6, 4, 0},
      {"a8", K::kMove, 1, 1, 0},
      {"H1", K::kMove, 8, 8, 0},
      {"i5", K::kSkipped, 0, 0, 0},
      {"I5", K::kSkipped, 0, 0, 0},
      {"@5", K::kSkipped, 0, 0, 0},
      {"f9", K::kSkipped, 0, 0, 0},
      {"f0", K::kSkipped, 0, 0, 0},
      {"55", K::kSkipped, 0, 0, 0},
      {"<", K::kBack, 0, 0, 0},
      {"<<<", K::kBack, 0, 0, 0},
      {"<x", K::kSkipped, 0, 0, 0},  // two characters: a move with no letter
      {"d6=-1.50", K::kValue, 4, 3, -1.5f},
      {"D6:-1.50", K::kValue, 4, 3, -1.5f},
      {"d6x2", K::kValue, 4, 3, 2.0f},
      {"c4 7.25", K::kValue, 3, 5, 7.25f},
      {"d6=3.5abc", K::kValue, 4, 3, 3.5f},
      {"d6=9999", K::kValue, 4, 3, 9999.0f},
      {longValue.c_str(), K::kValue, 4, 3, 0.5f},
      {"x", K::kSkipped, 0, 0, 0},
      {"d6=", K::kSkipped, 0, 0, 0},
      {"d6=x", K::kSkipped, 0, 0, 0},
      {"z6=1", K::kSkipped, 0, 0, 0},
      {"d9=1", K::kSkipped, 0, 0, 0},
      {"d6=nan", K::kSkipped, 0, 0, 0},
      {"d6=inf", K::kSkipped, 0, 0, 0},
      {"d6=1e30", K::kSkipped, 0, 0, 0},
      {"d6=-10000", K::kSkipped, 0, 0, 0},
      {tooLong.c_str(), K::kSkipped, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const int length = static_cast<int>(std::strlen(c.text));
    const ZebraToken t = ClassifyZebraToken(c.text, length);
    EXPECT_EQ(KindName(t.kind), KindName(c.kind)) << c.text;
    if (c.kind == K::kMove || c.kind == K::kValue) {
      EXPECT_EQ(t.x, c.x) << c.text;
      EXPECT_EQ(t.y, c.y) << c.text;
    }
    if (c.kind == K::kValue) {
      EXPECT_EQ(t.value, c.value) << c.text;
    }
  }
}

// The tokens of a text as the reader returns them, with their lengths.
std::vector<std::pair<std::string, int>> Tokens(const std::string& text) {
  std::vector<std::pair<std::string, int>> out;
  FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  char token[kZebraTokenRoom + 1];
  for (int length; (length = ReadZebraToken(f, token)) > 0;) {
    EXPECT_LE(std::strlen(token), static_cast<size_t>(kZebraTokenRoom));
    out.emplace_back(token, length);
  }
  std::fclose(f);
  return out;
}

TEST(ZebraToken, ReaderSplitsAtEveryBlankAndCutsLongRuns) {
  using V = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(Tokens(" \t\r\n\v\f "), V{});
  EXPECT_EQ(Tokens("  f5\td6=-1.50\r\n<\v\f*"),
            (V{{"f5", 2}, {"d6=-1.50", 8}, {"<", 1}, {"*", 1}}));
  const std::string run(70, 'a');
  EXPECT_EQ(Tokens(run + " f5"),
            (V{{run.substr(0, kZebraTokenRoom), kZebraTokenRoom + 1}, {"f5", 2}}));
  EXPECT_EQ(Tokens(std::string(kZebraTokenRoom, 'b')),
            (V{{std::string(kZebraTokenRoom, 'b'), kZebraTokenRoom}}));
}

// Each test in its own folder (the program's folder too), on a new game from
// the standard start, with an empty book under symmetry 0.
class ZebraImport : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    T().m_symmetry = 0;
  }
  void Import(const std::string& text) {
    dir_.Write("ZebraBooks.txt", text);
    theEngine.ImportZebraBooks();
  }
  // The board after moves given as texts, from the start.
  static RefBoard After(const std::vector<const char*>& moves) {
    RefBoard b = RefBoard::Start();
    for (const char* m : moves) {
      int x, y;
      EXPECT_TRUE(ParseSquareText(m, &x, &y)) << m;
      EXPECT_GT(b.Play(x - 1, y - 1), 0) << m;
    }
    return b;
  }
  // The book value of the last move of a line, with the cursor walked there
  // from the root (the first move fixes the symmetry).
  static float ValueOf(const std::vector<const char*>& line) {
    T().ResetToRoot();
    int x = 0, y = 0;
    for (size_t k = 0; k < line.size(); ++k) {
      EXPECT_TRUE(ParseSquareText(line[k], &x, &y)) << line[k];
      if (k + 1 < line.size()) T().PlayMove(x, y);
    }
    const float v = T().GetMoveValue(x, y);
    T().ResetToRoot();
    return v;
  }
};

TEST_F(ZebraImport, LettersOfEitherCaseAreTheSameMove) {
  Import("* f5 d6 c3 d3=0.75");
  const std::string lower = dir_.Read("data.txt");
  EXPECT_TRUE(EngineHoldsPosition(After({"f5", "d6", "c3"})));
  EXPECT_EQ(T().m_pocetuzlu, 4);
  T().LoadFrom("/nonexistent/KavBook.dat");
  Import("* F5 D6 C3 D3=0.75");
  EXPECT_EQ(dir_.Read("data.txt"), lower);
  EXPECT_TRUE(EngineHoldsPosition(After({"f5", "d6", "c3"})));
  EXPECT_EQ(ValueOf({"f5", "d6", "c3", "d3"}), 0.75f);
}

TEST_F(ZebraImport, ValueTokensValueAMoveOfThePosition) {
  for (const char* token : {"d6=-1.50", "d6:-1.50"}) {
    T().LoadFrom("/nonexistent/KavBook.dat");
    Import(std::string("* f5 ") + token);
    EXPECT_EQ(T().m_pocetuzlu, 2) << token;
    EXPECT_EQ(ValueOf({"f5", "d6"}), -1.5f) << token;
    // The board stays after F5.
    EXPECT_TRUE(EngineHoldsPosition(After({"f5"}))) << token;
  }
}

TEST_F(ZebraImport, TheBackToTheStartEndsTheImport) {
  // The third '<' and what follows are never read.
  Import("* f5 d6 < < < e6 c4=3");
  EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
  EXPECT_EQ(T().m_pocetuzlu, 2);
  EXPECT_EQ(ValueOf({"f5", "d6"}), kBookNoValue);
  const std::string data = dir_.Read("data.txt");
  ASSERT_EQ(data.size(), 4u + 2 * kBookRecordSize);
  EXPECT_EQ(data.substr(0, 4), std::string("\x02\0\0\0", 4));
  EXPECT_EQ(dir_.Read("NactiStrom.txt").rfind("m_pocetuzlu=2;\r\n", 0), 0u);
  // A '<' at the start takes nothing back and ends it as well.
  T().LoadFrom("/nonexistent/KavBook.dat");
  Import("* < f5");
  EXPECT_EQ(T().m_pocetuzlu, 0);
  EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
}

TEST_F(ZebraImport, AValueAfterANewGameGoesThroughTheLastGamesSymmetry) {
  // Symmetry 0: D3 is node 1 itself, F5 another child of the root.
  Import("* d3=2.5 f5=1.0");
  ASSERT_EQ(T().m_pocetuzlu, 2);
  EXPECT_EQ(T().strom[1].i, 4);
  EXPECT_EQ(T().strom[1].j, 6);
  EXPECT_EQ(T().strom[1].hodnoceni, 2.5f);
  ASSERT_EQ(T().strom[1].vedle, 2);
  EXPECT_EQ(T().strom[2].i, 6);
  EXPECT_EQ(T().strom[2].j, 4);
  EXPECT_EQ(T().strom[2].hodnoceni, 1.0f);

  // After a game opened with F5 (symmetry 3) F5 is node 1 and D3 the other.
  T().LoadFrom("/nonexistent/KavBook.dat");
  Import("* f5 d6 * f5=0.5 d3=0.25");
  EXPECT_EQ(T().m_symmetry, 3);
  ASSERT_EQ(T().m_pocetuzlu, 3);
  EXPECT_EQ(T().strom[1].hodnoceni, 0.5f);
  ASSERT_EQ(T().strom[1].vedle, 3);
  EXPECT_EQ(T().strom[3].i, 6);
  EXPECT_EQ(T().strom[3].j, 4);
  EXPECT_EQ(T().strom[3].hodnoceni, 0.25f);
  EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
}

TEST_F(ZebraImport, ATextWithoutItsClosingBackIsReadToTheEnd) {
  Import("* f5 d6 c3");
  EXPECT_EQ(T().m_pocetuzlu, 3);
  EXPECT_TRUE(EngineHoldsPosition(After({"f5", "d6", "c3"})));
  // The moves were kept for taking back, with the book cursor following.
  ASSERT_EQ(theEngine.StepMoves(-1), 1);
  EXPECT_TRUE(EngineHoldsPosition(After({"f5", "d6"})));
  EXPECT_EQ(T().m_currentNode, 2);
  ASSERT_EQ(theEngine.StepMoves(1), 1);
  EXPECT_TRUE(EngineHoldsPosition(After({"f5", "d6", "c3"})));
  EXPECT_EQ(T().m_currentNode, 3);
}

TEST_F(ZebraImport, AMoveAfterATakeBackLeavesNothingToReplay) {
  Import("* f5 d6 < f4");
  EXPECT_TRUE(EngineHoldsPosition(After({"f5", "f4"})));
  EXPECT_EQ(theEngine.StepMoves(1), 0);
  EXPECT_TRUE(EngineHoldsPosition(After({"f5", "f4"})));
}

TEST_F(ZebraImport, AnEmptyOrMissingTextSavesTheTreeUnchanged) {
  Import("* f5 d6=1.25 f4 c3=-0.5 < <");
  const std::string data = dir_.Read("data.txt"), listing = dir_.Read("NactiStrom.txt");
  ASSERT_EQ(data.size(), 4u + 4 * kBookRecordSize);
  for (const char* text : {"", " \r\n\t "}) {
    Import(text);
    EXPECT_EQ(dir_.Read("data.txt"), data);
    EXPECT_EQ(dir_.Read("NactiStrom.txt"), listing);
    EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
  }
  std::remove(dir_.File("ZebraBooks.txt").c_str());
  std::remove(dir_.File("data.txt").c_str());
  theEngine.ImportZebraBooks();
  EXPECT_EQ(dir_.Read("data.txt"), data);
  EXPECT_EQ(dir_.Read("NactiStrom.txt"), listing);
}

// A named pipe in the text's place is a missing text: the import returns at
// once and saves the tree.
TEST_F(ZebraImport, ANamedPipeInTheTextsPlaceIsAMissingText) {
  Watchdog watchdog(20);
  ASSERT_TRUE(MakeFifo(dir_.File("ZebraBooks.txt")));
  theEngine.ImportZebraBooks();
  EXPECT_TRUE(IsFifo(dir_.File("ZebraBooks.txt")));
  EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
  EXPECT_EQ(dir_.Read("data.txt"), std::string(4, '\0'));
}

TEST_F(ZebraImport, TokensOfNoKindAreSkipped) {
  Import("* f5 d6 c3");
  const std::string plain = dir_.Read("data.txt");
  T().LoadFrom("/nonexistent/KavBook.dat");
  Import("* f5 q9 zz I5 <x 5f d6=abc d6= d6=nan e6=1e99 " + std::string(80, 'd') + " d6 j3=1 c3");
  EXPECT_EQ(dir_.Read("data.txt"), plain);
  EXPECT_TRUE(EngineHoldsPosition(After({"f5", "d6", "c3"})));
}

TEST_F(ZebraImport, AMoveOntoADiscLeavesTheBoardWhole) {
  // Black's E4, played again, would turn D4; the book still follows the
  // token.
  Import("* c4 c3 e4 d3");
  EXPECT_TRUE(EngineHoldsPosition(After({"c4", "c3", "d3"})));
  EXPECT_EQ(T().m_pocetuzlu, 4);
}

TEST_F(ZebraImport, AFullTreeStoresNothingMoreButTheBoardFollows) {
  // Node 1 is D3; the unused nodes up to one short of full hang nowhere.
  T().m_pocetuzlu = kBookFull - 1;
  T().strom[1] = BookNode{4, 6, kBookNoValue, 0, 0, 0};
  theEngine.NewGame();
  const std::string text = "* f5 d6 c3 e6=2";
  FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  EXPECT_EQ(ReplayZebraText(theEngine, f), 0);
  std::fclose(f);
  EXPECT_EQ(T().m_pocetuzlu, kBookFull);  // D6 was the last node appended
  EXPECT_EQ(T().strom[kBookFull].hodnoceni, kBookNoValue);
  theEngine.GenerateLegalMoves();
  EXPECT_TRUE(EngineHoldsPosition(After({"f5", "d6", "c3"})));
  T().LoadFrom("/nonexistent/KavBook.dat");
}

// A random book below F5, written as a Zebra text: at each position the
// values of some moves, then each chosen move with its own subtree and a
// '<'. `values` receives every line with its value (-99 for none).
void WriteBook(std::mt19937& rng, const RefBoard& b, std::vector<std::string>& line, int depth,
               std::string& text, std::map<std::vector<std::string>, float>& values) {
  auto moves = b.Moves();
  if (moves.empty() || depth == 0) return;
  std::shuffle(moves.begin(), moves.end(), rng);
  // The first levels branch fully, so that the book is never tiny.
  const int most = static_cast<int>(std::min<size_t>(3, moves.size()));
  const int children = depth > 6 ? most : 1 + static_cast<int>(rng() % most);
  for (int c = 0; c < children; ++c) {
    const auto [xm, ym] = moves[c];
    char square[3];
    SquareText(xm + 1, ym + 1, square);
    std::string name = square;
    if (rng() & 1) name[0] = static_cast<char>(name[0] - 'A' + 'a');
    line.push_back(square);
    // Some values are for moves the text does not follow.
    const bool valued = rng() % 3 != 0;
    const bool follow = !valued || depth > 6 || c + 1 < children || rng() % 4 != 0;
    float& stored = values[line];
    stored = kBookNoValue;
    if (valued) {
      stored = static_cast<float>(static_cast<int>(rng() % 161) - 80) / 4;
      char token[32];
      std::snprintf(token, sizeof token, "%s%c%.2f ", name.c_str(), "=:;"[rng() % 3],
                    static_cast<double>(stored));
      text += token;
    }
    if (follow) {
      text += name + " ";
      RefBoard next = b;
      next.Play(xm, ym);
      WriteBook(rng, next, line, depth - 1, text, values);
      text += "<\n";
    }
    line.pop_back();
  }
}

TEST_F(ZebraImport, ARandomBookRoundTripsThroughDataTxt) {
  std::mt19937 rng(3112);
  std::map<std::vector<std::string>, float> values;
  std::vector<std::string> line = {"F5"};
  values[line] = kBookNoValue;
  RefBoard b = RefBoard::Start();
  b.Play(5, 3);
  std::string text = "*\nf5 ";
  WriteBook(rng, b, line, 9, text, values);
  text += "<\n* f5 d6 c3\n";  // after the end: never read
  ASSERT_GT(values.size(), 60u);
  Import(text);
  EXPECT_TRUE(EngineHoldsPosition(RefBoard::Start()));
  EXPECT_EQ(T().m_pocetuzlu, static_cast<int>(values.size()));

  ASSERT_EQ(T().LoadFrom(dir_.File("data.txt").c_str()), 1);
  T().strom[1].vedle = 0;
  EXPECT_EQ(T().m_pocetuzlu, static_cast<int>(values.size()));
  for (const auto& [moves, value] : values) {
    std::vector<const char*> names;
    for (const std::string& m : moves) names.push_back(m.c_str());
    EXPECT_EQ(ValueOf(names), value) << ::testing::PrintToString(moves);
  }
  T().LoadFrom("/nonexistent/KavBook.dat");
}

}  // namespace
