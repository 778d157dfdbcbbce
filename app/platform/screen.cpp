// The real screen through the toolkit. Reads grab one pixel of the screen
// that holds the point. The offscreen and minimal platforms have no screen to
// read, and sessions that refuse grabs (Wayland) give an empty picture: both
// count as failed reads and never wait for anything.
#include "app/platform/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace platform {

namespace {

bool HasRealScreen() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  const QString name = QGuiApplication::platformName();
  return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

class ToolkitScreen : public ScreenService {
 public:
  bool ReadPixel(int x, int y, unsigned* rgb) override {
    if (!HasRealScreen()) return false;
    QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen) return false;
    const QRect area = screen->geometry();
    const QImage image = screen->grabWindow(0, x - area.x(), y - area.y(), 1, 1).toImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1) return false;
    *rgb = image.pixel(0, 0) & 0xFFFFFFu;
    return true;
  }

  void PlacePointer(int x, int y) override {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    QCursor::setPos(x, y);
  }
};

ToolkitScreen g_toolkitScreen;
ScreenService* g_service = &g_toolkitScreen;

}  // namespace

void SetScreenService(ScreenService* service) { g_service = service ? service : &g_toolkitScreen; }

bool ReadScreenPixel(int x, int y, unsigned* rgb) { return g_service->ReadPixel(x, y, rgb); }

void PlacePointer(int x, int y) { g_service->PlacePointer(x, y); }

}  // namespace platform
