#include "tests/support/filefaults.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace {

using Hook = std::function<int(const FileCall&)>;

// The hook of this thread's FileFaults; null when there is none, and while
// the hook runs.
thread_local Hook* t_hook = nullptr;

template <typename Function>
Function* SystemFunction(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// 0, or the errno the hook fails the call with.
int Hand(const FileCall& call) {
  Hook* hook = t_hook;
  t_hook = nullptr;
  const int error = (*hook)(call);
  t_hook = hook;
  return error;
}

FileCall OnDescriptor(const char* name, int fd) {
  FileCall call;
  call.name = name;
  call.path = PathOfDescriptor(fd);
  return call;
}

// A call on descriptor `fd`, handed to this thread's hook first when there
// is one (`size`: the byte count a short write lowers): -1 with errno set
// when the hook fails it, otherwise what `system` makes of it.
template <typename System>
auto Through(const char* name, int fd, size_t* size, System system) -> decltype(system()) {
  if (t_hook) {
    FileCall call = OnDescriptor(name, fd);
    call.size = size;
    if (const int error = Hand(call)) {
      errno = error;
      return -1;
    }
  }
  return system();
}

}  // namespace

FileFaults::FileFaults(Hook hook) : hook_(std::move(hook)), previous_(t_hook) { t_hook = &hook_; }

FileFaults::~FileFaults() { t_hook = previous_; }

Hook FileFaults::Plan(std::vector<FileFault> faults) {
  return [faults, seen = std::map<std::pair<std::string, std::string>, int>()](
             const FileCall& call) mutable {
    const int n = ++seen[{call.path, call.name}];
    for (const FileFault& f : faults) {
      if (f.path != call.path || call.name != f.call || (f.onward ? n < f.nth : n != f.nth))
        continue;
      if (f.error == 0 && call.size) *call.size = std::min(*call.size, f.size);
      return f.error;
    }
    return 0;
  };
}

std::string PathOfDescriptor(int fd) {
  char link[64], path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, sizeof path - 1);
  return n > 0 ? std::string(path, n) : "?";
}

// The seam: defined here, these replace the system's for the engine, which has no hook.
extern "C" int open(const char* path, int flags, ...) {
  int mode = 0;
  if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, int);
    va_end(args);
  }
  if (t_hook) {
    FileCall call;
    call.name = "open";
    call.path = path;
    call.flags = flags;
    if (const int error = Hand(call)) {
      errno = error;
      return -1;
    }
  }
  static auto* system = SystemFunction<int(const char*, int, ...)>("open");
  return system(path, flags, mode);
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  static auto* system = SystemFunction<ssize_t(int, const void*, size_t)>("write");
  return Through("write", fd, &size, [&] { return system(fd, data, size); });
}

extern "C" ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
  static auto* system = SystemFunction<ssize_t(int, const void*, size_t, off_t)>("pwrite");
  return Through("pwrite", fd, &size, [&] { return system(fd, data, size, offset); });
}

extern "C" ssize_t pread(int fd, void* data, size_t size, off_t offset) {
  static auto* system = SystemFunction<ssize_t(int, void*, size_t, off_t)>("pread");
  return Through("pread", fd, nullptr, [&] { return system(fd, data, size, offset); });
}

extern "C" int close(int fd) {
  static auto* system = SystemFunction<int(int)>("close");
  bool failedByHook = true;
  const int result = Through("close", fd, nullptr, [&] {
    failedByHook = false;
    return system(fd);
  });
  // The descriptor is closed all the same, as after a failed close.
  if (failedByHook) {
    const int error = errno;
    system(fd);
    errno = error;
  }
  return result;
}

extern "C" int ftruncate(int fd, off_t length) noexcept {
  static auto* system = SystemFunction<int(int, off_t)>("ftruncate");
  return Through("ftruncate", fd, nullptr, [&] { return system(fd, length); });
}

extern "C" int fsync(int fd) {
  static auto* system = SystemFunction<int(int)>("fsync");
  return Through("fsync", fd, nullptr, [&] { return system(fd); });
}

extern "C" int rename(const char* from, const char* to) noexcept {
  if (t_hook) {
    FileCall call;
    call.name = "rename";
    call.path = from;
    call.to = to;
    if (const int error = Hand(call)) {
      errno = error;
      return -1;
    }
  }
  static auto* system = SystemFunction<int(const char*, const char*)>("rename");
  return system(from, to);
}
