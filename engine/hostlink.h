// The engine's only ties to the window program: the flags of the window that
// the engine reads, and the call-backs it makes during long work. Until the
// window registers its own, the call-backs are harmless: the pump does
// nothing, notices are recorded (never shown, never blocking), and the pause
// loop sleeps for real.
#pragma once

#include <string>
#include <vector>

// Window flags read by the engine (written by the window and its runs).
extern int g_paused;               // the searches wait while it is 1
extern int g_trainingMode;         // "Training mode": analyse, play no move
extern int g_batchMode;            // 0 interactive, 1 self-play, 2 endgame-set run
extern int g_autoplayWindowStart;  // self-play position window, highest empties
extern int g_autoplayWindowEnd;    // self-play position window, lowest empties

struct HostHooks {
  // Dispatch messages, refresh status.
  void (*pump)() = nullptr;
  // Repaint the whole window.
  void (*invalidate)() = nullptr;
  // A modal OK box.
  void (*notice)(const char* text, const char* caption) = nullptr;
  // The pause loop's wait.
  void (*sleep)(int milliseconds) = nullptr;
};

// Installs the window's call-backs; members left null take the defaults.
void SetHostHooks(const HostHooks& hooks);

void PumpMessagesAndUpdateStatus();
void InvalidateMainWindow();
void ShowNotice(const char* text, const char* caption);
void HostSleep(int milliseconds);

// Notices shown while no window hook is installed, oldest first.
struct Notice {
  std::string text;
  std::string caption;
};
const std::vector<Notice>& RecordedNotices();
void ClearRecordedNotices();
