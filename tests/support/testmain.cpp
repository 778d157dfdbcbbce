// Test main: every test process works in a scratch folder of its own, with
// the engine's default settings. The static engine object has already read
// "kavlind.ini" from the run folder when main starts; it reloads from the
// scratch folder (where there is none) and writes there at exit, so one test
// process never sees settings another one left behind.
#include <gtest/gtest.h>

#include "engine/logika.h"
#include "tests/support/testsupport.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  WorkInProcessFolder();
  theEngine.LoadSettings();
  theEngine.m_checkInterval = 500000;
  theEngine.NewGame();
  const int result = RUN_ALL_TESTS();
  BackToProcessFolder();
  return result;
}
