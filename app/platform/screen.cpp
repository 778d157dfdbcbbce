// The real screen through the toolkit. The service's points are the screen's
// device pixels, while the toolkit's coordinates are logical ones: device
// pixels divided by its scale (QT_SCALE_FACTOR, a high-density display).
// Reads grab the logical pixel that holds the point on the screen that holds
// it and pick the device pixel out of the grab. The toolkit rounds a
// screen's size to whole logical pixels, so a screen's device pixels end
// where the X root window ends or the next screen begins. On X the pointer
// is put by the X server itself, whose root coordinates are device pixels
// (through the toolkit a pointer only lands on device pixels that are whole
// logical ones).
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
#include <cmath>
#include <limits>
#include <vector>

namespace platform {

namespace {

bool HasApplication() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()); }

bool HasRealScreen() {
  if (!HasApplication()) return false;
  const QString name = QGuiApplication::platformName();
  return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

#if QT_CONFIG(xcb)
using XWindow = unsigned long;

// The toolkit's own X display connection; nullptr on another platform.
Display* XDisplay() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

// A function of Xlib, nullptr for a toolkit without it. The toolkit's X
// platform has loaded Xlib already; this only finds it.
template <typename Function>
Function XFunction(const char* name) {
  return reinterpret_cast<Function>(QLibrary::resolve(QStringLiteral("X11"), 6, name));
}

XWindow XRoot(Display* display) {
  static const auto root = XFunction<XWindow (*)(Display*)>("XDefaultRootWindow");
  return root ? root(display) : 0;
}

// The X root window in device pixels, asked from the server so that it
// follows a change of the screen's size; empty off X.
QRect XRootArea() {
  Display* display = XDisplay();
  if (!display) return {};
  using GetGeometry =
      int (*)(Display*, XWindow, XWindow*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
  static const auto geometry = XFunction<GetGeometry>("XGetGeometry");
  const XWindow root = XRoot(display);
  if (!geometry || !root) return {};
  XWindow parent = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!geometry(display, root, &parent, &x, &y, &width, &height, &border, &depth)) return {};
  return QRect(0, 0, static_cast<int>(width), static_cast<int>(height));
}

// The X server's pointer warp; false where there is none.
bool WarpXPointer(int x, int y) {
  Display* display = XDisplay();
  if (!display) return false;
  using WarpPointer = int (*)(Display*, XWindow, XWindow, int, int, unsigned, unsigned, int, int);
  static const auto warp = XFunction<WarpPointer>("XWarpPointer");
  static const auto flush = XFunction<int (*)(Display*)>("XFlush");
  const XWindow root = XRoot(display);
  if (!warp || !flush || !root) return false;
  warp(display, 0, root, 0, 0, 0, 0, x, y);
  flush(display);
  return true;
}
#endif

// The far edge, in device pixels, of a screen that starts at `start` and is
// `logical` pixels long. The toolkit rounds the device length divided by the
// scale, so the length times the scale may miss the edge by up to half a
// logical pixel either way (scale 3 makes 1024 pixels 341 logical ones);
// within that the edge is where the X root window ends or another screen
// begins (`edges`).
int FarEdge(int start, int logical, qreal r, const std::vector<int>& edges) {
  const qreal scaled = start + logical * r;
  int edge = qRound(scaled);
  qreal miss = std::numeric_limits<qreal>::max();
  for (int e : edges)
    if (e > start && qRound((e - start) / r) == logical && std::abs(e - scaled) < miss) {
      edge = e;
      miss = std::abs(e - scaled);
    }
  return edge;
}

// A screen in device pixels: the toolkit keeps its top left. `root` is the
// X root window, empty off X.
QRect DeviceGeometry(const QScreen* screen, const QRect& root) {
  std::vector<int> rights, bottoms;
  if (!root.isEmpty()) {
    rights.push_back(root.right() + 1);
    bottoms.push_back(root.bottom() + 1);
  }
  for (const QScreen* other : QGuiApplication::screens())
    if (other != screen) {
      rights.push_back(other->geometry().left());
      bottoms.push_back(other->geometry().top());
    }
  const QRect area = screen->geometry();
  const qreal r = screen->devicePixelRatio();
  return QRect(area.topLeft(), QPoint(FarEdge(area.left(), area.width(), r, rights) - 1,
                                      FarEdge(area.top(), area.height(), r, bottoms) - 1));
}

// The screen that holds device pixel `p`, and its device geometry.
QScreen* ScreenAtDevicePixel(QPoint p, QRect* device = nullptr) {
  QRect root;
#if QT_CONFIG(xcb)
  root = XRootArea();
#endif
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect area = DeviceGeometry(screen, root);
    if (!area.contains(p)) continue;
    if (device) *device = area;
    return screen;
  }
  return nullptr;
}

class ToolkitScreen : public ScreenService {
 public:
  bool ReadPixel(int x, int y, unsigned* rgb) override {
    if (!HasRealScreen()) return false;
    QRect device;
    QScreen* screen = ScreenAtDevicePixel(QPoint(x, y), &device);
    if (!screen) return false;
    // The grab takes logical coordinates within the screen and gives device
    // pixels; logical pixel l starts at device pixel round(l r) of the screen.
    // The logical pixel that holds the point covers it whole at a whole
    // scale; at others two logical pixels do. At the far edges they may
    // reach past the screen's logical size and its device pixels; the grab
    // takes them, and only the point on the screen is read.
    const qreal r = screen->devicePixelRatio();
    const int n = qFuzzyCompare(r, static_cast<qreal>(qRound(r))) ? 1 : 2;
    const int dx = x - device.x(), dy = y - device.y();
    const int lx = qFloor(dx / r), ly = qFloor(dy / r);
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
