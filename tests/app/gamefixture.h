// What the tests that play in the window share: a started window with a
// recording file dialog, clicks on squares, the search settings typed into
// the form, positions loaded through "Open", and a spy on the engine's
// message pump that lets a test act while a search is suspended in it.
#pragma once

#include <QPoint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/appfixture.h"
#include "tests/support/refboard.h"
#include "tests/support/testsupport.h"

// The centre of square (x, y) (1..8, y from the bottom) in the form.
QPoint SquareCentre(int x, int y);

// The position as a game file's position line: 64 characters from the top
// row, then " X" or " O".
std::string PositionLine(const RefBoard& board);

// White to move with exactly one move (F5); then Black cannot move while
// White can (H5), and after that the game is over.
RefBoard MustPassPosition();

// While it lives, every call of the engine's pump runs `action` with the
// number of the call (0 first) and the window's own pump; the pause loop's
// wait returns at once. The action runs first, as input the window's pump
// then delivers, or last, as a request the window's pump has not seen.
class PumpSpy {
 public:
  enum Order { kBeforePump, kAfterPump };
  explicit PumpSpy(std::function<void(int)> action, Order order = kBeforePump);
  ~PumpSpy();
  int calls() const;
};

class GameTest : public AppTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Left or right click on a square; on any point of the form.
  void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton);
  void ClickAt(QPoint p, Qt::MouseButton button = Qt::LeftButton);
  // Clicks a control of the form as the user would.
  void ClickControl(int id);
  // Fixed depth with the three depths typed into the form.
  void FixedDepth(int mid, int wld, int exact);
  // A menu item, toolbar button or key, as the user would use it.
  void Menu(int id);
  void Button(int id);
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // The same input queued, as it arrives while the engine thinks: the next
  // pump delivers it.
  void PostKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void PostClick(int x, int y, Qt::MouseButton button = Qt::LeftButton);
  // Writes `board` into a game file and opens it through the Open command.
  void OpenPosition(const RefBoard& board);
  void OpenFile(const std::string& path);

  ScratchDir dir_;
  RecordingFileDialog files_;
  // The file dialogs move the current directory; tear-down moves it back.
  std::string cwd_;
};
