// The window tests' main: one toolkit application for the whole process, set
// up as the program sets it up, under the offscreen platform unless told
// otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/kavlindapp.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpToolkit(app);
  RegisterHostHooks();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
