// The node poll: node counting, the pump once per interval, the pause loop and
// the time budget, observed through recording host hooks and a driven clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/stopwatch.h"
#include "tests/support/testsupport.h"

namespace {

// What the fakes saw, in order: "pump@<nodes>" and "sleep<ms>".
std::vector<std::string> g_events;
// Pump calls so far, and the calls (1-based) at which the fake pump sets and
// clears the pause flag (0 = never).
int g_pumps;
int g_pauseAtPump;
int g_resumeAtPump;
int g_breakAtPump;  // the call at which the fake pump delivers Break thinking
// Seconds each fake sleep advances the fake clock.
double g_sleepAdvance;

void RecordingPump() {
  ++g_pumps;
  g_events.push_back("pump@" + std::to_string(theEngine.m_pocetpozic));
  if (g_pumps == g_pauseAtPump) g_paused = 1;
  if (g_pumps == g_resumeAtPump) g_paused = 0;
  if (g_pumps == g_breakAtPump) theEngine.m_stop = 1;
}

void RecordingSleep(int ms) {
  g_events.push_back("sleep" + std::to_string(ms));
  if (g_sleepAdvance) FakeClock::Advance(g_sleepAdvance);
}

class PollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFixedDepth_ = e_.m_fixedDepth;
    savedInterval_ = e_.m_checkInterval;
    g_events.clear();
    g_pumps = g_pauseAtPump = g_resumeAtPump = g_breakAtPump = 0;
    g_sleepAdvance = 0;
    g_paused = 0;
    HostHooks hooks;
    hooks.pump = RecordingPump;
    hooks.sleep = RecordingSleep;
    SetHostHooks(hooks);
    e_.m_pocetpozic = 0;
    e_.m_nodesAtLastCheck = 0;
    e_.m_checkInterval = 10;
    e_.m_stop = 0;
    e_.m_fixedDepth = 1;
    e_.m_timeBudget = 0;
    e_.m_searchStart = 0;
  }
  void TearDown() override {
    SetHostHooks({});
    g_paused = 0;
    e_.m_fixedDepth = savedFixedDepth_;
    e_.m_checkInterval = savedInterval_;
  }
  void Poll(int times) {
    for (int i = 0; i < times; ++i) e_.PollNode();
  }

  CLogika& e_ = theEngine;
  int savedFixedDepth_ = 0;
  int savedInterval_ = 0;
};

TEST_F(PollTest, PumpsOncePerIntervalAfterTheIntervalIsExceeded) {
  Poll(10);
  EXPECT_EQ(e_.m_pocetpozic, 10);
  EXPECT_TRUE(g_events.empty());  // 10 nodes do not exceed 0 + 10
  Poll(1);
  EXPECT_EQ(g_events, std::vector<std::string>{"pump@11"});
  EXPECT_EQ(e_.m_nodesAtLastCheck, 10);
  Poll(24);
  EXPECT_EQ(g_events, (std::vector<std::string>{"pump@11", "pump@21", "pump@31"}));
  EXPECT_EQ(e_.m_pocetpozic, 35);
  EXPECT_EQ(e_.m_nodesAtLastCheck, 30);
}

TEST_F(PollTest, CheckPointStepsOneIntervalAtATime) {
  // A count far ahead of the last check (as after nodes counted elsewhere)
  // is caught up one interval per poll, pumping at each.
  e_.m_pocetpozic = 45;
  for (int i = 1; i <= 4; ++i) {
    e_.PollNode();
    EXPECT_EQ(e_.m_nodesAtLastCheck, 10 * i);
    EXPECT_EQ(g_pumps, i);
  }
  // Node 50 exceeds 40 + 10 no longer: no pump until node 51.
  e_.PollNode();
  EXPECT_EQ(e_.m_pocetpozic, 50);
  EXPECT_EQ(g_pumps, 4);
  e_.PollNode();
  EXPECT_EQ(g_pumps, 5);
  EXPECT_EQ(e_.m_nodesAtLastCheck, 50);
}

TEST_F(PollTest, IntervalFromTheEngineAndSixtyFourBitCounts) {
  e_.m_checkInterval = 500000;
  e_.m_pocetpozic = (int64_t{1} << 33) + 499999;
  e_.m_nodesAtLastCheck = int64_t{1} << 33;
  Poll(1);
  EXPECT_EQ(g_pumps, 0);
  Poll(1);
  EXPECT_EQ(g_pumps, 1);
  EXPECT_EQ(e_.m_nodesAtLastCheck, (int64_t{1} << 33) + 500000);
}

TEST_F(PollTest, PauseWaitsInHalfSecondStepsAndPumpsEachTime) {
  g_pauseAtPump = 1;   // the first pump's messages include a Pause
  g_resumeAtPump = 4;  // the fourth one the second Pause
  Poll(11);
  EXPECT_EQ(g_events, (std::vector<std::string>{"pump@11", "sleep500", "pump@11", "sleep500",
                                                "pump@11", "sleep500", "pump@11"}));
  EXPECT_EQ(g_paused, 0);
  // The search goes on without waiting until the next check.
  Poll(10);
  EXPECT_EQ(g_events.size(), 8u);
  EXPECT_EQ(g_events.back(), "pump@21");
}

TEST_F(PollTest, PauseLeftOverFromBeforeHoldsTheFirstCheck) {
  g_paused = 1;
  g_resumeAtPump = 2;
  Poll(11);
  EXPECT_EQ(g_events, (std::vector<std::string>{"pump@11", "sleep500", "pump@11"}));
}

TEST_F(PollTest, NoPauseMeansNoSleep) {
  Poll(31);
  for (const std::string& ev : g_events) EXPECT_EQ(ev.rfind("pump@", 0), 0u) << ev;
  EXPECT_EQ(g_pumps, 3);
}

class PollClockTest : public PollTest {
 protected:
  void SetUp() override {
    PollTest::SetUp();
    g_engineClock.Start();
    e_.m_fixedDepth = 0;
  }
  void TearDown() override {
    g_engineClock.Stop();
    PollTest::TearDown();
  }
  FakeClock clock_;
};

TEST_F(PollClockTest, StopsOnlyWhenTheBudgetIsStrictlyExceeded) {
  FakeClock::Advance(3.0);
  e_.m_searchStart = g_engineClock.Elapsed();  // 3 s into the game
  e_.m_timeBudget = 2.5;
  FakeClock::Advance(2.5);
  Poll(11);  // exactly the budget
  EXPECT_EQ(g_pumps, 1);
  EXPECT_EQ(e_.m_stop, 0);
  FakeClock::Advance(0.25);
  Poll(9);  // over the budget, but no check yet
  EXPECT_EQ(e_.m_stop, 0);
  Poll(1);
  EXPECT_EQ(g_pumps, 2);
  EXPECT_EQ(e_.m_stop, 1);
}

TEST_F(PollClockTest, PausedTimeCountsOnlyAfterThePause) {
  // The time test follows the pause loop: sleeping past the budget stops the
  // search at the same check.
  e_.m_timeBudget = 1.0;
  g_pauseAtPump = 1;
  g_resumeAtPump = 4;
  g_sleepAdvance = 0.5;
  Poll(11);
  EXPECT_EQ(g_pumps, 4);
  EXPECT_EQ(e_.m_stop, 1);
}

TEST_F(PollClockTest, FixedDepthNeverStops) {
  e_.m_fixedDepth = 1;
  e_.m_timeBudget = 0.5;
  FakeClock::Advance(1000.0);
  Poll(100);
  EXPECT_EQ(g_pumps, 9);
  EXPECT_EQ(e_.m_stop, 0);
}

TEST_F(PollClockTest, BreakThinkingFromThePumpIsKept) {
  // The poll only ever raises the flag: a stop request dispatched by the pump
  // survives a time test that finds time left.
  e_.m_timeBudget = 100.0;
  g_breakAtPump = 1;
  Poll(11);
  EXPECT_EQ(e_.m_stop, 1);
}

}  // namespace
