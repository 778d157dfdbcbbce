// The board as painted from the engine's view snapshot, checked at the
// pixels that matter, and the rectangles repainted for a square and for the
// hint dots.
#include <QCoreApplication>
#include <cstring>

#include "app/kavlindview.h"
#include "app/mainframe.h"
#include "app/platform/eventpump.h"
#include "app/windowstate.h"
#include "engine/logika.h"
#include "tests/app/appfixture.h"
#include "tests/support/refboard.h"

namespace {

constexpr unsigned kGreen = 0x008000, kBoard = 0xAC9040, kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr QRgb kMarker = 0xFF123456;

int Ox(int x) { return 21 + 48 * (x - 1); }
int Oy(int y) { return 18 + 48 * (8 - y); }

class BoardTest : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    ClearSnapshot();
  }
  void TearDown() override {
    g_hideHints = 0;
    g_noRedraw = 0;
    AppTest::TearDown();
  }
  static void ClearSnapshot() {
    std::memset(theEngine.m_boardGrid, 0, sizeof theEngine.m_boardGrid);
    std::memset(theEngine.m_legalGrid, 0, sizeof theEngine.m_legalGrid);
    theEngine.m_cursor[0] = theEngine.m_cursor[1] = 0;
    theEngine.m_prevCursor[0] = theEngine.m_prevCursor[1] = 0;
  }
  // The standard start: Black on D5 and E4, White on D4 and E5; Black's
  // four moves as hints.
  static void StartSnapshot() {
    ClearSnapshot();
    theEngine.m_boardGrid[3][3] = theEngine.m_boardGrid[4][4] = 1;
    theEngine.m_boardGrid[3][4] = theEngine.m_boardGrid[4][3] = 2;
    for (int code : {46, 53, 64, 35}) theEngine.m_legalGrid[code / 10 - 1][code % 10 - 1] = 1;
    theEngine.m_cursor[0] = theEngine.m_cursor[1] = 4;
  }
  QImage Render() {
    QImage image(606, 418, QImage::Format_RGB32);
    image.fill(kMarker);
    View()->RenderDrawing(image);
    return image;
  }
  // The pixels of one square's tile.
  static QImage Square(const QImage& image, int x, int y) {
    return image.copy(Ox(x), Oy(y), 48, 48);
  }
};

TEST_F(BoardTest, BackgroundTilesGridAndBevel) {
  const QImage img = Render();
  // The background rectangle with its black outline; nothing left of x 1 or
  // right of x 424 is painted.
  EXPECT_EQ(img.pixel(0, 200), kMarker);
  EXPECT_EQ(Rgb(img, 1, 200), kBlack);
  EXPECT_EQ(Rgb(img, 200, 1), kBlack);
  EXPECT_EQ(Rgb(img, 10, 200), kBoard);
  EXPECT_EQ(Rgb(img, 415, 200), kBoard);
  EXPECT_EQ(Rgb(img, 424, 200), kBlack);
  EXPECT_EQ(img.pixel(425, 200), kMarker);
  EXPECT_EQ(Rgb(img, 200, 417), kBoard);  // the rectangle runs on below the form
  // Tiles.
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      EXPECT_EQ(Rgb(img, Ox(x) + 10, Oy(y) + 10), kGreen) << x << y;
      // The last column and row of the right and bottom tiles carry the bevel.
      EXPECT_EQ(Rgb(img, Ox(x) + 46, Oy(y) + 46), kGreen) << x << y;
    }
  // Grid lines along each tile's left and top edge (inside the bevel).
  for (int a = 2; a <= 8; ++a) EXPECT_EQ(Rgb(img, Ox(a), 200), kBlack) << a;
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(Rgb(img, 200, Oy(k)), kBlack) << k;
  EXPECT_EQ(Rgb(img, Ox(1), 200), kBlack);
  // Bevel: light top and left, dark bottom and right, two pixels each.
  EXPECT_EQ(Rgb(img, 200, 18), kWhite);
  EXPECT_EQ(Rgb(img, 200, 19), kWhite);
  EXPECT_EQ(Rgb(img, 200, 17), kBoard);
  EXPECT_EQ(Rgb(img, 19, 200), kWhite);
  EXPECT_EQ(Rgb(img, 20, 200), kWhite);
  EXPECT_EQ(Rgb(img, 18, 200), kBoard);
  EXPECT_EQ(Rgb(img, 200, 401), kBlack);
  EXPECT_EQ(Rgb(img, 200, 402), kBlack);
  EXPECT_EQ(Rgb(img, 200, 403), kBoard);
  EXPECT_EQ(Rgb(img, 404, 200), kBlack);
  EXPECT_EQ(Rgb(img, 405, 200), kBlack);
  EXPECT_EQ(Rgb(img, 406, 200), kBoard);
}

TEST_F(BoardTest, DiscsSitCentredOnTheirSquares) {
  StartSnapshot();
  const QImage img = Render();
  // Engine square (4, 4) is D5: Black; (4, 5) is D4: White.
  EXPECT_LT(qGray(img.pixel(Ox(4) + 24, Oy(4) + 24)), 80);
  EXPECT_LT(qGray(img.pixel(Ox(5) + 24, Oy(5) + 24)), 80);
  EXPECT_GT(qGray(img.pixel(Ox(4) + 24, Oy(5) + 24)), 200);
  EXPECT_GT(qGray(img.pixel(Ox(5) + 24, Oy(4) + 24)), 200);
  // A disc is round and about 39 pixels across: its bitmap's corners stay
  // tile green, its edges at the middle rows are disc.
  const QImage sq = Square(img, 5, 4);
  EXPECT_EQ(Rgb(sq, 4, 4), kGreen);
  EXPECT_EQ(Rgb(sq, 43, 43), kGreen);
  EXPECT_GT(qGray(sq.pixel(6, 24)), 200);
  EXPECT_GT(qGray(sq.pixel(42, 24)), 200);
  EXPECT_EQ(Rgb(sq, 2, 24), kGreen);
  EXPECT_EQ(Rgb(sq, 45, 24), kGreen);
  // Both colours' squares match the discs' bitmaps exactly.
  EXPECT_EQ(Square(img, 4, 4).copy(3, 3, 42, 42), View()->m_blackDisc);
  EXPECT_EQ(Square(img, 4, 5).copy(3, 3, 42, 42), View()->m_whiteDisc);
}

TEST_F(BoardTest, HintDotsFillTheirEightPixelBox) {
  StartSnapshot();
  const QImage img = Render();
  for (int code : {46, 53, 64, 35}) {
    const int ox = Ox(code / 10), oy = Oy(code % 10);
    EXPECT_EQ(Rgb(img, ox + 24, oy + 24), kWhite) << code;
    EXPECT_EQ(Rgb(img, ox + 20, oy + 24), kBlack) << code;
    EXPECT_EQ(Rgb(img, ox + 27, oy + 23), kBlack) << code;
    EXPECT_EQ(Rgb(img, ox + 24, oy + 20), kBlack) << code;
    EXPECT_EQ(Rgb(img, ox + 23, oy + 27), kBlack) << code;
    // Nothing outside the box from (ox + 20, oy + 20) to (ox + 28, oy + 28).
    for (int y = 3; y < 45; ++y)
      for (int x = 3; x < 45; ++x)
        if (x < 20 || x > 27 || y < 20 || y > 27) {
          ASSERT_EQ(Rgb(img, ox + x, oy + y), kGreen) << code << " " << x << "," << y;
        }
  }
  // A square without a hint has no dot.
  EXPECT_EQ(Rgb(img, Ox(1) + 24, Oy(1) + 24), kGreen);
}

TEST_F(BoardTest, OccupiedSquaresAndHiddenHintsGetNoDot) {
  StartSnapshot();
  const QImage plain = Render();
  // A legal flag under a disc changes nothing.
  theEngine.m_legalGrid[3][3] = 1;
  EXPECT_EQ(Render(), plain);
  // While hints are hidden the board looks as if there were none.
  g_hideHints = 1;
  const QImage hidden = Render();
  g_hideHints = 0;
  std::memset(theEngine.m_legalGrid, 0, sizeof theEngine.m_legalGrid);
  EXPECT_EQ(hidden, Render());
  EXPECT_NE(hidden, plain);
}

TEST_F(BoardTest, CursorFrameMovesAndTheOldSquareIsClean) {
  ClearSnapshot();
  const QImage none = Render();
  theEngine.m_cursor[0] = 6;
  theEngine.m_cursor[1] = 2;
  theEngine.m_prevCursor[0] = 3;
  theEngine.m_prevCursor[1] = 7;
  const QImage img = Render();
  const QImage sq = Square(img, 6, 2);
  // A one-pixel black frame at 2 and 46 inside the square, ground inside.
  for (int i = 2; i <= 46; ++i) {
    EXPECT_EQ(Rgb(sq, i, 2), kBlack) << i;
    EXPECT_EQ(Rgb(sq, i, 46), kBlack) << i;
    EXPECT_EQ(Rgb(sq, 2, i), kBlack) << i;
    EXPECT_EQ(Rgb(sq, 46, i), kBlack) << i;
  }
  for (int i = 3; i <= 45; ++i) {
    EXPECT_EQ(Rgb(sq, i, 3), kGreen);
    EXPECT_EQ(Rgb(sq, 45, i), kGreen);
    EXPECT_EQ(Rgb(sq, i, 47), kGreen);
    EXPECT_EQ(Rgb(sq, 47, i), kGreen);
  }
  // Everything else is as without a cursor, the old square included.
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (x != 6 || y != 2) {
        EXPECT_EQ(Square(img, x, y), Square(none, x, y)) << x << y;
      }
}

TEST_F(BoardTest, CoordinatesLabelColumnsAndRows) {
  ClearSnapshot();
  const QImage img = Render();
  // Each label's dark pixels match that character drawn alone on the board
  // colour at the same place (below the background's outline on row 1).
  auto glyphMask = [](const QImage& source, int x, int y) {
    std::vector<bool> mask;
    for (int dy = y == 0 ? 2 : 0; dy < 16; ++dy)
      for (int dx = 0; dx < 12; ++dx) mask.push_back(qGray(source.pixel(x + dx, y + dy)) < 60);
    return mask;
  };
  auto alone = [](char ch, int x, int y) {
    QImage image(606, 418, QImage::Format_RGB32);
    image.fill(0xFFAC9040);
    QPainter p(&image);
    platform::PaintSurface s(p, platform::SurfaceFont());
    s.SetTransparentText(true);
    const char text[2] = {ch, 0};
    s.TextOut(x, y, text);
    return image;
  };
  for (int i = 0; i < 8; ++i) {
    const int lx = 39 + 48 * i, dy = 34 + 48 * i;
    const auto letter = glyphMask(img, lx, 0);
    EXPECT_EQ(letter, glyphMask(alone('A' + i, lx, 0), lx, 0)) << i;
    EXPECT_NE(letter, glyphMask(alone('A' + (i + 1) % 8, lx, 0), lx, 0)) << i;
    EXPECT_GT(std::count(letter.begin(), letter.end(), true), 4) << i;
    // The digit 1 stands beside the top row.
    const auto digit = glyphMask(img, 8, dy);
    EXPECT_EQ(digit, glyphMask(alone('1' + i, 8, dy), 8, dy)) << i;
    EXPECT_NE(digit, glyphMask(alone('1' + (i + 1) % 8, 8, dy), 8, dy)) << i;
  }
  EXPECT_GE(34 + 8, Oy(8));  // the digit 1 is level with row y = 8
  EXPECT_LT(34, Oy(8) + 48);
}

TEST_F(BoardTest, NoRedrawPaintsNothing) {
  StartSnapshot();
  g_noRedraw = 1;
  const QImage img = Render();
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) ASSERT_EQ(img.pixel(x, y), kMarker);
  // Also when the window itself repaints: only the form's ground shows.
  const QImage shown = View()->grab(QRect(0, 0, 425, 418)).toImage();
  const QRgb ground = shown.pixel(0, 0);
  for (int y = 0; y < shown.height(); y += 3)
    for (int x = 0; x < shown.width(); x += 3) ASSERT_EQ(shown.pixel(x, y), ground);
  EXPECT_NE(ground & 0xFFFFFF, kBoard);
}

TEST_F(BoardTest, TheWindowPaintsWhatTheSurfaceDraws) {
  StartSnapshot();
  const QImage drawn = Render();
  const QImage shown =
      View()->grab(QRect(0, 0, 425, 418)).toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.copy(1, 1, 424, 417), drawn.copy(1, 1, 424, 417));
}

TEST_F(BoardTest, InvalidateSquareCoversTheTileAndOnePixelAround) {
  InvalidateRecorder rec;
  View()->InvalidateSquare(View(), 1, 8);
  View()->InvalidateSquare(View(), 8, 1);
  View()->InvalidateSquare(View(), 0, 0);  // a cursor never placed: off the board
  ASSERT_EQ(rec.rects.size(), 3u);
  EXPECT_EQ(rec.rects[0], QRect(20, 17, 50, 50));
  EXPECT_EQ(rec.rects[1], QRect(Ox(8) - 1, Oy(1) - 1, 50, 50));
  // The grown tile just reaches the board's first column, which a repaint
  // draws unchanged.
  EXPECT_EQ(rec.rects[2], QRect(-28, 401, 50, 50));
}

TEST_F(BoardTest, InvalidateHintSquaresCoversStaleThenCurrentDots) {
  InvalidateRecorder rec;
  theEngine.m_staleHintCount = 3;
  theEngine.m_staleHints[0] = 35;
  theEngine.m_staleHints[1] = 46;  // still a hint: left to the second pass
  theEngine.m_staleHints[2] = 88;
  theEngine.m_hintCount = 3;
  theEngine.m_hintMoves[0] = 46;
  theEngine.m_hintMoves[1] = 53;
  theEngine.m_hintMoves[2] = 64;
  View()->InvalidateHintSquares(View());
  auto box = [](int code) { return QRect(Ox(code / 10) + 20, Oy(code % 10) + 20, 8, 8); };
  const std::vector<QRect> expected = {box(35), box(88), box(46), box(53), box(64)};
  EXPECT_EQ(rec.rects, expected);
  EXPECT_EQ(box(46), QRect(185, 134, 8, 8));
  theEngine.m_staleHintCount = 0;
  theEngine.m_hintCount = 0;
}

// What the picture of one square shows.
struct SquareLook {
  int disc;  // 0 none, 1 Black, 2 White
  bool dot;
  bool frame;
  bool operator==(const SquareLook&) const = default;
};

SquareLook Look(const QImage& img, int x, int y) {
  const int ox = Ox(x), oy = Oy(y);
  SquareLook look{};
  const int top = qGray(img.pixel(ox + 24, oy + 10));
  look.disc = Rgb(img, ox + 24, oy + 10) == kGreen ? 0 : top < 80 ? 1 : top > 200 ? 2 : -1;
  look.dot = look.disc == 0 && Rgb(img, ox + 24, oy + 24) == kWhite &&
             Rgb(img, ox + 20, oy + 24) == kBlack;
  look.frame = Rgb(img, ox + 2, oy + 24) == kBlack && Rgb(img, ox + 46, oy + 24) == kBlack;
  return look;
}

TEST_F(BoardTest, PlayedGameIsDrawnAsTheReferenceBoardSays) {
  std::mt19937 rng(11);
  theEngine.m_setupMoves = 0;
  theEngine.m_selectedMove = 0;
  theEngine.NewGame();
  RefBoard ref = RefBoard::Start();
  int lastX = 4, lastY = 4;
  for (int ply = 0; ply <= 24 && !ref.GameOver(); ++ply) {
    const QImage img = Render();
    for (int x = 1; x <= 8; ++x)
      for (int y = 1; y <= 8; ++y) {
        const SquareLook expected{ref.cell[x - 1][y - 1],
                                  ref.cell[x - 1][y - 1] == 0 && ref.IsLegal(x - 1, y - 1),
                                  x == lastX && y == lastY};
        ASSERT_EQ(Look(img, x, y), expected) << "ply " << ply << " square " << x << y;
      }
    if (ply == 6) {
      View()->InvalidateAll();
      platform::RunIdlePass();
      SaveScreenshot(Frame()->grab().toImage(), "after-moves.png");
    }
    const auto moves = ref.Moves();
    const auto [xm, ym] = moves[rng() % moves.size()];
    ref.Play(xm, ym);
    theEngine.SetSelectedMove(xm + 1, ym + 1);
    ASSERT_EQ(theEngine.PlaySelectedMove(), 1);
    if (!ref.HasMove() && !ref.GameOver()) {
      ref.Pass();
      m_naradeB = 1 - m_naradeB;
      theEngine.RefreshLegalMoves();
    }
    theEngine.UpdateViewSnapshot();
    lastX = xm + 1;
    lastY = ym + 1;
  }
}

TEST_F(BoardTest, ScreenshotOfTheStartPosition) {
  StartSnapshot();
  View()->InvalidateAll();
  platform::RunIdlePass();
  SaveScreenshot(Frame()->grab().toImage(), "board-start.png");
}

}  // namespace
