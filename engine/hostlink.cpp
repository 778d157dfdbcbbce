/*
 * Hands each engine call to the matching hook. Each pointer is tested at every call, so a host may
 * install just some of them and swap them between calls.
 */
#include "engine/hostlink.h"

#include <chrono>
#include <thread>

int g_paused;
int g_trainingMode;
int g_batchMode;
int g_autoplayWindowStart;
int g_autoplayWindowEnd;

namespace {

HostHooks g_hooks;
// Built on first use, so a notice raised while another unit's globals are being constructed
// already finds a live list.
std::vector<Notice>& Recorded() {
  static std::vector<Notice> notices;
  return notices;
}

}  // namespace

void SetHostHooks(const HostHooks& hooks) { g_hooks = hooks; }

void PumpMessagesAndUpdateStatus() {
  if (g_hooks.pump) g_hooks.pump();
}

void InvalidateMainWindow() {
  if (g_hooks.invalidate) g_hooks.invalidate();
}

void ShowNotice(const char* text, const char* caption) {
  if (g_hooks.notice)
    g_hooks.notice(text, caption);
  else
    Recorded().push_back({text, caption});
}

void HostSleep(int milliseconds) {
  if (g_hooks.sleep)
    g_hooks.sleep(milliseconds);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

const std::vector<Notice>& RecordedNotices() { return Recorded(); }
void ClearRecordedNotices() { Recorded().clear(); }
