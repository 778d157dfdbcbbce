// Stopwatch sequences on a clock the test drives.
#include <gtest/gtest.h>

#include <string>

#include "engine/stopwatch.h"
#include "tests/support/testsupport.h"

namespace {

// Members are built in order, so the fake clock exists before the stopwatch and outlives it. Each
// test gets a fresh pair.
class StopwatchTest : public ::testing::Test {
 protected:
  FakeClock clock_;
  CStopwatch w_;
};

TEST_F(StopwatchTest, PauseFreezesAndResumeContinues) {
  w_.Start();
  FakeClock::Advance(1.0);
  w_.Pause();
  FakeClock::Advance(5.0);
  EXPECT_DOUBLE_EQ(w_.Elapsed(), 1.0);
  w_.Resume();
  FakeClock::Advance(1.0);
  EXPECT_DOUBLE_EQ(w_.Elapsed(), 2.0);
}

// Paused at 1 s, again at 3 s, resumed at 4 s, read at 5 s: the whole 3 s gap is left out. Had the
// second Pause moved the pause time, the reading would be 4.
TEST_F(StopwatchTest, SecondPauseChangesNothing) {
  w_.Start();
  FakeClock::Advance(1.0);
  w_.Pause();
  FakeClock::Advance(2.0);
  w_.Pause();
  FakeClock::Advance(1.0);
  w_.Resume();
  FakeClock::Advance(1.0);
  EXPECT_DOUBLE_EQ(w_.Elapsed(), 2.0);
}

TEST_F(StopwatchTest, StopOnPausedKeepsThePauseTime) {
  w_.Start();
  FakeClock::Advance(3.0);
  w_.Pause();
  FakeClock::Advance(4.0);
  w_.Stop();
  FakeClock::Advance(4.0);
  EXPECT_DOUBLE_EQ(w_.Elapsed(), 3.0);
}

TEST_F(StopwatchTest, ResumeFromStoppedKeepsCountingSinceStart) {
  w_.Start();
  FakeClock::Advance(2.0);
  w_.Stop();
  FakeClock::Advance(3.0);
  w_.Resume();  // no pause open: the time since Start counts again
  FakeClock::Advance(1.0);
  EXPECT_DOUBLE_EQ(w_.Elapsed(), 6.0);
}

// Start must drop the 10 s pause total; subtracting it from the new run would give -9.5.
TEST_F(StopwatchTest, StartForgetsEarlierPauses) {
  w_.Start();
  FakeClock::Advance(1.0);
  w_.Pause();
  FakeClock::Advance(10.0);
  w_.Resume();
  w_.Start();
  FakeClock::Advance(0.5);
  EXPECT_DOUBLE_EQ(w_.Elapsed(), 0.5);
}

TEST_F(StopwatchTest, StartedAndPausedAtOnceReadsZero) {
  w_.Start();
  w_.Pause();
  FakeClock::Advance(30.0);
  EXPECT_DOUBLE_EQ(w_.Elapsed(), 0.0);
}

TEST_F(StopwatchTest, NeverStartedFormats) {
  char buf[32];
  EXPECT_DOUBLE_EQ(w_.Elapsed(), 0.0);
  w_.Format(buf, "m:s");
  EXPECT_STREQ(buf, "0:0");
  w_.Format(buf, "s");
  EXPECT_STREQ(buf, " 0.000s");
}

struct FormatCase {
  double seconds;
  const char* form;
  const char* text;
};

// Minutes and seconds are truncated and not zero-padded: 725.4 s is 12 * 60 + 5.4, so "12:5". The
// form is case-sensitive: "M:S", like the empty form, gives plain seconds.
TEST_F(StopwatchTest, FormatBoundaries) {
  const FormatCase cases[] = {
      {59.999, "m:s", "0:59"}, {60.0, "m:s", "1:0"},       {725.4, "m:s", "12:5"},
      {125.7, "m:s", "2:5"},   {725.4, "M:S", "725.400s"}, {1.25, "", " 1.250s"},
  };
  for (const FormatCase& c : cases) {
    CStopwatch w;
    w.Start();
    FakeClock::Advance(c.seconds);
    w.Stop();
    char buf[32];
    w.Format(buf, c.form);
    EXPECT_STREQ(buf, c.text) << c.seconds << " " << c.form;
  }
}

TEST(StopwatchClock, WallClockHasMilliseconds) {
  const double a = CStopwatch::Now();
  EXPECT_GT(a, 1.6e9);
  // Adding 0.5 before the cast rounds to the nearest millisecond. The tolerance is needed because
  // doubles of this size are about 2.4e-7 s apart, so a * 1000 is rarely exactly whole.
  EXPECT_NEAR(a * 1000 - static_cast<long long>(a * 1000 + 0.5), 0.0, 1e-3);
}

}  // namespace
