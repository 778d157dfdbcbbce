// The screen link on a real X server, run under a fresh virtual one
// (xvfb.sh), at the toolkit's scales 1, 2, 3 and 1.5 (the last two do not
// divide the screens), on one screen or on two of unequal size: the screen
// service's pixel reads and pointer moves in the screens' device pixels,
// every one of each screen's and none beyond them; a
// window of the test shows the service's board where the link reads it, at
// both of the link's scales; one poll reads the real screen, writes and loads
// the capture file, lets the engine move and puts the real pointer on the
// move, read back from the X server.
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLibrary>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QtMath>
#include <memory>
#include <vector>

#include "app/kavlindview.h"
#include "app/kurnik.h"
#include "app/mainframe.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "tests/app/kurnikfixture.h"

namespace {

// In device pixels: the board window at the top left of the first screen.
const QSize kBoardWindow(640, 660);

// xvfb.sh's screens in device pixels, as XVFB_SCREENS names them: each at the
// top left of the X server's root window. The toolkit knows the first.
const std::vector<QRect>& Screens() {
  static const std::vector<QRect> screens = [] {
    std::vector<QRect> list;
    const QByteArray given = qgetenv("XVFB_SCREENS");
    for (const QByteArray& size : (given.isEmpty() ? QByteArray("1280x1024") : given).split(',')) {
      const QList<QByteArray> wh = size.split('x');
      list.emplace_back(0, 0, wh.value(0).toInt(), wh.value(1).toInt());
    }
    return list;
  }();
  return screens;
}

// The root window: every screen within it.
QRect Root() {
  QRect root;
  for (const QRect& s : Screens()) root |= s;
  return root;
}

bool OnAScreen(QPoint p) {
  for (const QRect& s : Screens())
    if (s.contains(p)) return true;
  return false;
}

// The corners of every screen.
std::vector<QPoint> Corners() {
  std::vector<QPoint> corners;
  for (const QRect& s : Screens())
    for (const QPoint& p : {s.topLeft(), s.topRight(), s.bottomLeft(), s.bottomRight()})
      corners.push_back(p);
  return corners;
}

// The pixels beside the corners, and the middles of the edges, that no screen
// holds: some within the root window when the screens do not fill it.
std::vector<QPoint> BeyondTheScreens() {
  std::vector<QPoint> beyond;
  for (const QPoint& c : Corners())
    for (int dx : {-1, 0, 1})
      for (int dy : {-1, 0, 1})
        if (!OnAScreen(c + QPoint(dx, dy))) beyond.push_back(c + QPoint(dx, dy));
  const QRect root = Root();
  for (const QPoint& p :
       {QPoint(root.center().x(), -1), QPoint(-1, root.center().y()),
        QPoint(root.center().x(), root.bottom() + 1), QPoint(root.right() + 1, root.center().y())})
    beyond.push_back(p);
  return beyond;
}

// The toolkit's scale: device pixels per logical one.
double Ratio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

// The pointer's place in device pixels, asked from the X server itself.
QPoint PointerOnTheXServer() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->display()) {
    ADD_FAILURE() << "no X display";
    return {-1, -1};
  }
  using DefaultRootWindow = unsigned long (*)(Display*);
  using QueryPointer = int (*)(Display*, unsigned long, unsigned long*, unsigned long*, int*, int*,
                               int*, int*, unsigned*);
  QLibrary xlib(QStringLiteral("X11"), 6);
  auto root = reinterpret_cast<DefaultRootWindow>(xlib.resolve("XDefaultRootWindow"));
  auto query = reinterpret_cast<QueryPointer>(xlib.resolve("XQueryPointer"));
  if (!root || !query) {
    ADD_FAILURE() << "no Xlib";
    return {-1, -1};
  }
  unsigned long rootReturn = 0, child = 0;
  int x = -1, y = -1, wx = 0, wy = 0;
  unsigned mask = 0;
  query(x11->display(), root(x11->display()), &rootReturn, &child, &x, &y, &wx, &wy, &mask);
  return {x, y};
}

// A borderless window at the screen's top left, above every other window,
// at least `size` device pixels large, showing one picture, a pixel of it on
// each device pixel.
class ServiceBoardWindow : public QWidget {
 public:
  explicit ServiceBoardWindow(QSize size)
      : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                             Qt::WindowStaysOnTopHint) {
    const double r = Ratio();
    setGeometry(0, 0, qCeil(size.width() / r), qCeil(size.height() / r));
  }
  QImage picture;

 protected:
  void paintEvent(QPaintEvent*) override {
    QImage shown = picture;
    shown.setDevicePixelRatio(devicePixelRatioF());
    QPainter p(this);
    p.drawImage(0, 0, shown);
  }
};

class KurnikScreenTest : public KurnikTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "these tests read a real X screen; run them through xvfb.sh";
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    ASSERT_EQ(Ratio(), asked.isEmpty() ? 1.0 : asked.toDouble());
    // The toolkit rounds the screen's size to whole logical pixels.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), Screens()[0].size() / Ratio());
    KurnikTest::SetUp();
    // The program's own window beside the service's board.
    Frame()->move(qCeil(kBoardWindow.width() / Ratio()) + 20, 0);
    board_ = std::make_unique<ServiceBoardWindow>(kBoardWindow);
    board_->show();
    board_->raise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(board_.get()));
    ASSERT_EQ(board_->mapToGlobal(QPoint(0, 0)), QPoint(0, 0));
  }
  void TearDown() override {
    board_.reset();
    KurnikTest::TearDown();
  }

  // Paints `board` and waits until the screen shows it; sets the link's
  // boxes for it.
  void Show(const RefBoard& board, const LinkScale& s) {
    const unsigned marker = NextMarker();
    ShowPicture(ServiceBoardImage(board, s, kBoardWindow, marker), marker);
    SetLinkBox(s.boxState);
    SetSideBox(board.side == 0 ? 1 : 0);
  }

  unsigned NextMarker() { return 0x102030u + static_cast<unsigned>(++pictures_); }

  // Paints `picture`, whose first and last pixels are `marker`, on the
  // board window and waits until the screen shows it.
  void ShowPicture(const QImage& picture, unsigned marker) {
    ShowPicture(board_.get(), picture, marker,
                {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1)});
  }
  // The same on `window`, with `marker` at `places`. A read that fails there
  // fails at once: showing a picture does not make a screen's pixel readable.
  void ShowPicture(ServiceBoardWindow* window, const QImage& picture, unsigned marker,
                   const std::vector<QPoint>& places) {
    window->picture = picture;
    window->update();
    QElapsedTimer waited;
    waited.start();
    for (;;) {
      bool shown = true;
      for (const QPoint& p : places) {
        unsigned rgb = 0;
        ASSERT_TRUE(platform::ReadScreenPixel(p.x(), p.y(), &rgb)) << p.x() << "," << p.y();
        shown = shown && rgb == marker;
      }
      if (shown) return;
      ASSERT_LT(waited.elapsed(), 10000) << "the screen never showed the picture";
      QTest::qWait(20);
    }
  }

  // The engine's move played on the program's board, and the real pointer on
  // its square.
  void ExpectMovePlayedAndPointed(RefBoard board, const LinkScale& s) {
    const int move = theEngine.m_selectedMove, x = move / 10, y = move % 10;
    ASSERT_TRUE(board.IsLegal(x - 1, y - 1)) << move;
    board.Play(x - 1, y - 1);
    EXPECT_TRUE(Board() == board);
    EXPECT_EQ(PointerOnTheXServer(), SampledPixel(s, x, y));
  }

  std::unique_ptr<ServiceBoardWindow> board_;
  int pictures_ = 0;
};

// Odd and even places, which a logical pixel at scale 2 cannot all name, and
// the screens' corners.
std::vector<QPoint> DevicePixels() {
  std::vector<QPoint> pixels = {{0, 0},     {1, 1},     {44, 72},   {97, 45},
                                {100, 120}, {255, 256}, {256, 255}, {383, 511},
                                {639, 659}, {1, 658},   {638, 1}};
  for (const QPoint& p : Corners()) pixels.push_back(p);
  return pixels;
}

// Device pixel (x, y) of the pattern; every pixel of the board window its own.
unsigned PatternColour(int x, int y) {
  return static_cast<unsigned>((x & 0xFF) << 16 | (y & 0xFF) << 8 | (x >> 8) << 4 | (y >> 8));
}

TEST_F(KurnikScreenTest, PixelReadsAreInDevicePixels) {
  const unsigned marker = NextMarker();
  QImage pattern(kBoardWindow, QImage::Format_RGB32);
  for (int x = 0; x < pattern.width(); ++x)
    for (int y = 0; y < pattern.height(); ++y) pattern.setPixel(x, y, PatternColour(x, y));
  pattern.setPixel(0, 0, marker);
  pattern.setPixel(pattern.width() - 1, pattern.height() - 1, marker);
  ShowPicture(pattern, marker);
  for (const QPoint& p : DevicePixels()) {
    SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
    unsigned rgb = 0;
    EXPECT_TRUE(platform::ReadScreenPixel(p.x(), p.y(), &rgb));
    if (QRect(QPoint(1, 1), kBoardWindow - QSize(2, 2)).contains(p)) {
      EXPECT_EQ(rgb, PatternColour(p.x(), p.y()));
    }
  }
  // Beyond the screens' device pixels nothing can be read.
  for (const QPoint& p : BeyondTheScreens()) {
    unsigned rgb = 0;
    EXPECT_FALSE(platform::ReadScreenPixel(p.x(), p.y(), &rgb)) << p.x() << "," << p.y();
  }
}

// The first and the last device pixel of each axis of every screen read what
// the screen shows there and none beyond the screens reads, also at a scale
// that divides no screen, whose last logical pixels then end before or after
// it, and where the screens do not fill the root window.
TEST_F(KurnikScreenTest, EveryDevicePixelOfEveryScreenReadsAndNoneBeyond) {
  const QSize size = Root().size();
  ServiceBoardWindow whole(size);
  whole.show();
  whole.raise();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&whole));
  // The markers, one inside each screen's corners, leave the edges to the
  // pattern.
  const unsigned marker = NextMarker();
  QImage pattern(size, QImage::Format_RGB32);
  for (int x = 0; x < size.width(); ++x)
    for (int y = 0; y < size.height(); ++y) pattern.setPixel(x, y, PatternColour(x, y));
  std::vector<QPoint> markers;
  for (const QRect& s : Screens())
    for (const QPoint& p : {s.topLeft() + QPoint(1, 1), s.bottomRight() - QPoint(1, 1)}) {
      pattern.setPixel(p, marker);
      markers.push_back(p);
    }
  ASSERT_NO_FATAL_FAILURE(ShowPicture(&whole, pattern, marker, markers));
  for (const QRect& s : Screens()) {
    SCOPED_TRACE(testing::Message() << "screen " << s.width() << "x" << s.height());
    const QPoint c = s.center();
    for (const QPoint& p :
         {s.topLeft(), s.topRight(), s.bottomLeft(), s.bottomRight(), QPoint(c.x(), s.top()),
          QPoint(c.x(), s.bottom()), QPoint(s.left(), c.y()), QPoint(s.right(), c.y())}) {
      unsigned rgb = 0;
      EXPECT_TRUE(platform::ReadScreenPixel(p.x(), p.y(), &rgb)) << p.x() << "," << p.y();
      EXPECT_EQ(rgb, PatternColour(p.x(), p.y())) << p.x() << "," << p.y();
    }
  }
  for (const QPoint& p : BeyondTheScreens()) {
    unsigned rgb = 0;
    EXPECT_FALSE(platform::ReadScreenPixel(p.x(), p.y(), &rgb)) << p.x() << "," << p.y();
  }
}

TEST_F(KurnikScreenTest, ThePointerGoesToTheDevicePixel) {
  for (const QPoint& p : DevicePixels()) {
    platform::PlacePointer(p.x(), p.y());
    EXPECT_EQ(PointerOnTheXServer(), p) << p.x() << "," << p.y();
  }
}

TEST_F(KurnikScreenTest, OnePollReadsTheScreenMovesAndPoints) {
  int seed = 20;
  for (const LinkScale& s : LinkScales()) {
    SCOPED_TRACE(testing::Message() << "scale " << s.scale);
    const RefBoard board = BusyPosition(++seed, 0);
    Show(board, s);
    View()->KurnikPoll();
    EXPECT_EQ(CaptureFile(), PositionLine(board));
    EXPECT_EQ(std::string(theEngine.m_gameRecord.board), PositionLine(board).substr(0, 64));
    EXPECT_EQ(std::string(theEngine.m_gameRecord.side), "X");
    ExpectMovePlayedAndPointed(board, s);
    EXPECT_TRUE(messages_.boxes.empty());

    // Nothing changed: the pointer stays where the user put it.
    const RefBoard after = Board();
    QCursor::setPos(5, 5);
    View()->KurnikPoll();
    EXPECT_EQ(QCursor::pos(), QPoint(5, 5));
    EXPECT_TRUE(Board() == after);

    // The side box alone: White to move on the same squares.
    SetSideBox(0);
    View()->KurnikPoll();
    RefBoard white = board;
    white.side = 1;
    EXPECT_EQ(CaptureFile(), PositionLine(white));
    ExpectMovePlayedAndPointed(white, s);
  }
}

TEST_F(KurnikScreenTest, TrainingModePointsAtTheBestMoveOfTheListAndPlaysNothing) {
  ClickControl(kCtlTrainingMode);
  ASSERT_EQ(g_trainingMode, 1);
  const LinkScale& s = LinkScales()[1];
  const RefBoard board = BusyPosition(40, 1);
  Show(board, s);
  View()->KurnikPoll();
  EXPECT_EQ(CaptureFile(), PositionLine(board));
  EXPECT_TRUE(Board() == board);
  // The list's first line names the square the pointer is on.
  QListWidget* list = View()->m_analysisList;
  ASSERT_EQ(list->count(), static_cast<int>(board.Moves().size()));
  const std::string first = list->item(0)->text().toStdString();
  const int x = first[0] - 'A' + 1, y = '9' - first[1];
  EXPECT_TRUE(board.IsLegal(x - 1, y - 1)) << first;
  EXPECT_EQ(PointerOnTheXServer(), SampledPixel(s, x, y)) << first;
}

}  // namespace
