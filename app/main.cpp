// The window program: the toolkit's application, the window's start-up, the
// event loop, and an orderly end. The engine object (built before main) writes
// "kavlind.ini" when it is destroyed after main returns.
#include <QApplication>
#include <string>
#include <vector>

#include "app/kavlindapp.h"
#include "app/mainframe.h"
#include "app/platform/termination.h"
#include "engine/filewrite.h"

int main(int argc, char** argv) {
  LetOversizedWritesFail();
  QApplication app(argc, argv);
  SetUpToolkit(app);
  RegisterHostHooks();

  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  if (!theApp.InitInstance(args)) return 1;

  // A termination request closes the window as the user would.
  platform::HandleTerminationRequests([] {
    if (g_pMainFrame) g_pMainFrame->close();
  });

  const int result = app.exec();
  theApp.ExitInstance();
  return result;
}
