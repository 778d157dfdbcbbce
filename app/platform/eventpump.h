// Running the event loop from inside long work on the window's thread, and
// the loop's idle moment. While a pump runs, keyboard shortcuts do not act and
// there is no idle pass, as the program's command rules expect.
#pragma once

#include <functional>

namespace platform {

// Delivers every pending event of the thread, then returns.
void DispatchPendingEvents();

// 1 while DispatchPendingEvents runs (also nested).
bool IsPumping();

// Calls `onIdle` each time the main event loop is about to wait for events
// (never from inside DispatchPendingEvents). Replaces an earlier call-back.
void SetIdleHandler(std::function<void()> onIdle);

// Runs the idle call-back now (tests, and code that needs the idle pass's
// effect at once).
void RunIdlePass();

void SleepMilliseconds(int milliseconds);

}  // namespace platform
