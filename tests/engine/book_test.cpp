// The opening book: the tree and its file, the four symmetries, the cursor,
// the candidate list, the full tree, and damaged files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/book.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "tests/support/refboard.h"
#include "tests/support/testsupport.h"

namespace {

CBookTree& T() { return g_bookTree; }

// An empty tree, cursor on the root, symmetry 0.
void EmptyBook() {
  T().LoadFrom("/nonexistent/KavBook.dat");
  T().ResetToRoot();
  // ResetToRoot keeps the symmetry left by the last game, so a test that counts on symmetry 0 has
  // to set it by hand.
  T().m_symmetry = 0;
  ClearRecordedNotices();
}

// One file record in wide types, so that a test can ask for squares off the board. Squares are 1
// to 8; i is the column and j counts the rows downwards, so D3 is 4, 6 and C4 is 3, 5. Here vedle
// is the number of the next sibling and dolu that of the first child; nodes count from 1 and 0
// ends a chain.
struct Rec {
  int i, j;
  float value;
  int mimoAB, vedle, dolu;
};

// Low byte first whatever the host's byte order: 0x3fc00000 goes out as 00 00 c0 3f.
void PutInt(std::string& s, uint32_t v) {
  for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>(v >> (8 * k)));
}

// The bytes of a book file: the count, then one 15-byte record per node.
std::string BookBytes(int count, const std::vector<Rec>& recs) {
  std::string s;
  // The count is written as given rather than taken from recs, so a damaged file can claim 5000000
  // or -3 nodes over the same four records.
  PutInt(s, static_cast<uint32_t>(count));
  for (const Rec& r : recs) {
    s.push_back(static_cast<char>(r.i));
    s.push_back(static_cast<char>(r.j));
    uint32_t bits;
    // Copying the bit pattern lets NaN and infinity reach the file unchanged; a conversion to an
    // integer would lose them.
    std::memcpy(&bits, &r.value, 4);
    PutInt(s, bits);
    s.push_back(static_cast<char>(r.mimoAB));
    // The order of these writes is the format. Within a record i is at offset 0, j at 1, the value
    // at 2, mimoAB at 6, vedle at 7 and dolu at 11, which makes 15 bytes.
    PutInt(s, static_cast<uint32_t>(r.vedle));
    PutInt(s, static_cast<uint32_t>(r.dolu));
  }
  return s;
}
std::string BookBytes(const std::vector<Rec>& recs) {
  return BookBytes(static_cast<int>(recs.size()), recs);
}

// The tree of a file's bytes, cursor on the root, symmetry 0.
void LoadBytes(const std::string& bytes) {
  ScratchDir dir;
  dir.Write("KavBook.dat", bytes);
  // The damaged files of the later tests pass through here too, so a result of 1 means that the
  // file was read, not that its content was whole. A failed ASSERT returns from this helper but
  // does not stop the test that called it.
  ASSERT_EQ(T().LoadFrom(dir.File("KavBook.dat").c_str()), 1);
  T().ResetToRoot();
  T().m_symmetry = 0;
  ClearRecordedNotices();
}

// Children of `node` in sibling order, at most `limit`.
std::vector<int> Children(int node, int limit = 1000) {
  std::vector<int> out;
  // The limit ends the walk when siblings form a loop, so a broken chain shows as a wrong list
  // instead of a hang.
  for (int n = T().Link(T().strom[node].dolu); n && static_cast<int>(out.size()) < limit;
       n = T().Link(T().strom[n].vedle))
    out.push_back(n);
  return out;
}

bool SameNode(const BookNode& a, const BookNode& b) {
  // The value is compared by its bits: a NaN would differ from itself under ==, and 0.0 and -0.0
  // would pass as equal.
  return a.i == b.i && a.j == b.j && std::memcmp(&a.hodnoceni, &b.hodnoceni, 4) == 0 &&
         a.mimoAB == b.mimoAB && a.vedle == b.vedle && a.dolu == b.dolu;
}

std::vector<std::pair<int, int>> Listed() {
  // This refills the list for the cursor's present node, so a caller can read m_bookMoveCount and
  // m_bookMoveValues straight after Listed().
  T().GetBookMoves();
  std::vector<std::pair<int, int>> out;
  for (int k = 0; k < T().m_bookMoveCount; ++k)
    out.emplace_back(T().m_bookMoveXY[k][0], T().m_bookMoveXY[k][1]);
  return out;
}

// A proper tree: every link is 0 or names a node in use, every node is
// reached from the root at most once, every reached move is on the board and
// every value is a number within the search's range.
::testing::AssertionResult IsSoundTree() {
  const CBookTree& t = T();
  if (t.m_pocetuzlu < 0 || t.m_pocetuzlu > kBookFull)
    return ::testing::AssertionFailure() << "count " << t.m_pocetuzlu;
  // Indexed by node number, hence one more than the count; slot 0 stays unused.
  std::vector<char> seen(t.m_pocetuzlu + 1, 0);
  std::vector<int> todo = {0};
  while (!todo.empty()) {
    const int node = todo.back();
    todo.pop_back();
    int steps = 0;
    // The root's dolu reads 1 even in an empty tree, as SavingAnEmptyTree shows, so its child is
    // taken through Link(1), which has to give 0 when no node is in use. Further down the stored
    // links are read raw, so that a bad one is reported here and not hidden by Link.
    for (int n = node == 0 ? t.Link(1) : t.strom[node].dolu; n != 0; n = t.strom[n].vedle) {
      // The range test must come before n is used as an index into seen and strom.
      if (n < 0 || n > t.m_pocetuzlu) return ::testing::AssertionFailure() << "link " << n;
      // This catches loops as well as children shared by two parents. It also bounds the walk,
      // since a node is pushed at most once.
      if (seen[n]) return ::testing::AssertionFailure() << "node " << n << " reached twice";
      seen[n] = 1;
      const BookNode& b = t.strom[n];
      if (b.i < 1 || b.i > 8 || b.j < 1 || b.j > 8)
        return ::testing::AssertionFailure() << "node " << n << " off the board";
      // NaN needs the isfinite test, because a comparison with the limit is false for it. The -99
      // of a move without a value has to pass here.
      if (!std::isfinite(b.hodnoceni) || std::fabs(b.hodnoceni) > kBookValueLimit)
        return ::testing::AssertionFailure() << "node " << n << " value " << b.hodnoceni;
      todo.push_back(n);
      if (++steps > t.m_pocetuzlu) return ::testing::AssertionFailure() << "endless chain";
      if (node == 0) break;  // the root has the single child node 1
    }
  }
  return ::testing::AssertionSuccess();
}

// Plays random legal games into the book through PlayMove, giving some moves
// a value through SetMoveValue first. Returns the games played.
std::vector<std::vector<std::pair<int, int>>> GrowBook(std::mt19937& rng, int games, int length) {
  std::vector<std::vector<std::pair<int, int>>> played;
  for (int g = 0; g < games; ++g) {
    // Going back to the root keeps the nodes, so the games pile up in one tree and share their
    // common openings.
    T().ResetToRoot();
    RefBoard b = RefBoard::Start();
    std::vector<std::pair<int, int>> line;
    for (int ply = 0; ply < length; ++ply) {
      auto moves = b.Moves();
      if (moves.empty()) {
        // A pass is not told to the book: the next move simply follows in the path. Two sides
        // without a move end the game.
        b.Pass();
        moves = b.Moves();
        if (moves.empty()) break;
      }
      // RefBoard counts squares from 0 and the book from 1, hence the + 1 in the calls below.
      // Taking the remainder of the raw generator output gives the same games with each standard
      // library, which the distribution classes do not promise.
      const auto [xm, ym] = moves[rng() % moves.size()];
      // The value runs from -5 to 5 in quarters, which a float holds exactly: a remainder of 7
      // gives (7 - 20) / 4 = -3.25. The inner cast to int is needed because the generator's result
      // is unsigned and 7 - 20 would wrap. The value is set before the move is played, while the
      // cursor is still on the parent.
      if (rng() % 3 == 0)
        T().SetMoveValue(xm + 1, ym + 1, static_cast<float>(static_cast<int>(rng() % 41) - 20) / 4);
      T().PlayMove(xm + 1, ym + 1);
      b.Play(xm, ym);
      line.emplace_back(xm + 1, ym + 1);
    }
    played.push_back(line);
  }
  return played;
}

TEST(Book, EmptyTreeGrowsFromTheFirstMove) {
  EmptyBook();
  EXPECT_EQ(T().m_pocetuzlu, 0);
  EXPECT_TRUE(Listed().empty());
  // -99 is the answer for a move without a value, whether the move is missing or stored unvalued.
  EXPECT_EQ(T().GetMoveValue(4, 6), -99.0f);
  T().PlayMove(4, 6);
  // The selected move is packed as 10 * i + j, so 4, 6 becomes 46.
  EXPECT_EQ(theEngine.m_selectedMove, 46);
  EXPECT_EQ(T().m_pocetuzlu, 1);
  EXPECT_EQ(T().strom[0].dolu, 1);
  EXPECT_EQ(T().strom[1].i, 4);
  EXPECT_EQ(T().strom[1].j, 6);
  EXPECT_EQ(T().strom[1].hodnoceni, -99.0f);
  EXPECT_EQ(T().strom[1].mimoAB, 0);
  EXPECT_EQ(T().strom[1].dolu, 0);
  EXPECT_EQ(T().strom[1].vedle, 0);
  EXPECT_EQ(T().m_currentNode, 1);
  EXPECT_EQ(T().m_pathDepth, 1);
  EXPECT_EQ(T().m_pathMoves[0][0], 4);
  EXPECT_EQ(T().m_pathMoves[0][1], 6);
}

TEST(Book, SymmetriesMapEachFirstMoveToD3AndAreInvolutions) {
  // Packed as 10 * i + j and indexed by symmetry: D3, E6, C4 and F5, the four legal first moves.
  const int first[4] = {46, 53, 35, 64};
  for (int s = 0; s < 4; ++s) {
    int i, j;
    CBookTree::MapSquare(s, first[s] / 10, first[s] % 10, &i, &j);
    EXPECT_EQ(i, 4) << s;
    EXPECT_EQ(j, 6) << s;
    RefBoard start = RefBoard::Start(), image;
    for (int x = 1; x <= 8; ++x)
      for (int y = 1; y <= 8; ++y) {
        int a, b, c, d;
        CBookTree::MapSquare(s, x, y, &a, &b);
        // An ASSERT, because a and b index the image's cells below.
        ASSERT_TRUE(a >= 1 && a <= 8 && b >= 1 && b <= 8);
        CBookTree::MapSquare(s, a, b, &c, &d);
        // One map serves both ways, from the board to the stored line and back to the board, so
        // applying it twice has to return the square.
        EXPECT_EQ(c * 10 + d, x * 10 + y) << "symmetry " << s;
        image.cell[a - 1][b - 1] = start.cell[x - 1][y - 1];
      }
    EXPECT_EQ(image, start) << "symmetry " << s << " must keep the start position";
  }
}

// A game and its three images store the same line; the book's candidate
// moves, mapped back, are legal moves of the game on the board.
TEST(Book, ImagesOfAGameShareOneStoredLine) {
  std::mt19937 rng(11);
  for (int round = 0; round < 20; ++round) {
    RefBoard b = RefBoard::Start();
    std::vector<std::pair<int, int>> line;
    while (line.size() < 30) {
      auto moves = b.Moves();
      if (moves.empty()) {
        b.Pass();
        moves = b.Moves();
        if (moves.empty()) break;
      }
      const auto [xm, ym] = moves[rng() % moves.size()];
      b.Play(xm, ym);
      line.emplace_back(xm + 1, ym + 1);
    }
    // Normalise the line to start with D3, then replay it under each symmetry.
    int s0 = 0;
    // One symmetry of the four turns the first move into D3. A line that opens with F5 gives s0 =
    // 3; its D3 form replayed under s = 2 then opens with C4.
    for (int s = 0; s < 4; ++s) {
      int i, j;
      CBookTree::MapSquare(s, line[0].first, line[0].second, &i, &j);
      if (i == 4 && j == 6) s0 = s;
    }
    EmptyBook();
    std::vector<int> nodes;
    for (int s = 0; s < 4; ++s) {
      T().ResetToRoot();
      RefBoard board = RefBoard::Start();
      std::vector<int> path;
      for (const auto& [x0, y0] : line) {
        int dx, dy, x, y;
        CBookTree::MapSquare(s0, x0, y0, &dx, &dy);  // the D3 game
        CBookTree::MapSquare(s, dx, dy, &x, &y);     // its image under s
        // Whatever the book lists here is legal on the real board.
        for (const auto& [lx, ly] : Listed()) {
          // The path holds no passes, so the book lists moves for whichever side can move. The
          // copy passes first where needed, otherwise a legal reply after a pass would count as
          // illegal.
          RefBoard probe = board;
          if (!probe.HasMove()) probe.Pass();
          EXPECT_TRUE(probe.IsLegal(lx - 1, ly - 1)) << lx << ly;
        }
        if (!board.HasMove()) board.Pass();
        ASSERT_TRUE(board.IsLegal(x - 1, y - 1));
        board.Play(x - 1, y - 1);
        T().PlayMove(x, y);
        // The first move picks the symmetry and the later moves must leave it alone.
        EXPECT_EQ(T().m_symmetry, s);
        path.push_back(T().m_currentNode);
      }
      // The first round creates the nodes; the three images have to walk the same node numbers.
      if (s == 0)
        nodes = path;
      else
        EXPECT_EQ(path, nodes) << "symmetry " << s;
    }
    // One node per move of a single line: had an image been stored apart, a 30-move line would
    // leave more than 30 nodes.
    EXPECT_EQ(T().m_pocetuzlu, static_cast<int>(line.size()));
  }
}

TEST(Book, MirrorDiagonalReplyIsStoredUnchangedUnderC4) {
  EmptyBook();
  T().PlayMove(4, 6);  // D3
  T().PlayMove(3, 6);  // C3
  T().ResetToRoot();
  T().PlayMove(3, 5);  // C4
  EXPECT_EQ(T().m_symmetry, 2);
  EXPECT_EQ(T().m_currentNode, 1);
  // Symmetry 2 takes C4 (3, 5) to D3 (4, 6), as (9 - j, 9 - i) does; that rule leaves C3 (3, 6)
  // where it is, so node 2 is found again and nothing is appended.
  T().PlayMove(3, 6);  // C3 lies on the mirror line
  EXPECT_EQ(T().m_currentNode, 2);
  EXPECT_EQ(T().m_pocetuzlu, 2);
}

TEST(Book, SymmetryCarriesIntoTheNextGame) {
  EmptyBook();
  T().PlayMove(4, 6);
  T().ResetToRoot();
  EXPECT_EQ(Listed(), (std::vector<std::pair<int, int>>{{4, 6}}));  // D3 after start-up
  T().PlayMove(6, 4);                                               // F5
  EXPECT_EQ(T().m_symmetry, 3);
  T().ResetToRoot();
  EXPECT_EQ(T().m_symmetry, 3);
  EXPECT_EQ(Listed(), (std::vector<std::pair<int, int>>{{6, 4}}));  // F5 now
  // A first move from a set-up position keeps the symmetry.
  T().PlayMove(1, 1);
  // 1, 1 is none of the four opening moves, so no symmetry would turn it into D3 and the one in
  // force stays.
  EXPECT_EQ(T().m_symmetry, 3);
}

TEST(Book, DescentsAndClimbsPairOverWholeGames) {
  std::mt19937 rng(5);
  EmptyBook();
  GrowBook(rng, 30, 40);
  for (int g = 0; g < 20; ++g) {
    T().ResetToRoot();
    RefBoard b = RefBoard::Start();
    // Entry k is the cursor's node and depth after k moves, with the root as entry 0; the climb is
    // checked against it backwards.
    std::vector<std::pair<int, int>> states = {{T().m_currentNode, T().m_pathDepth}};
    for (;;) {
      auto moves = b.Moves();
      if (moves.empty()) {
        b.Pass();
        moves = b.Moves();
        if (moves.empty()) break;
      }
      const auto [xm, ym] = moves[rng() % moves.size()];
      b.Play(xm, ym);
      T().PlayMove(xm + 1, ym + 1);
      states.emplace_back(T().m_currentNode, T().m_pathDepth);
      EXPECT_EQ(T().m_pathDepth, static_cast<int>(states.size()) - 1);
    }
    // The loop stops at k = 1, because k is unsigned and k - 1 would wrap at 0.
    for (size_t k = states.size() - 1; k > 0; --k) {
      // A third argument of -1 climbs one move; the square is then passed as zeros.
      T().Descend(0, 0, -1);
      EXPECT_EQ(T().m_currentNode, states[k - 1].first);
      EXPECT_EQ(T().m_pathDepth, states[k - 1].second);
    }
    // Climbing past the root leaves the cursor there.
    T().Descend(0, 0, -1);
    EXPECT_EQ(T().m_currentNode, 0);
    EXPECT_EQ(T().m_pathDepth, 0);
  }
  EXPECT_TRUE(IsSoundTree());
}

// Build a tree, save it, load the file back: the same nodes and listings.
TEST(Book, SaveAndLoadRoundTrip) {
  std::mt19937 rng(3);
  EmptyBook();
  const auto games = GrowBook(rng, 60, 24);
  const int count = T().m_pocetuzlu;
  // Guards the test itself: a tree of a few nodes would make the comparison below say little.
  ASSERT_GT(count, 200);
  const std::vector<BookNode> before(T().strom, T().strom + count + 1);
  auto listings = [&] {
    std::vector<std::vector<std::pair<int, int>>> all;
    std::vector<float> values;
    for (const auto& line : games) {
      T().ResetToRoot();
      for (const auto& [x, y] : line) {
        // The list and the value are read before the move is played, because both belong to the
        // position in front of it.
        all.push_back(Listed());
        for (int k = 0; k < T().m_bookMoveCount; ++k) values.push_back(T().m_bookMoveValues[k]);
        values.push_back(T().GetMoveValue(x, y));
        T().PlayMove(x, y);
      }
    }
    return std::make_pair(all, values);
  };
  const auto listedBefore = listings();
  ASSERT_EQ(T().m_pocetuzlu, count);  // replaying the games adds nothing

  ScratchDir dir;
  // Save writes to fixed names in the current directory, so the test moves into its own folder
  // first.
  ChdirGuard cd(dir.path());
  T().Save();
  const std::string bytes = dir.Read("data.txt");
  ASSERT_EQ(bytes.size(), 4u + 15u * count);
  // Wiping the nodes ensures that what is compared below came out of the file and was not left
  // over in memory.
  std::memset(T().strom, 0, sizeof T().strom);
  ASSERT_EQ(T().LoadFrom("data.txt"), 1);
  ASSERT_EQ(T().m_pocetuzlu, count);
  // Starts at 1 because the root has no record in the file; its link is checked on its own below.
  for (int n = 1; n <= count; ++n) EXPECT_TRUE(SameNode(before[n], T().strom[n])) << n;
  EXPECT_EQ(T().strom[0].dolu, 1);
  EXPECT_EQ(listings(), listedBefore);
}

TEST(Book, FileLayoutIsLittleEndianFifteenByteRecords) {
  const std::vector<Rec> recs = {
      {4, 6, 1.5f, 0, 0, 2}, {3, 6, -99.0f, 1, 3, 0}, {5, 6, 2.0f, 0, 0, 0}};
  const std::string bytes = BookBytes(recs);
  LoadBytes(bytes);
  ASSERT_EQ(T().m_pocetuzlu, 3);
  EXPECT_EQ(T().strom[1].hodnoceni, 1.5f);
  EXPECT_EQ(T().strom[1].dolu, 2);
  EXPECT_EQ(T().strom[2].mimoAB, 1);
  EXPECT_EQ(T().strom[2].vedle, 3);
  ScratchDir dir;
  ChdirGuard cd(dir.path());
  T().Save();
  EXPECT_EQ(dir.Read("data.txt"), bytes);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
  EXPECT_EQ(p[0], 3);
  EXPECT_EQ(p[4 + 0], 4);
  EXPECT_EQ(p[4 + 1], 6);
  EXPECT_EQ(p[4 + 5], 0x3f);  // 1.5f is 0x3fc00000, high byte last
  EXPECT_EQ(p[4 + 11], 2);    // dolu after vedle
}

TEST(Book, SavingAnEmptyTree) {
  EmptyBook();
  ScratchDir dir;
  ChdirGuard cd(dir.path());
  // Saving writes the text listing along with the binary file, and both are checked.
  T().Save();
  EXPECT_EQ(dir.Read("data.txt"), std::string(4, '\0'));
  EXPECT_EQ(dir.Read("NactiStrom.txt"),
            "m_pocetuzlu=0;\r\nstrom[0].i=0;\r\nstrom[0].j=0;\r\nstrom[0].hodnoceni=0.000000;\r\n"
            "strom[0].mimoAB=0;\r\nstrom[0].dolu=1;\r\nstrom[0].vedle=0;\r\n");
}

TEST(Book, TextListingPutsDoluBeforeVedle) {
  LoadBytes(BookBytes({{4, 6, 1.25f, 1, 0, 2}, {3, 6, -99.0f, 0, 0, 0}}));
  ScratchDir dir;
  ChdirGuard cd(dir.path());
  T().DumpText();
  const std::string text = dir.Read("NactiStrom.txt");
  EXPECT_NE(text.find("strom[1].i=4;\r\nstrom[1].j=6;\r\nstrom[1].hodnoceni=1.250000;\r\n"
                      "strom[1].mimoAB=1;\r\nstrom[1].dolu=2;\r\nstrom[1].vedle=0;\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("strom[2].hodnoceni=-99.000000;\r\n"), std::string::npos);
  // The count line is 14 characters plus the carriage return and line feed.
  EXPECT_EQ(text.substr(0, 16), "m_pocetuzlu=2;\r\n");
}

// Node 1 (D3) with the given children; the cursor on node 1.
struct Kid {
  int x, y;
  float value;
  int mimoAB;
};
void LoadChildren(const std::vector<Kid>& kids) {
  std::vector<Rec> recs = {{4, 6, -99.0f, 0, 0, kids.empty() ? 0 : 2}};
  for (size_t k = 0; k < kids.size(); ++k) {
    // Node 1 is D3, so child k becomes node k + 2. Three children are nodes 2, 3 and 4 with vedle
    // 3, 4 and 0.
    const int n = static_cast<int>(k) + 2;
    const int next = k + 1 < kids.size() ? n + 1 : 0;
    recs.push_back({kids[k].x, kids[k].y, kids[k].value, kids[k].mimoAB, next, 0});
  }
  LoadBytes(BookBytes(recs));
  // Opening with D3 selects symmetry 0, so the stored squares and the board's squares agree in the
  // tests that follow.
  T().PlayMove(4, 6);
  ASSERT_EQ(T().m_currentNode, 1);
}

// Children at distinct squares, in square order, with the given values.
std::vector<Kid> Valued(const std::vector<std::pair<float, int>>& values) {
  std::vector<Kid> kids;
  // Child 9 lands on 2, 2. The squares are distinct for the first 64 children and repeat from
  // child 64 on, which matters for the lists of 80 and more.
  for (size_t k = 0; k < values.size(); ++k)
    kids.push_back({1 + static_cast<int>(k % 8), 1 + static_cast<int>(k / 8 % 8), values[k].first,
                    values[k].second});
  return kids;
}

struct ListCase {
  const char* name;
  std::vector<std::pair<float, int>> children;  // value, mimoAB
  std::vector<int> listed;                      // indices of the listed children
};

TEST(Book, CandidateListWithinTwoPointOneOfTheBest) {
  // The best value is taken over the children whose mimoAB is not 1, and a child is listed if it
  // is no more than 2.1 below it. With 2.5 as the best the threshold is 0.4, so 0.5 is listed and
  // 0.25 is not. A child with mimoAB 1 can still be listed: 5.0 does not raise the best of 1.0 but
  // lies above the threshold of -1.1.
  const ListCase cases[] = {
      {"plain", {{2.0f, 0}, {0.5f, 0}, {-0.5f, 0}, {-99.0f, 0}}, {0, 1}},
      {"mimoAB best left out", {{5.0f, 1}, {1.0f, 0}, {-1.0f, 0}}, {0, 1, 2}},
      {"all unvalued", {{-99.0f, 0}, {-99.0f, 0}, {-99.0f, 0}}, {0, 1, 2}},
      {"below the threshold", {{2.5f, 0}, {0.5f, 0}, {0.25f, 0}}, {0, 1}},
      // 2.0 - 2.1 in double lies just below -0.1f; in float it would lie above.
      {"threshold in double precision", {{2.0f, 0}, {-0.1f, 0}}, {0}},
      {"mimoAB other than 1 counts", {{3.0f, 2}, {0.5f, 0}}, {0}},
      {"unvalued with a counted value", {{-97.0f, 0}, {-99.0f, 0}}, {0, 1}},
      {"no children", {}, {}},
  };
  for (const ListCase& c : cases) {
    LoadChildren(Valued(c.children));
    T().GetBookMoves();
    // An ASSERT, so that the loop below does not read list entries that were not filled.
    ASSERT_EQ(T().m_bookMoveCount, static_cast<int>(c.listed.size())) << c.name;
    for (size_t k = 0; k < c.listed.size(); ++k) {
      const int idx = c.listed[k];
      EXPECT_EQ(T().m_bookMoveXY[k][0], 1 + idx % 8) << c.name;
      EXPECT_EQ(T().m_bookMoveXY[k][1], 1 + idx / 8 % 8) << c.name;
      EXPECT_EQ(T().m_bookMoveValues[k], c.children[idx].first) << c.name;
    }
  }
}

TEST(Book, CandidateListMapsMovesBack) {
  // Stored C3 and E3 under F5's symmetry are C3 -> F6 and E3 -> F4.
  LoadChildren({{3, 6, 1.0f, 0}, {5, 6, 1.5f, 0}});
  T().ResetToRoot();
  // The tree is the same as before, but reaching node 1 by F5 selects symmetry 3, which swaps i
  // and j.
  T().PlayMove(6, 4);
  EXPECT_EQ(Listed(), (std::vector<std::pair<int, int>>{{6, 3}, {6, 5}}));
  EXPECT_EQ(T().GetMoveValue(6, 5), 1.5f);
  // E3 on this board is looked up as 6, 5, which is not stored.
  EXPECT_EQ(T().GetMoveValue(5, 6), -99.0f);
}

TEST(Book, CandidateListStopsAtItsRoom) {
  // Only a damaged file gives this many candidates.
  LoadChildren(Valued(std::vector<std::pair<float, int>>(80, {-99.0f, 0})));
  T().GetBookMoves();
  // The 80 unvalued children all qualify; the list keeps the first ones in sibling order and drops
  // the rest.
  EXPECT_EQ(T().m_bookMoveCount, kBookListRoom);
  for (int k = 0; k < kBookListRoom; ++k) EXPECT_EQ(T().m_bookMoveXY[k][0], 1 + k % 8);
}

TEST(Book, ANodeWithMoreThanAHundredChildrenListsNothing) {
  LoadChildren(Valued(std::vector<std::pair<float, int>>(100, {1.0f, 0})));
  EXPECT_EQ(Listed().size(), size_t{kBookListRoom});
  // One child past the limit empties the whole list; it is not cut to the first hundred.
  LoadChildren(Valued(std::vector<std::pair<float, int>>(101, {1.0f, 0})));
  EXPECT_TRUE(Listed().empty());
}

TEST(Book, MoveValueLooksAtTheFirst101Children) {
  // A hundred children on 1, 1 push the two squares of interest to places 101 and 102 of the
  // chain.
  std::vector<Kid> kids(100, {1, 1, -99.0f, 0});
  kids.push_back({2, 2, 3.0f, 0});  // the 101st child
  kids.push_back({3, 3, 4.0f, 0});  // the 102nd
  LoadChildren(kids);
  EXPECT_EQ(T().GetMoveValue(2, 2), 3.0f);
  EXPECT_EQ(T().GetMoveValue(3, 3), -99.0f);
  LoadChildren(Valued({{-99.0f, 0}, {2.5f, 0}}));
  EXPECT_EQ(T().GetMoveValue(2, 1), 2.5f);
  EXPECT_EQ(T().GetMoveValue(1, 1), -99.0f);
  EXPECT_EQ(T().GetMoveValue(8, 8), -99.0f);
  EmptyBook();
  EXPECT_EQ(T().GetMoveValue(4, 6), -99.0f);
}

// A hundred children that differ from the move still take one more; a
// hundred and one give the error notice and put the cursor on the root.
TEST(Book, TheHundredAndFirstSiblingShowsTheNotice) {
  std::vector<Rec> recs = {{4, 6, -99.0f, 0, 0, 2}};
  // These are nodes 2 to 102, child k being node k + 2 with vedle k + 3. The last would point to
  // 103, which does not exist, hence the 0 set after the loop.
  for (int k = 0; k < 101; ++k) recs.push_back({1, 1, -99.0f, 0, k + 3, 0});
  recs.back().vedle = 0;
  // 100 children: the move is appended as the 101st.
  std::vector<Rec> hundred(recs.begin(), recs.end() - 1);
  hundred.back().vedle = 0;
  LoadBytes(BookBytes(hundred));
  T().PlayMove(4, 6);
  T().PlayMove(3, 6);
  EXPECT_EQ(T().m_pocetuzlu, 102);
  EXPECT_EQ(T().m_currentNode, 102);
  EXPECT_EQ(T().strom[101].vedle, 102);
  EXPECT_TRUE(RecordedNotices().empty());

  LoadBytes(BookBytes(recs));
  T().PlayMove(4, 6);
  T().PlayMove(3, 6);
  ASSERT_EQ(RecordedNotices().size(), 1u);
  EXPECT_EQ(RecordedNotices()[0].text, "Chyba ve stromu");
  EXPECT_EQ(RecordedNotices()[0].caption, "Strom");
  EXPECT_EQ(T().m_currentNode, 0);
  // The failed move still counts in the depth, so the one climb below leads back to node 1 and
  // stays in step with the game.
  EXPECT_EQ(T().m_pathDepth, 2);
  EXPECT_EQ(T().m_pocetuzlu, 102);  // nothing appended
  T().Descend(0, 0, -1);
  EXPECT_EQ(T().m_currentNode, 1);
  EXPECT_EQ(T().m_pathDepth, 1);
  // The value cannot be set there either, and the cursor stays.
  T().SetMoveValue(3, 6, 7.0f);
  EXPECT_EQ(T().m_currentNode, 1);
  EXPECT_EQ(T().m_pathDepth, 1);
  EXPECT_EQ(RecordedNotices().size(), 2u);
}

TEST(Book, SetMoveValueKeepsTheCursor) {
  LoadBytes(BookBytes({{4, 6, -99.0f, 0, 0, 2}, {3, 6, 1.0f, 1, 0, 0}}));
  T().PlayMove(4, 6);
  T().SetMoveValue(3, 6, 2.5f);  // existing: value set, mimoAB cleared
  EXPECT_EQ(T().strom[2].hodnoceni, 2.5f);
  EXPECT_EQ(T().strom[2].mimoAB, 0);
  EXPECT_EQ(T().m_currentNode, 1);
  EXPECT_EQ(T().m_pathDepth, 1);
  T().SetMoveValue(5, 6, -1.5f);  // missing: appended with the value
  EXPECT_EQ(T().m_pocetuzlu, 3);
  EXPECT_EQ(T().strom[3].i, 5);
  EXPECT_EQ(T().strom[3].hodnoceni, -1.5f);
  // A new child goes to the end of the sibling chain, so existing siblings keep their order and
  // their numbers.
  EXPECT_EQ(T().strom[2].vedle, 3);
  EXPECT_EQ(T().m_currentNode, 1);
  EXPECT_EQ(T().m_pathDepth, 1);
  EXPECT_EQ(T().GetMoveValue(5, 6), -1.5f);
}

TEST(Book, SaveMoveToBookTakesEitherLetterCase) {
  for (const char* text : {"d3", "D3"}) {
    LoadBytes(BookBytes({{4, 6, -99.0f, 0, 0, 0}}));
    // The cursor is on the root, so the text names a child of the root, here node 1.
    theEngine.SaveMoveToBook(text, 4.5f);
    EXPECT_EQ(T().strom[1].hodnoceni, 4.5f) << text;
    EXPECT_EQ(T().m_pocetuzlu, 1);
    EXPECT_EQ(T().m_currentNode, 0);
  }
  // Texts that name no square add nothing.
  for (const char* text : {"", "D", "Z3", "D9", "i1", "D0"}) {
    theEngine.SaveMoveToBook(text, 1.0f);
    EXPECT_EQ(T().m_pocetuzlu, 1) << text;
  }
}

// A loaded file of 99,999 nodes is full: the cursor never moves, nothing is
// appended, and a new game turns the book off.
TEST(Book, FullTreeChangesNothing) {
  std::vector<Rec> recs(kBookFull);
  recs[0] = {4, 6, -99.0f, 0, 0, 2};
  // Record n - 1 holds node n. Apart from the short chain set below, these nodes are linked from
  // nowhere; they are there to fill the count.
  for (int n = 2; n <= kBookFull; ++n) recs[n - 1] = {1 + n % 8, 1 + n / 8 % 8, 0.5f, 0, 0, 0};
  recs[1].dolu = 3;  // a chain D3 -> 2 -> 3
  LoadBytes(BookBytes(recs));
  ASSERT_EQ(T().m_pocetuzlu, kBookFull);
  // Copies the array to its full capacity, so that a write past the last counted node would show
  // as well.
  const std::vector<BookNode> before(T().strom, T().strom + kBookCapacity);
  auto unchanged = [&] {
    for (int n = 0; n < kBookCapacity; ++n)
      if (!SameNode(before[n], T().strom[n])) return false;
    return true;
  };
  T().PlayMove(4, 6);
  T().Descend(3, 6, 1);
  T().SetMoveValue(4, 6, 9.0f);
  T().Descend(0, 0, -1);
  EXPECT_EQ(T().m_currentNode, 0);
  EXPECT_EQ(T().m_pathDepth, 0);
  EXPECT_EQ(T().m_pocetuzlu, kBookFull);
  EXPECT_TRUE(unchanged());
  EXPECT_FALSE(Listed().empty());  // the list still works at the cursor
  theEngine.NewGame();
  EXPECT_EQ(g_bookOff, 1);
}

TEST(Book, TheLastFreeNodeFillsTheTree) {
  EmptyBook();
  T().PlayMove(4, 6);
  // Raising the count by hand leaves one free node without building the rest of the tree.
  T().m_pocetuzlu = kBookFull - 1;  // nodes 2.. hang nowhere
  T().ResetToRoot();
  theEngine.NewGame();
  // With one node still free the tree is not yet full, so a new game keeps the book on.
  EXPECT_EQ(g_bookOff, 0);
  T().PlayMove(4, 6);
  EXPECT_EQ(T().m_currentNode, 1);
  T().SetMoveValue(3, 6, 1.0f);  // appended as 99,999; the cursor comes back
  EXPECT_EQ(T().m_pocetuzlu, kBookFull);
  EXPECT_EQ(T().strom[kBookFull].hodnoceni, 1.0f);
  EXPECT_EQ(T().m_currentNode, 1);
  EXPECT_EQ(T().m_pathDepth, 1);
  T().PlayMove(3, 6);  // frozen now
  EXPECT_EQ(T().m_currentNode, 1);
  T().Descend(0, 0, -1);
  // In a full tree a climb is ignored just like a move, so depth and cursor stay together.
  EXPECT_EQ(T().m_pathDepth, 1);
  theEngine.NewGame();
  EXPECT_EQ(g_bookOff, 1);
}

struct DamageCase {
  const char* name;
  std::string bytes;
  int count;                  // nodes kept
  std::vector<int> rootKids;  // children of node 1 after loading, in order
};

// drop must not exceed the length, since the unsigned subtraction would wrap and nothing would be
// cut.
std::string Truncated(std::string s, size_t drop) { return s.substr(0, s.size() - drop); }

TEST(Book, AFolderLoadsLikeAMissingFile) {
  LoadBytes(BookBytes({{4, 6, -99.0f, 0, 0, 0}}));
  ASSERT_EQ(T().m_pocetuzlu, 1);
  ScratchDir dir;
  ASSERT_EQ(mkdir(dir.File("KavBook.dat").c_str(), 0755), 0);
  EXPECT_EQ(T().LoadFrom(dir.File("KavBook.dat").c_str()), 0);
  // A failed load empties the tree; the node loaded before does not survive.
  EXPECT_EQ(T().m_pocetuzlu, 0);
  EmptyBook();
}

TEST(Book, DamagedFilesAreCutToASoundTree) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Node 1 is D3 with the children 2 and 3, and node 4 is the child of node 2.
  const std::vector<Rec> good = {
      {4, 6, -99.0f, 0, 0, 2}, {3, 6, 1.0f, 0, 3, 4}, {5, 6, 2.0f, 0, 0, 0}, {3, 5, 0.0f, 0, 0, 0}};
  // Changes one node, numbered from 1, in a copy of the sound records, so the cases do not affect
  // each other.
  auto with = [&](int node, auto change) {
    std::vector<Rec> r = good;
    change(r[node - 1]);
    return BookBytes(r);
  };
  // Bad links and bad squares are unhooked while the count stays at 4; the count shrinks where
  // records are missing or the first node is unusable. Dropping 7 of the 64 bytes leaves 57, the
  // count plus three whole records and 8 bytes of the fourth, so 3 nodes remain and node 2's link
  // to node 4 has to go.
  const DamageCase cases[] = {
      {"sound", BookBytes(good), 4, {2, 3}},
      {"count above capacity", BookBytes(5000000, good), 4, {2, 3}},
      {"negative count", BookBytes(-3, good), 0, {}},
      {"count short of the records", BookBytes(2, good), 2, {2}},
      {"ends inside a record", Truncated(BookBytes(good), 7), 3, {2, 3}},
      {"ends inside the count", "\x04\x00", 0, {}},
      {"empty file", "", 0, {}},
      {"link beyond the count", with(3, [](Rec& r) { r.vedle = 9; }), 4, {2, 3}},
      {"negative link", with(2, [](Rec& r) { r.vedle = -1; }), 4, {2}},
      {"sibling loop", with(3, [](Rec& r) { r.vedle = 2; }), 4, {2, 3}},
      {"self loop", with(3, [](Rec& r) { r.vedle = 3; }), 4, {2, 3}},
      {"child loop to the first node", with(4, [](Rec& r) { r.dolu = 1; }), 4, {2, 3}},
      {"child is its own parent", with(2, [](Rec& r) { r.dolu = 2; }), 4, {2, 3}},
      {"shared child", with(3, [](Rec& r) { r.dolu = 4; }), 4, {2, 3}},
      {"move off the board", with(2, [](Rec& r) { r.i = 9; }), 4, {3}},
      {"move at zero", with(3, [](Rec& r) { r.j = 0; }), 4, {2}},
      {"first node off the board", with(1, [](Rec& r) { r.i = 200; }), 0, {}},
  };
  for (const DamageCase& c : cases) {
    LoadBytes(c.bytes);
    EXPECT_EQ(T().m_pocetuzlu, c.count) << c.name;
    EXPECT_TRUE(IsSoundTree()) << c.name;
    // With a count of 0, node 1 is not part of the tree, so its links are not followed.
    std::vector<int> kids = c.count ? Children(1) : std::vector<int>{};
    EXPECT_EQ(kids, c.rootKids) << c.name;
    T().GetBookMoves();
    EXPECT_LE(T().m_bookMoveCount, kBookListRoom);
  }

  // Pairs of the stored value and the value after loading. What is not a number within range turns
  // into -99, the mark for no value: 9999 is kept on either side of zero, while 10000 and 1e30 are
  // not.
  const std::pair<float, float> values[] = {
      {nan, -99.0f},      {inf, -99.0f},        {-inf, -99.0f},     {1e30f, -99.0f},
      {9999.0f, 9999.0f}, {-9999.0f, -9999.0f}, {10000.0f, -99.0f}, {-0.5f, -0.5f}};
  for (const auto& [stored, read] : values) {
    LoadBytes(with(3, [&](Rec& r) { r.value = stored; }));
    EXPECT_EQ(T().strom[3].hodnoceni, read) << stored;
  }
}

// Damaged files kept from earlier faults: each loads into a sound tree that a
// game can then walk and extend.
TEST(Book, RegressionFilesLoadSoundly) {
  const std::filesystem::path dir = std::filesystem::path(KAVLIND_TEST_DATA_DIR) / "book";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    ++files;
    const std::string path = entry.path().string();
    ASSERT_EQ(T().LoadFrom(path.c_str()), 1) << path;
    T().strom[1].vedle = 0;
    T().ResetToRoot();
    EXPECT_TRUE(IsSoundTree()) << path;
    // Seeded anew for each file, so the game does not depend on the order in which the folder is
    // listed.
    std::mt19937 rng(1);
    RefBoard b = RefBoard::Start();
    // 60 moves fill the board from its four starting discs, so the game can run to its end.
    for (int ply = 0; ply < 60; ++ply) {
      auto moves = b.Moves();
      if (moves.empty()) {
        b.Pass();
        moves = b.Moves();
        if (moves.empty()) break;
      }
      T().GetBookMoves();
      EXPECT_LE(T().m_bookMoveCount, kBookListRoom);
      const auto [xm, ym] = moves[rng() % moves.size()];
      T().GetMoveValue(xm + 1, ym + 1);
      b.Play(xm, ym);
      T().PlayMove(xm + 1, ym + 1);
    }
    // The second check covers the nodes that the game has just added to the repaired tree.
    EXPECT_TRUE(IsSoundTree()) << path;
  }
  // Without this an empty folder would let the test pass with nothing checked.
  EXPECT_GT(files, 0);
}

}  // namespace
