// The playing tests' shared helpers.
#include "tests/app/gamefixture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>

#include "app/kavlindapp.h"
#include "app/kavlindview.h"
#include "app/mainframe.h"
#include "app/platform/eventpump.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/hostlink.h"
#include "engine/logika.h"

namespace {

// SpyPump takes no argument, so its state lives at file scope and one PumpSpy at a time can work:
// a second one replaces the first's action and restarts the count.
std::function<void(int)> g_spyAction;
PumpSpy::Order g_spyOrder;
int g_spyCalls;

void SpyPump() {
  // The number is taken before the action or the pump runs, so a pump entered again from inside
  // either one gets the next number.
  const int call = g_spyCalls++;
  if (g_spyAction && g_spyOrder == PumpSpy::kBeforePump) g_spyAction(call);
  PumpWindowMessagesAndUpdateStatus();
  if (g_spyAction && g_spyOrder == PumpSpy::kAfterPump) g_spyAction(call);
}

void NoSleep(int) {}

}  // namespace

// Squares are 48 pixels wide and y is flipped, as the form counts downwards: (1, 8) gives (45,
// 42), (8, 1) gives (381, 378).
QPoint SquareCentre(int x, int y) { return QPoint(21 + 48 * (x - 1) + 24, 18 + 48 * (8 - y) + 24); }

std::string PositionLine(const RefBoard& board) {
  std::string line(64, '-');
  for (int i = 0; i < 64; ++i) {
    // The text runs from the top row down while y counts from the bottom: i = 10 is x = 3, y = 7,
    // read from cell[2][6].
    const int x = (i & 7) + 1, y = 8 - (i >> 3);
    const int code = board.cell[x - 1][y - 1];
    line[i] = code == 1 ? 'X' : code == 2 ? 'O' : '-';
  }
  return line + (board.side == 1 ? " O" : " X");
}

PumpSpy::PumpSpy(std::function<void(int)> action, Order order) {
  g_spyAction = std::move(action);
  g_spyOrder = order;
  g_spyCalls = 0;
  // Starting from the program's own hooks leaves those other than pump and sleep as they were.
  HostHooks hooks = ProgramHostHooks();
  hooks.pump = SpyPump;
  hooks.sleep = NoSleep;
  SetHostHooks(hooks);
}

// The count survives until the next spy is built; clearing the action frees whatever it captured.
PumpSpy::~PumpSpy() {
  RegisterHostHooks();
  g_spyAction = nullptr;
}

int PumpSpy::calls() const { return g_spyCalls; }

void GameTest::SetUp() {
  // Taken before Start(), so that TearDown can restore it even when Start() fails.
  cwd_ = std::filesystem::current_path().string();
  // The switches the window does not keep, as a fresh process has them.
  theEngine.m_useBook = 1;
  theEngine.m_quickestWipeout = 0;
  ASSERT_TRUE(Start());
  // Each test starts from a fresh game with the form's settings.
  Menu(kCmdNewGame);
}

void GameTest::TearDown() {
  // These globals outlive the test, and the next one in the process would inherit them.
  g_thinking = 0;
  g_paused = 0;
  g_setupMode = 0;
  g_trainingMode = 0;
  g_rightClick = 0;
  g_kurnikMode = 0;
  AppTest::TearDown();
  // gtest runs TearDown even after a failed SetUp, so cwd_ is empty if a derived SetUp stopped
  // before this class's.
  if (!cwd_.empty()) std::filesystem::current_path(cwd_);
}

void GameTest::ClickAt(QPoint p, Qt::MouseButton button) {
  QTest::mouseClick(View(), button, Qt::NoModifier, p);
}

void GameTest::Click(int x, int y, Qt::MouseButton button) { ClickAt(SquareCentre(x, y), button); }

void GameTest::ClickControl(int id) {
  QWidget* w = View()->Controls().Control(id);
  // On a check box or radio button wider than its label, the centre can miss the part that reacts
  // to a click.
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(4, w->height() / 2));
}

void GameTest::FixedDepth(int mid, int wld, int exact) {
  platform::ControlSet& c = View()->Controls();
  ClickControl(kCtlFixedMode);
  c.SetText(kCtlMidDepth, std::to_string(mid));
  c.SetText(kCtlWldEmpties, std::to_string(wld));
  c.SetText(kCtlExactEmpties, std::to_string(exact));
}

void GameTest::Menu(int id) {
  QAction* item = Frame()->Commands().Item(id, platform::CommandPlace::kMenu);
  // A failed assertion leaves only this helper; the calling test runs on.
  ASSERT_NE(item, nullptr) << id;
  // The user opens the menus down to the item; a greyed menu does not open.
  std::vector<QMenu*> chain;
  for (QObject* o : item->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(o)) {
      // Climbing from the innermost menu and inserting at the front puts the outermost menu first.
      for (QMenu* m = menu; m; m = qobject_cast<QMenu*>(m->parentWidget()))
        chain.insert(chain.begin(), m);
      break;
    }
  for (QMenu* m : chain) {
    if (!m->menuAction()->isEnabled()) return;
    // No menu really pops up, so the signal is sent by hand; its handlers can then update the
    // items before isEnabled() is read.
    emit m->aboutToShow();
  }
  // A greyed item is skipped without a failure, so the test must check the effect itself.
  if (item->isEnabled()) item->trigger();
}

void GameTest::Button(int id) {
  QAction* action = Frame()->Commands().Item(id, platform::CommandPlace::kToolBar);
  ASSERT_NE(action, nullptr) << id;
  // Between searches the event loop's idle pass has refreshed the buttons.
  if (!platform::IsPumping() && g_thinking == 0) platform::RunIdlePass();
  QWidget* button = Frame()->ToolBar()->widgetForAction(action);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

void GameTest::Key(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  // Without focus inside the main window, the key goes to a control of the form.
  if (!target || target->window() != Frame()) target = View()->Controls().Control(kCtlTimeMode);
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void GameTest::PostKey(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != Frame()) target = View()->Controls().Control(kCtlTimeMode);
  // The event queue owns posted events and deletes them. The target is chosen now, not at
  // delivery.
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}

void GameTest::PostClick(int x, int y, Qt::MouseButton button) {
  const QPointF p = SquareCentre(x, y);
  const QPointF global = View()->mapToGlobal(p);
  QCoreApplication::postEvent(
      View(), new QMouseEvent(QEvent::MouseButtonPress, p, global, button, button, Qt::NoModifier));
  // Qt's button state is the one after the event, so the release holds no button.
  QCoreApplication::postEvent(View(), new QMouseEvent(QEvent::MouseButtonRelease, p, global, button,
                                                      Qt::NoButton, Qt::NoModifier));
}

void GameTest::OpenPosition(const RefBoard& board) {
  dir_.Write("position.txt", PositionLine(board));
  OpenFile(dir_.File("position.txt"));
}

void GameTest::OpenFile(const std::string& path) {
  // The answer must be queued first, because the dialog asks for it while the menu command runs.
  files_.answers.push_back(path);
  Menu(kCmdOpenGame);
}

RefBoard MustPassPosition() {
  RefBoard b;
  b.side = 1;
  // White fills the three lines from the corner cell[0][0] to the board's edges, so that black
  // disc never gives Black a move.
  for (int k = 2; k <= 8; ++k) {
    b.cell[0][k - 1] = 2;
    b.cell[k - 1][0] = 2;
    b.cell[k - 1][k - 1] = 2;
  }
  // These close the row: with C5 empty, Black could answer F5 there, enclosing D5 to F5 from G5.
  b.cell[1][3] = b.cell[2][3] = 2;  // B5, C5
  // With E6 empty, White would have a second move there, taking E5 against E4.
  b.cell[4][2] = 2;                 // E6
  b.cell[0][0] = 1;
  b.cell[4][3] = 1;  // E5
  b.cell[6][3] = 1;  // G5
  return b;
}
