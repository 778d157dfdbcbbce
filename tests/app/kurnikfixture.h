// What the screen link's tests share: the two capture scales with the
// geometry the link must read them at, a picture of the service's board
// painted for a position, a recording fake screen that shows such a picture,
// and a fixture with the link's boxes, its capture file and the timer's
// ticks under the test's control.
#pragma once

#include <QImage>
#include <QPoint>
#include <string>
#include <vector>

#include "app/platform/screen.h"
#include "tests/app/gamefixture.h"

struct LinkScale {
  int boxState;      // the state of box 1034 that selects the scale
  double scale;      // g_kurnikScale then
  int cell, x0, y0;  // the capture's geometry
  int step, dx, dy;  // the sampled pixel of screen square (col, row): step col + dx, step row + dy
};
// Ticked: 1.25; indeterminate: 1.0.
const std::vector<LinkScale>& LinkScales();

// The screen pixel the link reads for the engine's square (x, y) (y from the
// bottom); x 0 and y 0 give the pointer's place for "no move".
QPoint SampledPixel(const LinkScale& s, int x, int y);

// The service's board for `board` on a screen of `size`: a green ground,
// discs of nearly pure black and white around the sampled pixels with the
// sampled pixel itself pure, and nearly pure colours on the sampled pixels of
// the empty squares. The first and the last pixel carry `marker`, so a test
// can tell when the screen shows the whole picture.
QImage ServiceBoardImage(const RefBoard& board, const LinkScale& s, QSize size, unsigned marker);

// Shows `picture` (pixels outside it cannot be read; a null picture fails
// every read) and records every read and pointer placement.
class FakeScreen : public platform::ScreenService {
 public:
  FakeScreen() { platform::SetScreenService(this); }
  ~FakeScreen() override { platform::SetScreenService(nullptr); }
  bool ReadPixel(int x, int y, unsigned* rgb) override;
  void PlacePointer(int x, int y) override { pointer.emplace_back(x, y); }

  QImage picture;
  std::vector<QPoint> reads;
  std::vector<QPoint> pointer;
};

class KurnikTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Clicks box 1034 until it shows `state`, and box 1037 to `black`, as the
  // user would if the boxes were shown.
  void SetLinkBox(int state);
  void SetSideBox(int black);
  // The capture file as the last capture wrote it ("" when missing).
  static std::string CaptureFile();
  static RefBoard Board() { return RefBoard::FromEngine(); }
  // A position taken from random play with both colours all over the board
  // and moves for the side to move.
  static RefBoard BusyPosition(int seed, int side);
};
