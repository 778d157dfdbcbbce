// The real screen. On X it is the X server's, whose root window coordinates
// are device pixels: a read takes the pixel off the root window when one of
// the server's screens holds it (those its Xinerama extension lists, which
// the RandR extension answers for where it runs, else the root window
// itself), and the server puts the pointer. Both go through the X libraries
// the toolkit's X platform has loaded.
// Elsewhere through the toolkit, whose coordinates are logical ones: device
// pixels divided by its scale (QT_SCALE_FACTOR, a high-density display).
// Reads grab the logical pixel that holds the point on the screen that holds
// it and pick the device pixel out of the grab. The toolkit rounds a
// screen's size to whole logical pixels, so a screen's device pixels end
// where the next screen begins; the pointer goes to the logical pixel that
// holds the point.
// The offscreen and minimal platforms have no screen to read, and sessions
// that refuse grabs (Wayland) give an empty picture: both count as failed
// reads and never wait for anything.
#include "app/platform/screen.h"

#include <sys/uio.h>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QLibrary>
#include <QPixmap>
#include <QScreen>
#include <QtMath>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

QNativeInterface::QX11Application* X11() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}

// The toolkit's own X display connection; nullptr on another platform.
Display* XDisplay() {
  auto* x11 = X11();
  return x11 ? x11->display() : nullptr;
}

// A function of Xlib or xcb, nullptr for a toolkit without it. The toolkit's
// X platform has loaded both already; this only finds them.
template <typename Function>
Function XFunction(const char* name) {
  return reinterpret_cast<Function>(QLibrary::resolve(QStringLiteral("X11"), 6, name));
}
template <typename Function>
Function XcbFunction(const char* name) {
  return reinterpret_cast<Function>(QLibrary::resolve(QStringLiteral("xcb"), 1, name));
}

XWindow XRoot(Display* display) {
  static const auto root = XFunction<XWindow (*)(Display*)>("XDefaultRootWindow");
  return root ? root(display) : 0;
}

// The X root window, asked from the server so that it follows a change of
// the screens' size; empty when it cannot be had.
QRect XRootArea(Display* display) {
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

// xcb's types for a request of an extension, laid out as its headers lay
// them out.
struct XcbExtension {
  const char* name;
  int id;
};
struct XcbRequest {
  size_t parts;
  XcbExtension* extension;
  uint8_t opcode;
  uint8_t noReply;
};
struct XcbExtensionData {
  uint8_t type, unused;
  uint16_t sequence;
  uint32_t length;
  uint8_t present, major, firstEvent, firstError;
};

// The X server's screens as its Xinerama extension lists them; none where it
// has no such list. Asked through xcb, as the toolkit asks its other
// extensions, each time, so that the list follows a change of screens.
std::vector<QRect> XineramaScreens() {
  std::vector<QRect> screens;
  auto* x11 = X11();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  using ExtensionData = const XcbExtensionData* (*)(xcb_connection_t*, XcbExtension*);
  using SendRequest = unsigned (*)(xcb_connection_t*, int, iovec*, const XcbRequest*);
  using WaitForReply = void* (*)(xcb_connection_t*, unsigned, void**);
  static const auto data = XcbFunction<ExtensionData>("xcb_get_extension_data");
  static const auto send = XcbFunction<SendRequest>("xcb_send_request");
  static const auto wait = XcbFunction<WaitForReply>("xcb_wait_for_reply");
  static XcbExtension xinerama = {"XINERAMA", 0};
  if (!connection || !data || !send || !wait) return screens;
  // Sending a request of a missing extension would close the connection.
  const XcbExtensionData* extension = data(connection, &xinerama);
  if (!extension || !extension->present) return screens;
  // XineramaQueryScreens: four bytes that xcb fills in. xcb takes the two
  // parts before the request's for its own use. Checked: an error comes
  // back here instead of to the toolkit's events.
  uint8_t header[4] = {};
  iovec parts[3] = {};
  parts[2].iov_base = header;
  parts[2].iov_len = sizeof header;
  const XcbRequest request = {1, &xinerama, 5, 0};
  const unsigned sequence = send(connection, 1, parts + 2, &request);
  if (!sequence) return screens;
  void* error = nullptr;
  auto* reply = static_cast<const unsigned char*>(wait(connection, sequence, &error));
  std::free(error);
  if (!reply) return screens;
  // The reply: its length past the first 32 bytes in 4-byte units at byte 4,
  // the count at byte 8, then x, y, width and height of each screen, 16 bits
  // each, from byte 32.
  uint32_t length = 0, count = 0;
  std::memcpy(&length, reply + 4, 4);
  std::memcpy(&count, reply + 8, 4);
  for (uint32_t i = 0; i < count && i < length / 2; ++i) {
    int16_t place[2];
    uint16_t size[2];
    std::memcpy(place, reply + 32 + 8 * i, 4);
    std::memcpy(size, reply + 36 + 8 * i, 4);
    screens.emplace_back(place[0], place[1], size[0], size[1]);
  }
  std::free(const_cast<unsigned char*>(reply));
  return screens;
}

// Whether one of the X server's screens holds device pixel `p`.
bool OnAnXScreen(Display* display, QPoint p) {
  std::vector<QRect> screens = XineramaScreens();
  if (screens.empty()) screens.push_back(XRootArea(display));
  for (const QRect& screen : screens)
    if (screen.contains(p)) return true;
  return false;
}

// Xlib's colour cell.
struct XColour {
  unsigned long pixel;
  unsigned short red, green, blue;
  char flags, unused;
};

// The colour of device pixel `p` of the X root window, off the server.
bool ReadXPixel(Display* display, QPoint p, unsigned* rgb) {
  using GetImage = void* (*)(Display*, XWindow, int, int, unsigned, unsigned, unsigned long, int);
  static const auto getImage = XFunction<GetImage>("XGetImage");
  static const auto getPixel = XFunction<unsigned long (*)(void*, int, int)>("XGetPixel");
  static const auto destroyImage = XFunction<int (*)(void*)>("XDestroyImage");
  static const auto defaultScreen = XFunction<int (*)(Display*)>("XDefaultScreen");
  static const auto defaultColormap =
      XFunction<unsigned long (*)(Display*, int)>("XDefaultColormap");
  static const auto queryColour =
      XFunction<int (*)(Display*, unsigned long, XColour*)>("XQueryColor");
  const XWindow root = XRoot(display);
  if (!getImage || !getPixel || !destroyImage || !defaultScreen || !defaultColormap ||
      !queryColour || !root)
    return false;
  const int kZPixmap = 2;
  void* image = getImage(display, root, p.x(), p.y(), 1, 1, ~0ul, kZPixmap);
  if (!image) return false;
  XColour colour = {getPixel(image, 0, 0), 0, 0, 0, 0, 0};
  destroyImage(image);
  // The root window's colour map gives the pixel's colour in 16 bits a
  // channel, whatever the screen's visual.
  if (!queryColour(display, defaultColormap(display, defaultScreen(display)), &colour))
    return false;
  *rgb = static_cast<unsigned>(colour.red >> 8) << 16 |
         static_cast<unsigned>(colour.green >> 8) << 8 | static_cast<unsigned>(colour.blue >> 8);
  return true;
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
// within that the edge is where another screen begins (`edges`).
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

// A toolkit screen in device pixels: the toolkit keeps its top left.
QRect DeviceGeometry(const QScreen* screen) {
  std::vector<int> rights, bottoms;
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

// The toolkit screen that holds device pixel `p`, and its device geometry.
QScreen* ScreenAtDevicePixel(QPoint p, QRect* device = nullptr) {
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect area = DeviceGeometry(screen);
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
#if QT_CONFIG(xcb)
    if (Display* display = XDisplay())
      return OnAnXScreen(display, QPoint(x, y)) && ReadXPixel(display, QPoint(x, y), rgb);
#endif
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
