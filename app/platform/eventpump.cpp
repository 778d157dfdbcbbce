// The event pump for long work and the main loop's idle moment.
#include "app/platform/eventpump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

namespace platform {

namespace {

int g_pumpDepth;
std::function<void()> g_onIdle;
bool g_idleConnected;
bool g_inIdle;

}  // namespace

void DispatchPendingEvents() {
  ++g_pumpDepth;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  --g_pumpDepth;
}

bool IsPumping() { return g_pumpDepth > 0; }

void RunIdlePass() {
  // The idle work may itself post events; it never re-enters itself.
  if (g_inIdle || !g_onIdle) return;
  g_inIdle = true;
  g_onIdle();
  g_inIdle = false;
}

void SetIdleHandler(std::function<void()> onIdle) {
  g_onIdle = std::move(onIdle);
  if (g_idleConnected) return;
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
      if (!IsPumping()) RunIdlePass();
    });
    g_idleConnected = true;
  }
}

void SleepMilliseconds(int milliseconds) {
  if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

}  // namespace platform
