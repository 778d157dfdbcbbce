// The test binary's own open, pread, write, pwrite, ftruncate, fsync, close
// and rename, to which the program's static libraries are linked instead of
// the system's: each call the test's thread makes while a FileFaults lives is
// handed to it first, so that a test can watch the calls of a write, or make
// one of them fail or write less, as the system may.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

struct FileCall {
  std::string name;        // the function's name
  std::string path;        // as open and rename name it, or the descriptor's file in full
  std::string to;          // rename's new name
  int flags = 0;           // open's flags
  size_t* size = nullptr;  // write's and pwrite's byte count; lowering it makes a short write
};

// The `nth` call (from 1) named `call` on the file `path` (and, with
// `onward`, every later one) fails with `error`, or with error 0 writes at
// most `size` bytes.
struct FileFault {
  std::string path;
  const char* call;
  int nth;
  int error;
  size_t size = 0;
  bool onward = false;
};

class FileFaults {
 public:
  // `hook` sees every call before the system does: 0 lets the system make it,
  // anything else fails it with that errno. The hook's own calls go straight
  // to the system.
  explicit FileFaults(std::function<int(const FileCall&)> hook);
  ~FileFaults();
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;

  // A hook that makes `faults` happen and lets every other call through.
  static std::function<int(const FileCall&)> Plan(std::vector<FileFault> faults);

 private:
  std::function<int(const FileCall&)> hook_;
  std::function<int(const FileCall&)>* previous_;
};

// The name of the file `fd` is open on, in full ("?" when it has none).
std::string PathOfDescriptor(int fd);
