// The layer over the toolkit: dialog units, integer fields, the paint
// surface's pixel rules, commands and their items, shortcut keys, radio
// groups, the pane status bar and the replaceable message box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <climits>

#include "app/platform/commands.h"
#include "app/platform/controls.h"
#include "app/platform/dialogunits.h"
#include "app/platform/eventpump.h"
#include "app/platform/formview.h"
#include "app/platform/framewindow.h"
#include "app/platform/menus.h"
#include "app/platform/paintsurface.h"
#include "app/platform/statusbar.h"
#include "tests/app/appfixture.h"
#include "tests/support/testsupport.h"

namespace {

using platform::ControlKind;

TEST(DialogUnits, ConvertEachEdgeRoundingToNearest) {
  // One horizontal unit is 1.5 px, one vertical unit 1.625 px.
  EXPECT_EQ(platform::DialogUnitsToPixelsX(404), 606);
  EXPECT_EQ(platform::DialogUnitsToPixelsY(257), 418);  // 417.625
  EXPECT_EQ(platform::DialogUnitsToPixelsX(1), 2);      // 1.5 rounds up
  EXPECT_EQ(platform::DialogUnitsToPixelsY(1), 2);      // 1.625
  EXPECT_EQ(platform::DialogUnitsToPixelsY(4), 7);      // 6.5
  EXPECT_EQ(platform::DialogUnitsToPixelsX(-3), -5);    // -4.5, away from zero
  // Every edge on its own, so the size follows from the edges.
  EXPECT_EQ(platform::DialogRect(343, 9, 38, 13), QRect(515, 15, 57, 21));
  EXPECT_EQ(platform::DialogRect(288, 128, 111, 121), QRect(432, 208, 167, 197));
  EXPECT_EQ(platform::DialogRect(323, 226, 50, 14), QRect(485, 367, 75, 23));
  // A brute-force check of the rounding against exact rational arithmetic.
  for (int u = -500; u <= 500; ++u) {
    const double x = u * 1.5, y = u * 1.625;
    EXPECT_EQ(platform::DialogUnitsToPixelsX(u), static_cast<int>(x < 0 ? x - 0.5 : x + 0.5));
    EXPECT_EQ(platform::DialogUnitsToPixelsY(u), static_cast<int>(y < 0 ? y - 0.5 : y + 0.5));
  }
}

TEST(DialogInt, ParsesOnlyPlainNumbers) {
  struct Case {
    const char* text;
    bool isSigned;
    bool ok;
    int value;
  };
  const Case cases[] = {
      {"120", true, true, 120},
      {"  42 ", true, true, 42},
      {"-7", true, true, -7},
      {"-7", false, false, 0},
      {"", true, false, 0},
      {"   ", true, false, 0},
      {"-", true, false, 0},
      {"12a", true, false, 0},
      {"a12", true, false, 0},
      {"1 2", true, false, 0},
      {"+5", true, false, 0},
      {"2147483647", true, true, INT_MAX},
      {"2147483648", true, false, 0},
      {"-2147483648", true, true, INT_MIN},
      {"-2147483649", true, false, 0},
      {"4294967295", false, true, -1},
      {"4294967296", false, false, 0},
      {"0007", true, true, 7},
  };
  for (const Case& c : cases) {
    int v = 12345;
    EXPECT_EQ(platform::ParseDialogInt(c.text, c.isSigned, &v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

// A surface over an image filled with a marker colour.
struct Canvas {
  explicit Canvas(int w = 64, int h = 64) : image(w, h, QImage::Format_RGB32) {
    image.fill(kMarker);
  }
  static constexpr QRgb kMarker = 0xFF123456;
  template <typename F>
  void Paint(F draw) {
    QPainter p(&image);
    platform::PaintSurface s(p, QFont("DejaVu Sans"));
    draw(s);
  }
  unsigned At(int x, int y) const { return Rgb(image, x, y); }
  // Every pixel that is not the marker.
  std::vector<QPoint> Painted() const {
    std::vector<QPoint> out;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != kMarker) out.push_back({x, y});
    return out;
  }
  QImage image;
};

TEST(PaintSurface, RectangleOutlinesEdgePixelsAndFillsInside) {
  Canvas canvas;
  canvas.Paint([](platform::PaintSurface& s) {
    s.SelectBrush(platform::Brush{platform::MakeColourRef(0, 0, 255)});
    s.Rectangle(10, 20, 15, 24);  // right and bottom exclusive
  });
  for (const QPoint& p : canvas.Painted()) {
    ASSERT_TRUE(p.x() >= 10 && p.x() <= 14 && p.y() >= 20 && p.y() <= 23) << p.x() << "," << p.y();
    const bool edge = p.x() == 10 || p.x() == 14 || p.y() == 20 || p.y() == 23;
    EXPECT_EQ(canvas.At(p.x(), p.y()), edge ? 0x000000u : 0x0000FFu);
  }
  EXPECT_EQ(canvas.Painted().size(), 20u);
}

TEST(PaintSurface, LinesLeaveOutTheirEndPoint) {
  Canvas canvas;
  canvas.Paint([](platform::PaintSurface& s) {
    s.MoveTo(5, 5);
    s.LineTo(9, 5);
    s.LineTo(9, 2);  // upwards
  });
  const std::vector<QPoint> expected = {{9, 3}, {9, 4}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}};
  EXPECT_EQ(canvas.Painted(), expected);
}

TEST(PaintSurface, WidePensCoverTheirWidthAndCloseCorners) {
  Canvas canvas;
  canvas.Paint([](platform::PaintSurface& s) {
    s.SelectPen(platform::Pen{0xFFFFFF, 2});
    s.MoveTo(10, 30);
    s.LineTo(20, 30);
  });
  // Two rows, 29 and 30, from one pixel before the start to the end.
  std::vector<QPoint> expected;
  for (int y = 29; y <= 30; ++y)
    for (int x = 9; x <= 20; ++x) expected.push_back({x, y});
  EXPECT_EQ(canvas.Painted(), expected);
}

TEST(PaintSurface, EllipseStaysInItsBoxWithOutlineAndFill) {
  for (bool swapped : {false, true}) {
    Canvas canvas;
    canvas.Paint([&](platform::PaintSurface& s) {
      if (swapped)
        s.Ellipse(20, 28, 28, 20);  // corners in any order
      else
        s.Ellipse(20, 20, 28, 28);
    });
    for (const QPoint& p : canvas.Painted())
      EXPECT_TRUE(p.x() >= 20 && p.x() <= 27 && p.y() >= 20 && p.y() <= 27);
    EXPECT_EQ(canvas.At(24, 24), 0xFFFFFFu);  // inside: the white brush
    EXPECT_EQ(canvas.At(23, 23), 0xFFFFFFu);
    for (QPoint edge : {QPoint(20, 24), QPoint(27, 23), QPoint(24, 20), QPoint(23, 27)})
      EXPECT_EQ(canvas.At(edge.x(), edge.y()), 0x000000u);
    EXPECT_EQ(canvas.image.pixel(20, 20), Canvas::kMarker);  // the box's corner is outside
    // Symmetric in both axes.
    for (int y = 20; y < 28; ++y)
      for (int x = 20; x < 28; ++x) {
        EXPECT_EQ(canvas.image.pixel(x, y), canvas.image.pixel(47 - x, y));
        EXPECT_EQ(canvas.image.pixel(x, y), canvas.image.pixel(x, 47 - y));
      }
  }
}

TEST(PaintSurface, BitmapsAreCopiedAtTheirOwnSize) {
  Canvas canvas;
  QImage bitmap(3, 2, QImage::Format_RGB32);
  bitmap.fill(0xFF00FF00);
  canvas.Paint([&](platform::PaintSurface& s) { s.DrawBitmap(bitmap, 7, 9); });
  const std::vector<QPoint> expected = {{7, 9}, {8, 9}, {9, 9}, {7, 10}, {8, 10}, {9, 10}};
  EXPECT_EQ(canvas.Painted(), expected);
  EXPECT_EQ(canvas.At(8, 10), 0x00FF00u);
}

TEST(PaintSurface, TransparentTextKeepsTheGroundAroundTheGlyph) {
  Canvas canvas(40, 30);
  canvas.Paint([](platform::PaintSurface& s) {
    s.SetTransparentText(true);
    s.TextOut(10, 5, "W");
  });
  int dark = 0;
  for (const QPoint& p : canvas.Painted()) {
    EXPECT_GE(p.x(), 10);
    EXPECT_GE(p.y(), 5);
    if (qGray(canvas.image.pixel(p.x(), p.y())) < 40) ++dark;
  }
  EXPECT_GT(dark, 5);
  EXPECT_EQ(canvas.image.pixel(12, 4), Canvas::kMarker);
}

TEST(Commands, EnabledByHandlerOrByUpdateHandler) {
  platform::CommandRouter router;
  int runs = 0;
  EXPECT_FALSE(router.IsEnabled(7));  // no handler
  EXPECT_FALSE(router.Execute(7));
  router.SetHandler(7, [&] { ++runs; });
  EXPECT_TRUE(router.IsEnabled(7));
  EXPECT_TRUE(router.Execute(7));
  EXPECT_EQ(runs, 1);

  bool allow = false;
  router.SetUpdateHandler(7, [&](platform::CommandUi& ui) { ui.Enable(allow); });
  EXPECT_FALSE(router.Execute(7));  // disabled: does nothing
  EXPECT_EQ(runs, 1);
  allow = true;
  EXPECT_TRUE(router.Execute(7));
  EXPECT_EQ(runs, 2);

  // An update handler enables a command with no handler; it still does nothing.
  router.SetUpdateHandler(8, [](platform::CommandUi& ui) { ui.Enable(true); });
  EXPECT_TRUE(router.IsEnabled(8));
  EXPECT_FALSE(router.Execute(8));
}

TEST(Commands, ItemsFollowTheEnablePassAndKeepTheirCheckMarks) {
  platform::CommandRouter router;
  QMenu menu;
  QAction* item = menu.addAction("item");
  QAction* other = menu.addAction("other");
  router.AddItem(5, item, platform::CommandPlace::kMenu);
  router.AddItem(6, other, platform::CommandPlace::kMenu);
  int runs = 0;
  router.SetHandler(5, [&] { ++runs; });
  router.UpdateMenu(&menu);
  EXPECT_TRUE(item->isEnabled());
  EXPECT_FALSE(other->isEnabled());

  router.SetItemCheck(5, true);
  EXPECT_TRUE(item->isChecked());
  EXPECT_FALSE(other->isCheckable());  // an unchecked item shows no box
  item->trigger();                     // the toolkit's own toggle is undone
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(router.ItemChecked(5));
  router.SetItemCheck(5, false);
  EXPECT_FALSE(item->isChecked());
  item->trigger();
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(runs, 2);
}

TEST(Commands, DisabledItemsDoNothingWhenTriggered) {
  platform::CommandRouter router;
  QToolBar bar;
  QAction* button = bar.addAction("b");
  router.AddItem(9, button, platform::CommandPlace::kToolBar);
  int runs = 0;
  bool allow = true;
  router.SetHandler(9, [&] { ++runs; });
  router.SetUpdateHandler(9, [&](platform::CommandUi& ui) { ui.Enable(allow); });
  button->trigger();
  EXPECT_EQ(runs, 1);
  allow = false;  // no enable pass in between: the command is asked afresh
  button->trigger();
  EXPECT_EQ(runs, 1);
  router.UpdateItems(platform::CommandPlace::kToolBar);
  EXPECT_FALSE(button->isEnabled());
}

// A frame with one edit, a shortcut table and handlers that count.
struct KeyFrame {
  KeyFrame() {
    edit = new QLineEdit(&frame);
    frame.SetView(edit);
    frame.SetAccelerators({{Qt::Key_S, Qt::ControlModifier, 1},
                           {Qt::Key_Left, 0, 2},
                           {Qt::Key_Return, 0, 3},
                           {Qt::Key_A, Qt::ControlModifier, 4}});
    for (int id : {1, 2, 3}) frame.Commands().SetHandler(id, [this, id] { ++runs[id]; });
    frame.show();
    edit->setFocus();
    edit->setText("12345");
    edit->setCursorPosition(3);
  }
  platform::FrameWindow frame;
  QLineEdit* edit;
  int runs[5] = {};
};

TEST(Accelerators, KeysReachCommandsBeforeTheFocusedEdit) {
  KeyFrame f;
  QTest::keyClick(f.edit, Qt::Key_Left);
  EXPECT_EQ(f.runs[2], 1);
  EXPECT_EQ(f.edit->cursorPosition(), 3);  // the caret did not move
  QTest::keyClick(f.edit, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(f.runs[1], 1);
  QTest::keyClick(f.edit, Qt::Key_Enter, Qt::KeypadModifier);  // the keypad's Enter is Return
  EXPECT_EQ(f.runs[3], 1);
  // A key of the table without a handler is eaten and does nothing.
  f.edit->selectAll();
  f.edit->setCursorPosition(1);
  QTest::keyClick(f.edit, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(f.edit->selectedText(), "");
  // Other keys reach the edit.
  QTest::keyClick(f.edit, Qt::Key_7);
  EXPECT_EQ(f.edit->text(), "172345");
  EXPECT_EQ(f.frame.Accelerators()->Lookup(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier), 0);
}

TEST(Accelerators, KeysDoNotActWhileAnEventPumpRuns) {
  KeyFrame f;
  // A key that arrives while long work pumps events goes to the edit.
  QApplication::postEvent(f.edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
  platform::DispatchPendingEvents();
  EXPECT_EQ(f.runs[2], 0);
  EXPECT_EQ(f.edit->cursorPosition(), 2);
  // The same key from the idle loop acts.
  QApplication::postEvent(f.edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
  QApplication::processEvents();
  EXPECT_EQ(f.runs[2], 1);
  EXPECT_EQ(f.edit->cursorPosition(), 2);
}

// A form with one radio button that records the keys it is given itself.
class KeyForm : public platform::FormView {
 public:
  KeyForm()
      : platform::FormView(platform::DialogTemplate{
            100, 50, "", {{7, ControlKind::kRadioButton, "r", 5, 5, 30, 10}}}) {}
  std::vector<int> keys;

 protected:
  void OnDraw(platform::PaintSurface&) override {}
  void OnKeyDown(int key) override { keys.push_back(key); }
};

TEST(FormKeys, OnlyKeysForTheFormItselfReachIt) {
  KeyForm form;
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // A key the focused control leaves unused does not come up to the form.
  form.Controls().Focus(7);
  ASSERT_TRUE(form.Controls().Control(7)->hasFocus());
  QTest::keyClick(form.Controls().Control(7), Qt::Key_F8);
  EXPECT_TRUE(form.keys.empty());
  // With the focus on the form itself it does.
  form.setFocusPolicy(Qt::StrongFocus);
  form.setFocus();
  ASSERT_TRUE(form.hasFocus());
  QTest::keyClick(&form, Qt::Key_F8);
  EXPECT_EQ(form.keys, std::vector<int>({Qt::Key_F8}));
}

TEST(Accelerators, IdlePassNeverRunsFromInsideAPump) {
  int passes = 0;
  platform::SetIdleHandler([&] { ++passes; });
  platform::DispatchPendingEvents();
  EXPECT_EQ(passes, 0);
  platform::RunIdlePass();
  EXPECT_EQ(passes, 1);
  platform::SetIdleHandler(nullptr);
}

TEST(Controls, RadioGroupsClearOnlyTheirOwnButtons) {
  QWidget parent;
  platform::ControlSet c;
  c.Build(&parent, {100,
                    100,
                    "",
                    {{1, ControlKind::kRadioButton, "a", 0, 0, 40, 10},
                     {2, ControlKind::kRadioButton, "b", 0, 12, 40, 10},
                     {3, ControlKind::kRadioButton, "c", 50, 0, 40, 10},
                     {4, ControlKind::kRadioButton, "d", 50, 12, 40, 10}}});
  c.MakeRadioGroup({1, 2});
  c.MakeRadioGroup({3, 4});
  int clicks = 0;
  c.On(2, platform::ControlEvent::kClicked, [&] { ++clicks; });
  parent.show();
  auto click = [&](int id) {
    auto* r = qobject_cast<QRadioButton*>(c.Control(id));
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(5, r->height() / 2));
  };
  click(1);
  click(3);
  EXPECT_EQ(c.Check(1), 1);
  EXPECT_EQ(c.Check(3), 1);
  click(2);
  EXPECT_EQ(c.Check(1), 0);
  EXPECT_EQ(c.Check(2), 1);
  EXPECT_EQ(c.Check(3), 1);  // the other group stays
  EXPECT_EQ(clicks, 1);
  click(2);  // a checked button stays checked when clicked again
  EXPECT_EQ(c.Check(2), 1);
  EXPECT_EQ(clicks, 2);
  // By program each button is set on its own: both may be on, or both off.
  c.SetCheck(1, 1);
  EXPECT_EQ(c.Check(1) + c.Check(2), 2);
  c.SetCheck(1, 0);
  c.SetCheck(2, 0);
  EXPECT_EQ(c.Check(1) + c.Check(2), 0);
  EXPECT_EQ(clicks, 2);  // setting by program is no click
}

TEST(Controls, HiddenControlsStayHiddenWhenTheParentShows) {
  QWidget parent;
  platform::ControlSet c;
  c.Build(&parent, {100,
                    100,
                    "",
                    {{1, ControlKind::kEdit, "", 0, 0, 40, 10, platform::kHidden},
                     {2, ControlKind::kEdit, "", 0, 12, 40, 10}}});
  parent.show();
  EXPECT_FALSE(c.Control(1)->isVisible());
  EXPECT_TRUE(c.Control(2)->isVisible());
  c.Show(1, true);
  EXPECT_TRUE(c.Control(1)->isVisible());
}

TEST(Controls, StaticImagesTakeThePictureSize) {
  QWidget parent;
  QImage picture(15, 15, QImage::Format_RGB32);
  platform::ControlSet c;
  c.Build(&parent,
          {100, 100, "", {{1, ControlKind::kStaticImage, "", 352, 71, 11, 10, 0, picture}}});
  EXPECT_EQ(c.Control(1)->geometry(), QRect(528, 115, 15, 15));
}

TEST(Controls, EditsReadAndWriteNumbers) {
  QWidget parent;
  platform::ControlSet c;
  c.Build(&parent, {100, 100, "", {{1, ControlKind::kEdit, "", 0, 0, 40, 10}}});
  int changes = 0;
  c.On(1, platform::ControlEvent::kChanged, [&] { ++changes; });
  c.SetText(1, "4294967295");
  EXPECT_EQ(c.ReadInt(1, true), 0);  // beyond a signed field
  EXPECT_EQ(c.ReadInt(1, false), -1);
  c.SetText(1, "-12");
  EXPECT_EQ(c.ReadInt(1, true), -12);
  EXPECT_EQ(changes, 2);  // a change by program notifies too
  // Signed numbers keep their sign and read back as themselves.
  for (int v : {-5, 0, 120, INT_MIN, INT_MAX}) {
    c.SetInt(1, v);
    EXPECT_EQ(c.Text(1), std::to_string(v));
    EXPECT_EQ(c.ReadInt(1, true), v);
  }
}

TEST(StatusBar, PanesEndAtTheirRightEdges) {
  platform::PaneStatusBar bar;
  bar.resize(606, 20);
  bar.SetPanes({80, 140, 200, 260, 320, 460, 520, 570, -1});
  ASSERT_EQ(bar.PaneCount(), 9);
  EXPECT_EQ(bar.PaneRect(0).left(), 0);
  const int edges[] = {80, 140, 200, 260, 320, 460, 520, 570};
  for (int i = 1; i < 9; ++i) EXPECT_EQ(bar.PaneRect(i).left(), edges[i - 1]) << i;
  for (int i = 0; i < 8; ++i) EXPECT_LT(bar.PaneRect(i).right(), edges[i]) << i;
  EXPECT_EQ(bar.PaneRect(8).right(), 605);
  bar.SetPaneText(3, "1.250s");
  bar.SetPanes({80, 140, 200, 260, 320, 460, 520, 570, -1});  // texts survive a new layout
  EXPECT_EQ(bar.PaneText(3), "1.250s");
  bar.SetPaneText(9, "nowhere");
  EXPECT_EQ(bar.PaneText(9), "");
}

TEST(MessageBox, RecordsThroughTheInstalledService) {
  {
    RecordingMessageBox fake;
    platform::ShowMessageBox(nullptr, "Pass", "Action");
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Pass");
    EXPECT_EQ(fake.boxes[0].caption, "Action");
  }
}

TEST(FileDialog, AChosenFileMakesItsFolderCurrent) {
  ScratchDir dir;
  RecordingFileDialog fake;
  const std::string before = QDir::currentPath().toStdString();
  fake.answers.push_back(dir.File("game.txt"));
  platform::FileDialogRequest request;
  request.filters = {{"*.txt ", "*.txt"}, {"*.* ", "*.*"}};
  request.defaultExtension = "txt";
  EXPECT_EQ(platform::AskFileName(nullptr, request), dir.File("game.txt"));
  EXPECT_EQ(QDir::currentPath(), QDir(QString::fromStdString(dir.path())).canonicalPath());
  // A cancelled dialog leaves the folder.
  EXPECT_EQ(platform::AskFileName(nullptr, request), "");
  EXPECT_EQ(QDir::currentPath(), QDir(QString::fromStdString(dir.path())).canonicalPath());
  ASSERT_EQ(fake.requests.size(), 2u);
  EXPECT_EQ(fake.requests[0].initialDir, ".");
  QDir::setCurrent(QString::fromStdString(before));
}

}  // namespace
