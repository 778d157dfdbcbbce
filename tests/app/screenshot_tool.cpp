// Saves a PNG of the whole screen of the X server in DISPLAY. With a colour
// and a time limit it first waits until that colour shows somewhere on the
// screen (the window under test is up), and fails if it never does.
//   screenshot_tool OUT.png [RRGGBB SECONDS]
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace {

bool Shows(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      if ((image.pixel(x, y) & 0xFFFFFF) == colour) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: %s OUT.png [RRGGBB SECONDS]\n", argv[0]);
    return 2;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 2;
  const bool wait = argc == 4;
  const QRgb colour = wait ? static_cast<QRgb>(std::strtoul(argv[2], nullptr, 16)) : 0;
  const int limitMs = wait ? std::atoi(argv[3]) * 1000 : 0;
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    const QImage image = screen->grabWindow(0).toImage();
    if (!wait || Shows(image, colour)) {
      if (!image.save(argv[1], "PNG")) return 2;
      return 0;
    }
    if (timer.elapsed() > limitMs) {
      image.save(argv[1], "PNG");
      std::fprintf(stderr, "screenshot_tool: colour %s never showed\n", argv[2]);
      return 1;
    }
    QThread::msleep(200);
  }
}
