// The window tests' shared helpers.
#include "tests/app/appfixture.h"

#include <QCoreApplication>
#include <filesystem>

#include "app/kavlindapp.h"
#include "app/mainframe.h"
#include "app/platform/formview.h"
#include "app/windowstate.h"
#include "engine/datafile.h"
#include "engine/logika.h"
#include "tests/support/testsupport.h"

// Ties the window tests to the process-wide engine, application and repaint hook. Start loads the
// settings, notes how many start-up steps are already logged, then runs InitInstance; TearDown
// calls ExitInstance only if that succeeded. The recorder's callback holds its address, so the
// destructor must unhook it.
InvalidateRecorder::InvalidateRecorder() {
  platform::SetInvalidateObserver([this](QWidget*, const QRect& r) { rects.push_back(r); });
}

InvalidateRecorder::~InvalidateRecorder() { platform::SetInvalidateObserver(nullptr); }

void LoadEngineSettings(const char* ini) {
  ScratchDir dir;
  if (ini) dir.Write("kavlind.ini", ini);
  {
    ChdirGuard cd(dir.path());
    RecordBasePath();
    theEngine.LoadSettings();
  }
  // Runs after the guard's scope ends, so the base path stops naming the scratch folder.
  RecordBasePath();
}

void AppTest::SetUp() {}

void AppTest::TearDown() {
  if (started_) theApp.ExitInstance();
  started_ = false;
}

bool AppTest::Start(const char* ini, const std::vector<std::string>& args) {
  LoadEngineSettings(ini);
  // The log outlives a single start: with 12 steps already there, Steps() copies from index 12 on.
  stepsBefore_ = StartupSteps().size();
  started_ = theApp.InitInstance(args);
  QCoreApplication::processEvents();
  return started_;
}

std::vector<std::string> AppTest::Steps() const {
  return std::vector<std::string>(StartupSteps().begin() + stepsBefore_, StartupSteps().end());
}

CMainFrame* AppTest::Frame() const { return theApp.m_pMainWnd; }
CKavlindView* AppTest::View() const { return g_pView; }

std::string SaveScreenshot(const QImage& image, const std::string& name) {
  const std::string path = std::string(KAVLIND_SCREENSHOT_DIR) + "/" + name;
  image.save(QString::fromStdString(path), "PNG");
  return path;
}

// The mask drops alpha: 0xFF008000 becomes 0x008000.
unsigned Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in QRect's namespace.
void PrintTo(const QRect& r, std::ostream* os) {
  *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }
