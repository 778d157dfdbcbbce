/*
 * Changes process-wide state for the tests and puts it back: working folder, clock, file-size
 * limit, alarm, standard error. The guards do their undoing in the destructor, so nested ones must
 * end in reverse order. The process folder works differently: WorkInProcessFolder has to run
 * before BackToProcessFolder, which uses the pointer it sets, and the folder outlives main so that
 * the engine's write at exit still finds it.
 */
#include "tests/support/testsupport.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>

#include "engine/datafile.h"
#include "engine/stopwatch.h"

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kavlind-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  // The error_code form keeps a failed removal from throwing out of a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void ScratchDir::Write(const std::string& name, const std::string& content) const {
  WriteWholeFile(File(name), content);
}

std::string ScratchDir::Read(const std::string& name) const { return ReadWholeFile(File(name)); }

bool ScratchDir::Exists(const std::string& name) const {
  return std::filesystem::exists(File(name));
}

namespace {

// A plain pointer, since a static ScratchDir could be destroyed, folder and all, before the engine
// object. It stays null when WorkInProcessFolder is not called, and deleting null does nothing.
ScratchDir* g_processFolder = nullptr;

// Runs after the static objects' destructors, the engine's among them.
__attribute__((destructor)) void RemoveProcessFolder() {
  delete g_processFolder;
  g_processFolder = nullptr;
}

}  // namespace

void WorkInProcessFolder() {
  g_processFolder = new ScratchDir;
  BackToProcessFolder();
}

void BackToProcessFolder() {
  if (chdir(g_processFolder->path().c_str()) != 0) throw std::runtime_error("chdir failed");
  RecordBasePath();
}

ChdirGuard::ChdirGuard(const std::string& dir) {
  previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(dir);
}

ChdirGuard::~ChdirGuard() { std::filesystem::current_path(previous_); }

CLogika* NewEngine() {
  // Storage from calloc must go back through free, so an engine made here has to end in
  // DeleteEngine and not in a delete expression.
  void* storage = std::calloc(1, sizeof(CLogika));
  if (!storage) throw std::bad_alloc();
  return new (storage) CLogika;
}

void DeleteEngine(CLogika* engine) {
  engine->~CLogika();
  std::free(engine);
}

namespace {
double g_fakeNow = 1000.0;
double FakeNow() { return g_fakeNow; }
}  // namespace

FakeClock::FakeClock() {
  g_fakeNow = 1000.0;
  CStopwatch::SetClock(FakeNow);
}
FakeClock::~FakeClock() { CStopwatch::SetClock(nullptr); }
void FakeClock::Set(double seconds) { g_fakeNow = seconds; }
void FakeClock::Advance(double seconds) { g_fakeNow += seconds; }

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteWholeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "unterminated last line";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(lines.back().find('\n'), std::string::npos) << lines.back();
    start = end + 2;
  }
  return lines;
}

FileSizeLimit::FileSizeLimit(size_t bytes) {
  // The signal a write past the limit raises is ignored, so the write fails.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &signal_);
  getrlimit(RLIMIT_FSIZE, &previous_);
  struct rlimit limit = previous_;
  // Lowering the soft limit alone leaves the hard limit as it was, so the destructor may raise it
  // again without privileges.
  limit.rlim_cur = bytes;
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) ADD_FAILURE() << "setrlimit failed";
}

FileSizeLimit::~FileSizeLimit() {
  // The limit goes first: with the old signal action back too early, a write past the limit could
  // end the process.
  setrlimit(RLIMIT_FSIZE, &previous_);
  sigaction(SIGXFSZ, &signal_, nullptr);
}

Watchdog::Watchdog(unsigned seconds) {
  // A process has one alarm, so a second Watchdog replaces the first one's time and cancels it
  // when destroyed.
  std::signal(SIGALRM, SIG_DFL);
  alarm(seconds);
}

Watchdog::~Watchdog() { alarm(0); }

StderrCapture::StderrCapture() {
  std::fflush(stderr);
  saved_ = dup(2);
  if (pipe(pipe_) != 0 || dup2(pipe_[1], 2) < 0) ADD_FAILURE() << "no pipe for standard error";
  // Descriptor 2 is now this process's one write end. Once Restore replaces it, the loop in Text
  // reaches end of file instead of blocking.
  close(pipe_[1]);
}

StderrCapture::~StderrCapture() {
  Restore();
  close(pipe_[0]);
}

std::string StderrCapture::Text() {
  Restore();
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  return text;
}

void StderrCapture::Restore() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, 2);
  close(saved_);
  saved_ = -1;
}

bool MakeFifo(const std::string& path) { return mkfifo(path.c_str(), 0644) == 0; }

bool IsFifo(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

std::vector<std::string> FolderNames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int RunInChild(ChildSetup setup, const std::function<int()>& body) {
  // An exit code of the child that says it could not be set up.
  constexpr int kSetUpFailed = 255;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return kNoChild;
  if (pid == 0) {
    bool ready = false;
    // Groups and gid must change before setuid, which gives up the right to change them. In the
    // other branch the recursive private mark keeps the child's mounts from spreading back to the
    // parent's namespace.
    if (setup == ChildSetup::kAsNobody)
      ready = setgroups(0, nullptr) == 0 && setgid(kNobodyGid) == 0 && setuid(kNobodyUid) == 0;
    else
      ready = unshare(CLONE_NEWNS) == 0 &&
              mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    const int result = ready ? body() : kSetUpFailed;
    std::fflush(nullptr);
    // _exit skips the static destructors and RemoveProcessFolder; a plain exit would have the
    // child delete the folder the parent still works in.
    _exit(result);
  }
  int status;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return kNoChild;
  if (!WIFEXITED(status) || WEXITSTATUS(status) == kSetUpFailed) return kNoChild;
  return WEXITSTATUS(status);
}
