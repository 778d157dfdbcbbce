// Helpers shared by the tests: scratch folders, engines in fresh zeroed
// storage (as the static engine object starts), a clock tests can drive, and
// the means to make file writes fail and to keep a blocked call from hanging.
#pragma once

#include <sys/resource.h>

#include <sys/types.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "engine/logika.h"

// A fresh temporary folder, removed with its files at destruction.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& content) const;
  std::string Read(const std::string& name) const;  // "" when missing
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
};

// Makes a scratch folder the test process's working folder and the engine's
// program folder, for the whole process: it is removed only after the static
// engine object has written its "kavlind.ini" there at exit.
void WorkInProcessFolder();
// Makes it the working folder and the program folder again, whatever the
// tests left there: the engine's write at exit goes there.
void BackToProcessFolder();

// Makes `dir` the working directory for the guard's lifetime.
class ChdirGuard {
 public:
  explicit ChdirGuard(const std::string& dir);
  ~ChdirGuard();

 private:
  std::string previous_;
};

// A CLogika built in zeroed storage, like the static object: its constructor
// reads "kavlind.ini" from the working directory and its destruction writes it.
CLogika* NewEngine();
void DeleteEngine(CLogika* engine);

// Installs a clock the test sets by hand; removes it on destruction.
class FakeClock {
 public:
  FakeClock();
  ~FakeClock();
  static void Set(double seconds);
  static void Advance(double seconds);
};

std::string ReadWholeFile(const std::string& path);
// The lines of a CR LF text, without their line ends; a failure for a bare LF
// or an unterminated last line.
std::vector<std::string> CrLfLines(const std::string& text);
void WriteWholeFile(const std::string& path, const std::string& content);

// While it lives, a write that would make any file of this process (and of
// the programs it starts) longer than `bytes` fails as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(size_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit previous_;
  struct sigaction signal_;
};

// Ends the test process when it is still alive `seconds` later, so that a
// call that would block forever fails the test instead of hanging it.
class Watchdog {
 public:
  explicit Watchdog(unsigned seconds);
  ~Watchdog();
};

// While it lives, standard error goes into a pipe, which no file-size limit
// cuts short.
class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  // What was written so far (at most the pipe's room); ends the capture.
  std::string Text();

 private:
  void Restore();
  int saved_ = -1;
  int pipe_[2] = {-1, -1};
};

// A named pipe at `path`; false when it could not be made.
bool MakeFifo(const std::string& path);
bool IsFifo(const std::string& path);  // not following a symbolic link
// The names in a folder, sorted.
std::vector<std::string> FolderNames(const std::string& dir);

// Runs `body` in a child process and returns what it returns (0..255), or
// kNoChild when the child could not be set up (it was started, but the user
// or the mount namespace could not be had) or did not exit. With kAsNobody
// the child runs as the user "nobody" (the parent must be root); with
// kOwnMounts it has a mount namespace of its own, so that its mounts vanish
// with it.
enum class ChildSetup { kAsNobody, kOwnMounts };
constexpr int kNoChild = -1;
int RunInChild(ChildSetup setup, const std::function<int()>& body);
// The user and group "nobody" runs as.
constexpr uid_t kNobodyUid = 65534;
constexpr gid_t kNobodyGid = 65534;
