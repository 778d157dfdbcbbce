// The application object and the start-up and shut-down of the window
// program. main() creates the toolkit's application, then calls
// CKavlindApp::InitInstance, runs the event loop and calls ExitInstance.
#pragma once

#include <string>
#include <vector>

#include "engine/hostlink.h"

class CKavlindDoc;
class CMainFrame;
class CKavlindView;
class QApplication;

class CKavlindApp {
 public:
  constexpr CKavlindApp() = default;

  // Builds the document, the frame with its bars, the form view, and shows
  // the window. `args` are the command-line arguments after the program
  // name. Returns false when the program must end.
  bool InitInstance(const std::vector<std::string>& args);
  // Destroys the window and the document (the engine stays until exit).
  void ExitInstance();

  // Help/About: the About box, modal.
  void OnAppAbout();

  CMainFrame* m_pMainWnd = nullptr;
  CKavlindDoc* m_pDocument = nullptr;
};

extern CKavlindApp theApp;

// Settings of the toolkit the program relies on: the style, the fonts, no
// icons in menus. Called once after the toolkit's application is created.
void SetUpToolkit(QApplication& app);

// The engine's call-backs into the window, and their registration.
HostHooks ProgramHostHooks();
void RegisterHostHooks();

// The start-up steps in the order they ran (for tests).
void NoteStartupStep(const char* step);
const std::vector<std::string>& StartupSteps();
