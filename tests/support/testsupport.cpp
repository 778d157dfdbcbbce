/*
 * Gives tests folders, engines and time that they control. File contents pass through
 * ReadWholeFile and WriteWholeFile in binary mode, so CR LF line ends survive for CrLfLines to
 * check. The fake clock's time is one variable shared by the whole process, and each new FakeClock
 * sets it back to 1000.
 */
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>

#include "engine/stopwatch.h"

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kavlind-XXXXXX").string();
  // mkdtemp replaces the X's inside pattern itself, so path_ is copied after the call.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  // The error_code overload keeps a failed removal from throwing out of a destructor, which would
  // end the process.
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

ChdirGuard::ChdirGuard(const std::string& dir) {
  previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(dir);
}

ChdirGuard::~ChdirGuard() { std::filesystem::current_path(previous_); }

CLogika* NewEngine() {
  void* storage = std::calloc(1, sizeof(CLogika));
  if (!storage) throw std::bad_alloc();
  // The storage comes from calloc, so a plain delete would not match it; DeleteEngine runs the
  // destructor and then frees.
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
    // EXPECT_NE does not stop the function. Without this break, npos + 2 would wrap to 1 and the
    // scan would start over.
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(lines.back().find('\n'), std::string::npos) << lines.back();
    start = end + 2;
  }
  return lines;
}
