// The real screen through the toolkit. The service's points are the screen's
// device pixels, while the toolkit's coordinates are logical ones: device
// pixels divided by its scale (QT_SCALE_FACTOR, a high-density display).
// Reads grab the logical pixel that holds the point on the screen that holds
// it and pick the device pixel out of the grab. On X the pointer is put by
// the X server itself, whose root coordinates are device pixels (through the
// toolkit a pointer only lands on device pixels that are whole logical ones).
// The offscreen and minimal platforms have no screen to read, and sessions
// that refuse grabs (Wayland) give an empty picture: both count as failed
// reads and never wait for anything.
#include "app/platform/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QLibrary>
#include <QPixmap>
#include <QScreen>
#include <QtMath>
#include <algorithm>

namespace platform {

namespace {

bool HasApplication() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()); }

bool HasRealScreen() {
  if (!HasApplication()) return false;
  const QString name = QGuiApplication::platformName();
  return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

// A screen in device pixels: the toolkit keeps its top left and scales its
// size.
QRect DeviceGeometry(const QScreen* screen) {
  const QRect area = screen->geometry();
  const qreal r = screen->devicePixelRatio();
  return QRect(area.topLeft(), QSize(qRound(area.width() * r), qRound(area.height() * r)));
}

QScreen* ScreenAtDevicePixel(QPoint p) {
  for (QScreen* screen : QGuiApplication::screens())
    if (DeviceGeometry(screen).contains(p)) return screen;
  return nullptr;
}

#if QT_CONFIG(xcb)
// The X server's pointer warp on the toolkit's own display connection;
// false where there is none (another platform, a toolkit without Xlib).
bool WarpXPointer(int x, int y) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return false;
  using DefaultRootWindow = unsigned long (*)(Display*);
  using WarpPointer =
      int (*)(Display*, unsigned long, unsigned long, int, int, unsigned, unsigned, int, int);
  using Flush = int (*)(Display*);
  // The toolkit's X platform has loaded Xlib already; this only finds it.
  static const auto root = reinterpret_cast<DefaultRootWindow>(
      QLibrary::resolve(QStringLiteral("X11"), 6, "XDefaultRootWindow"));
  static const auto warp =
      reinterpret_cast<WarpPointer>(QLibrary::resolve(QStringLiteral("X11"), 6, "XWarpPointer"));
  static const auto flush =
      reinterpret_cast<Flush>(QLibrary::resolve(QStringLiteral("X11"), 6, "XFlush"));
  if (!root || !warp || !flush) return false;
  warp(display, 0, root(display), 0, 0, 0, 0, x, y);
  flush(display);
  return true;
}
#endif

class ToolkitScreen : public ScreenService {
 public:
  bool ReadPixel(int x, int y, unsigned* rgb) override {
    if (!HasRealScreen()) return false;
    QScreen* screen = ScreenAtDevicePixel(QPoint(x, y));
    if (!screen) return false;
    // The grab takes logical coordinates within the screen and gives device
    // pixels; logical pixel l starts at device pixel round(l r) of the screen.
    // The logical pixel that holds the point covers it whole at a whole
    // scale; at others two logical pixels, kept on the screen, do.
    const QRect device = DeviceGeometry(screen);
    const QSize logical = screen->geometry().size();
    const qreal r = screen->devicePixelRatio();
    const int n = qFuzzyCompare(r, static_cast<qreal>(qRound(r))) ? 1 : 2;
    const int dx = x - device.x(), dy = y - device.y();
    const int lx = std::max(0, std::min(qFloor(dx / r), logical.width() - n));
    const int ly = std::max(0, std::min(qFloor(dy / r), logical.height() - n));
    const QImage image = screen->grabWindow(0, lx, ly, n, n).toImage();
    const int ix = dx - qRound(lx * r), iy = dy - qRound(ly * r);
    if (image.isNull() || !image.valid(ix, iy)) return false;
    *rgb = image.pixel(ix, iy) & 0xFFFFFFu;
    return true;
  }

  void PlacePointer(int x, int y) override {
    if (!HasApplication()) return;
#if QT_CONFIG(xcb)
    if (WarpXPointer(x, y)) return;
#endif
    // Elsewhere the logical pixel that holds the device pixel.
    QScreen* screen = ScreenAtDevicePixel(QPoint(x, y));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QPoint origin = screen->geometry().topLeft();
    const qreal r = screen->devicePixelRatio();
    QCursor::setPos(screen, origin.x() + qFloor((x - origin.x()) / r),
                    origin.y() + qFloor((y - origin.y()) / r));
  }
};

ToolkitScreen g_toolkitScreen;
ScreenService* g_service = &g_toolkitScreen;

}  // namespace

void SetScreenService(ScreenService* service) { g_service = service ? service : &g_toolkitScreen; }

bool ReadScreenPixel(int x, int y, unsigned* rgb) { return g_service->ReadPixel(x, y, rgb); }

void PlacePointer(int x, int y) { g_service->PlacePointer(x, y); }

}  // namespace platform
