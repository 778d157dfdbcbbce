/*
 * Derives elapsed time from the current clock reading minus the start and the paused total, with
 * every reading going through one replaceable clock function. While a stopwatch is not running,
 * Elapsed returns the figure that Pause or Stop froze.
 */
#include "engine/stopwatch.h"

#include <chrono>
#include <cstdio>
#include <cstring>

CStopwatch g_moveClock;
CStopwatch g_engineClock;
CStopwatch g_playerClock;

namespace {

double WallClock() {
  using namespace std::chrono;
  const long long ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return static_cast<double>(ms / 1000) + static_cast<double>(ms % 1000) * 0.001;
}

CStopwatch::ClockFn g_clock = WallClock;

}  // namespace

// A null clock restores the wall clock.
void CStopwatch::SetClock(ClockFn clock) { g_clock = clock ? clock : WallClock; }
double CStopwatch::Now() { return g_clock(); }

void CStopwatch::Start() {
  m_start = Now();
  m_pauseStart = 0;
  m_pausedTotal = 0;
  m_running = 1;
}

void CStopwatch::Pause() {
  // A repeated Pause must not move m_pauseStart, or Resume would add too short a pause.
  if (m_running != 1) return;
  const double now = Now();
  m_pauseStart = now;
  m_elapsed = now - m_start - m_pausedTotal;
  m_running = 0;
}

void CStopwatch::Resume() {
  // Zero m_pauseStart means no pause is pending.
  if (m_pauseStart != 0) m_pausedTotal += Now() - m_pauseStart;
  m_running = 1;
  m_pauseStart = 0;
}

void CStopwatch::Stop() {
  if (m_running == 1) m_elapsed = Now() - m_start - m_pausedTotal;
  m_running = 0;
}

double CStopwatch::Elapsed() const {
  return m_running ? Now() - m_start - m_pausedTotal : m_elapsed;
}

void CStopwatch::Format(char* buffer, const char* form) const {
  const double t = Elapsed();
  if (std::strcmp(form, "m:s") == 0) {
    // 125.5 s gives 2 and 5, printed as "2:5" without zero padding.
    const int minutes = static_cast<int>(t) / 60;
    const int seconds = static_cast<int>(t - 60 * minutes);
    std::sprintf(buffer, "%d:%d", minutes, seconds);
  } else {
    std::sprintf(buffer, "%6.3fs", t);
  }
}
