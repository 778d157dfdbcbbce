// The window tests' main: one toolkit application for the whole process, set
// up as the program sets it up, under the offscreen platform unless told
// otherwise. Like the engine's tests, every test process works in a scratch
// folder of its own, so the files the program writes in its folder
// ("lastgame.txt", "kavlind.ini") never meet another process's.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/kavlindapp.h"
#include "engine/logika.h"
#include "tests/support/testsupport.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpToolkit(app);
  RegisterHostHooks();
  ::testing::InitGoogleTest(&argc, argv);
  WorkInProcessFolder();
  theEngine.LoadSettings();
  theEngine.NewGame();
  const int result = RUN_ALL_TESTS();
  BackToProcessFolder();
  return result;
}
