// The application object: start-up in its fixed order (document, frame,
// view, the document's opening, the view's initial update, showing the
// window), the engine's call-backs into the window, and the About command.
#include "app/kavlindapp.h"

#include <QApplication>
#include <QStyleFactory>
#include <clocale>

#include "app/aboutdlg.h"
#include "app/kavlinddoc.h"
#include "app/kavlindview.h"
#include "app/mainframe.h"
#include "app/platform/controls.h"
#include "app/platform/eventpump.h"
#include "app/platform/messagebox.h"
#include "app/resourceids.h"
#include "app/windowstate.h"
#include "engine/hostlink.h"

CKavlindApp theApp;

namespace {

std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}

// Once a close waits, nothing waits for an OK before it.
void NoticeBox(const char* text, const char* caption) {
  if (g_pMainFrame && g_pMainFrame->ClosePending()) return;
  platform::ShowMessageBox(g_pView, text, caption);
}

}  // namespace

void NoteStartupStep(const char* step) { Steps().push_back(step); }
const std::vector<std::string>& StartupSteps() { return Steps(); }

void SetUpToolkit(QApplication& app) {
  // The toolkit takes the user's locale on this system; the program's files
  // (book listings, dumps, book texts, records) print and scan numbers with a
  // decimal point whatever the user's language.
  std::setlocale(LC_NUMERIC, "C");
  app.setStyle(QStyleFactory::create("Fusion"));
  app.setFont(platform::ControlFont());
  app.setAttribute(Qt::AA_DontShowIconsInMenus);
  app.setApplicationName("Kavlind");
}

HostHooks ProgramHostHooks() {
  HostHooks hooks;
  hooks.pump = PumpWindowMessagesAndUpdateStatus;
  hooks.invalidate = InvalidateMainFrame;
  hooks.notice = NoticeBox;
  hooks.sleep = platform::SleepMilliseconds;
  return hooks;
}

void RegisterHostHooks() { SetHostHooks(ProgramHostHooks()); }

bool CKavlindApp::InitInstance(const std::vector<std::string>& args) {
  NoteStartupStep("CKavlindApp::InitInstance");
  // No per-user profile and no recent-file list are kept: nothing shows the
  // list and no other setting would go there.

  // The command line: the first argument that is not a switch names a file;
  // the switch "--developer-menus" makes the "Debug" and "GenCode" menus
  // usable (as shipped they are greyed).
  const char* fileName = nullptr;
  bool developerMenus = false;
  for (const std::string& arg : args) {
    if (arg == "--developer-menus") developerMenus = true;
    if (!fileName && !arg.empty() && arg[0] != '-') fileName = arg.c_str();
  }

  // Document, frame (with its bars), view, the document's opening, then the
  // view's initial update.
  m_pDocument = new CKavlindDoc;
  NoteStartupStep("CKavlindDoc");
  m_pMainWnd = new CMainFrame;
  if (!m_pMainWnd->Create()) {
    ExitInstance();
    return false;
  }
  m_pMainWnd->Commands().SetHandler(kCmdAppAbout, [this] { OnAppAbout(); });
  if (developerMenus) m_pMainWnd->EnableDeveloperMenus();
  auto* view = new CKavlindView(m_pMainWnd);
  m_pMainWnd->SetView(view);
  const bool opened =
      fileName ? m_pDocument->OnOpenDocument(fileName) : m_pDocument->OnNewDocument();
  if (!opened) {
    const std::string text = std::string("Cannot open the file \"") + fileName + "\".";
    platform::ShowMessageBox(nullptr, text.c_str(), "Kavlind");
    ExitInstance();
    return false;
  }
  view->OnInitialUpdate();

  m_pMainWnd->show();
  m_pMainWnd->update();
  NoteStartupStep("ShowWindow");
  return true;
}

void CKavlindApp::ExitInstance() {
  delete m_pMainWnd;  // the view and the bars go with it
  m_pMainWnd = nullptr;
  delete m_pDocument;
  m_pDocument = nullptr;
}

void CKavlindApp::OnAppAbout() {
  CAboutDlg about(m_pMainWnd);
  about.DoModal();
}
