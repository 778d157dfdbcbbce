// A stopwatch in seconds with millisecond resolution that can be paused and
// resumed, and the program's three clocks.
#pragma once

class CStopwatch {
 public:
  constexpr CStopwatch() = default;
  virtual ~CStopwatch() = default;

  void Start();
  void Pause();
  void Resume();
  void Stop();
  double Elapsed() const;
  // "m:s" gives "%d:%d" (whole minutes and seconds); any other form "%6.3fs".
  void Format(char* buffer, const char* form) const;

  // The clock every stopwatch reads: seconds since the epoch plus the
  // millisecond part. Tests install their own to drive time.
  using ClockFn = double (*)();
  static void SetClock(ClockFn clock);
  static double Now();

  double m_elapsed = 0;
  int m_running = 0;
  double m_start = 0;
  double m_pauseStart = 0;
  double m_pausedTotal = 0;
};

extern CStopwatch g_moveClock;    // the current search
extern CStopwatch g_engineClock;  // the engine's thinking time in this game
extern CStopwatch g_playerClock;  // the user's thinking time in this game
