// The screen link on a real X server, run under a fresh virtual one
// (xvfb.sh): a window of the test shows the service's board where the link
// reads it, at both scales; one poll reads the real screen, writes and loads
// the capture file, lets the engine move and puts the real pointer on the
// move, read back from the toolkit.
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <memory>

#include "app/kavlindview.h"
#include "app/kurnik.h"
#include "app/mainframe.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "tests/app/kurnikfixture.h"

namespace {

const QSize kBoardWindow(640, 660);

// A borderless window at the screen's top left, above every other window,
// showing one picture.
class ServiceBoardWindow : public QWidget {
 public:
  ServiceBoardWindow()
      : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                             Qt::WindowStaysOnTopHint) {
    setGeometry(QRect(QPoint(0, 0), kBoardWindow));
  }
  QImage picture;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, picture);
  }
};

class KurnikScreenTest : public KurnikTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "these tests read a real X screen; run them through xvfb.sh";
    KurnikTest::SetUp();
    // The program's own window beside the service's board.
    Frame()->move(kBoardWindow.width() + 20, 0);
    board_ = std::make_unique<ServiceBoardWindow>();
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
    const unsigned marker = 0x102030u + static_cast<unsigned>(++pictures_);
    board_->picture = ServiceBoardImage(board, s, kBoardWindow, marker);
    board_->update();
    QElapsedTimer waited;
    waited.start();
    auto shows = [marker](int x, int y) {
      unsigned rgb = 0;
      return platform::ReadScreenPixel(x, y, &rgb) && rgb == marker;
    };
    while (!shows(0, 0) || !shows(kBoardWindow.width() - 1, kBoardWindow.height() - 1)) {
      ASSERT_LT(waited.elapsed(), 10000) << "the screen never showed the board";
      QTest::qWait(20);
    }
    SetLinkBox(s.boxState);
    SetSideBox(board.side == 0 ? 1 : 0);
  }

  // The engine's move played on the program's board, and the real pointer on
  // its square.
  void ExpectMovePlayedAndPointed(RefBoard board, const LinkScale& s) {
    const int move = theEngine.m_selectedMove, x = move / 10, y = move % 10;
    ASSERT_TRUE(board.IsLegal(x - 1, y - 1)) << move;
    board.Play(x - 1, y - 1);
    EXPECT_TRUE(Board() == board);
    EXPECT_EQ(QCursor::pos(), SampledPixel(s, x, y));
  }

  std::unique_ptr<ServiceBoardWindow> board_;
  int pictures_ = 0;
};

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
  EXPECT_EQ(QCursor::pos(), SampledPixel(s, x, y)) << first;
}

}  // namespace
