// The screen link tests' shared helpers.
#include "tests/app/kurnikfixture.h"

#include <QCheckBox>
#include <cstdio>
#include <random>

#include "app/kavlindview.h"
#include "app/kurnik.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/logika.h"

// The last three values follow from the geometry before them: step equals cell, dx is x0 - 2 *
// cell / 3 and dy is y0 - 2 * cell / 3 in integer division. For cell 53 the offset is 35, giving
// 26 - 35 = -9 and 54 - 35 = 19.
const std::vector<LinkScale>& LinkScales() {
  static const std::vector<LinkScale> scales = {
      {1, 1.25, 66, 32, 67, 66, -12, 23},
      {2, 1.0, 53, 26, 54, 53, -9, 19},
  };
  return scales;
}

// Screen rows count from the top, hence 9 - y: at scale 1.25, square (1, 8) gives (66 - 12, 66 +
// 23) = (54, 89).
QPoint SampledPixel(const LinkScale& s, int x, int y) {
  return QPoint(s.step * x + s.dx, s.step * (9 - y) + s.dy);
}

QImage ServiceBoardImage(const RefBoard& board, const LinkScale& s, QSize size, unsigned marker) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(0x2E, 0x7D, 0x32));
  auto put = [&](int px, int py, unsigned rgb) {
    if (image.valid(px, py)) image.setPixel(px, py, 0xFF000000u | rgb);
  };
  // Off by one in any channel is not a disc.
  static const unsigned kDecoys[] = {0x000001, 0x000100, 0x010000, 0xFFFFFE,
                                     0xFFFEFF, 0xFEFFFF, 0x808080};
  const int radius = s.cell / 3;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const QPoint c = SampledPixel(s, x, y);
      const int code = board.cell[x - 1][y - 1];
      if (code == 0) {
        put(c.x(), c.y(), kDecoys[(x + 8 * y) % 7]);
        continue;
      }
      const unsigned body = code == 1 ? 0x010101 : 0xFEFEFE;
      for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy)
          if (dx * dx + dy * dy <= radius * radius) put(c.x() + dx, c.y() + dy, body);
      // Must follow the loops, which also paint the centre with the nearly pure body colour.
      put(c.x(), c.y(), code == 1 ? 0x000000 : 0xFFFFFF);
    }
  put(0, 0, marker);
  put(size.width() - 1, size.height() - 1, marker);
  return image;
}

bool FakeScreen::ReadPixel(int x, int y, unsigned* rgb) {
  // Recorded before the range check, so failed reads count too; they leave *rgb untouched.
  reads.emplace_back(x, y);
  if (!picture.valid(x, y)) return false;
  *rgb = picture.pixel(x, y) & 0xFFFFFFu;
  return true;
}

void KurnikTest::SetUp() {
  GameTest::SetUp();
  FixedDepth(2, 4, 2);
  // The polls come when a test makes them.
  View()->KillTimer(1);
  // As at process start.
  std::fill(g_kurnikCapture, g_kurnikCapture + 81, 0);
  // A capture holds 1 or 2 in element 0, so the first one after this differs from the zeros and
  // the poll acts on it.
  std::fill(g_kurnikPrevCapture, g_kurnikPrevCapture + 81, 0);
  std::remove(kKurnikFile);
}

void KurnikTest::TearDown() {
  g_kurnikMode = 0;
  g_kurnikSide = 0;
  g_kurnikBusy = 0;
  g_kurnikScale = 0;
  // Removed before the base tear-down changes the current directory, since the file name is
  // relative.
  std::remove(kKurnikFile);
  GameTest::TearDown();
}

void KurnikTest::SetLinkBox(int state) {
  auto* box = qobject_cast<QCheckBox*>(View()->Controls().Control(kCtlKurnik));
  ASSERT_NE(box, nullptr);
  // Real clicks run the box's handler, but none happens if the state already matches. The bound
  // ends the loop when the state never comes.
  for (int i = 0; i < 3 && View()->Controls().Check(kCtlKurnik) != state; ++i) box->click();
  ASSERT_EQ(View()->Controls().Check(kCtlKurnik), state);
}

void KurnikTest::SetSideBox(int black) {
  auto* box = qobject_cast<QCheckBox*>(View()->Controls().Control(kCtlKurnikBlack));
  ASSERT_NE(box, nullptr);
  if (View()->Controls().Check(kCtlKurnikBlack) != black) box->click();
  ASSERT_EQ(View()->Controls().Check(kCtlKurnikBlack), black);
}

std::string KurnikTest::CaptureFile() { return ReadWholeFile(kKurnikFile); }

RefBoard KurnikTest::BusyPosition(int seed, int side) {
  std::mt19937 rng(static_cast<unsigned>(seed));
  for (;;) {
    RefBoard b = RandomGamePosition(rng, 28);
    // The side is forced after the random play, so the mobility checks below must come after it.
    // Rejected positions advance rng, so each retry draws afresh.
    b.side = side;
    if (b.HasMove() && b.Count(1) >= 6 && b.Count(2) >= 6 && b.Moves().size() >= 2) return b;
  }
}
