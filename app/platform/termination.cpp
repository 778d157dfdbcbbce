// SIGTERM to the event loop through a socket pair, the usual safe way.
#include "app/platform/termination.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>

namespace platform {

namespace {

int g_pipe[2] = {-1, -1};
std::function<void()> g_onRequest;
QSocketNotifier* g_notifier;

void OnSignal(int) {
  const char byte = 1;
  // Only async-signal-safe work here: one byte to the event loop.
  [[maybe_unused]] ssize_t n = write(g_pipe[0], &byte, 1);
}

}  // namespace

bool HandleTerminationRequests(std::function<void()> onRequest) {
  g_onRequest = std::move(onRequest);
  if (g_pipe[0] >= 0) return true;
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0) return false;
  g_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read);
  QObject::connect(g_notifier, &QSocketNotifier::activated, [] {
    char byte;
    [[maybe_unused]] ssize_t n = read(g_pipe[1], &byte, 1);
    if (g_onRequest) g_onRequest();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  return sigaction(SIGTERM, &action, nullptr) == 0;
}

}  // namespace platform
