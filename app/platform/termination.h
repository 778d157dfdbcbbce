// A termination request from outside (SIGTERM) turned into an ordinary event
// on the window's thread, so the program can close its window normally and
// every destructor runs.
#pragma once

#include <functional>

namespace platform {

// Installs the signal handler; `onRequest` runs from the event loop.
// Returns false when the handler could not be installed.
bool HandleTerminationRequests(std::function<void()> onRequest);

}  // namespace platform
