#include "engine/datafile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <vector>

char g_basePath[256];

void RecordBasePath() {
  if (!getcwd(g_basePath, sizeof g_basePath)) g_basePath[0] = 0;
}

int DataFilePath(const char* name, char out[256]) {
  // Without the start-up directory the join would name the filesystem's root.
  if (g_basePath[0] == 0) return 0;
  // The result is the length the whole path needs without its terminator, so 255 fits and 256
  // means it was cut short.
  const int n = std::snprintf(out, 256, "%s/%s", g_basePath, name);
  return n >= 0 && n < 256;
}

namespace {

// The open(2) flags of an fopen mode ("r", "w" or "a", then any of '+', 'b',
// 'x', 'e'), without O_TRUNC: a file is emptied only once it is known to be
// a regular one. False for a mode fopen would refuse.
bool OpenFlags(const char* mode, int* flags, bool* truncate) {
  int access, extra;
  switch (mode[0]) {
    case 'r':
      access = O_RDONLY;
      extra = 0;
      break;
    case 'w':
      access = O_WRONLY;
      extra = O_CREAT;
      break;
    case 'a':
      access = O_WRONLY;
      extra = O_CREAT | O_APPEND;
      break;
    default:
      return false;
  }
  for (const char* c = mode + 1; *c && *c != ','; ++c) {
    if (*c == '+') access = O_RDWR;
    if (*c == 'x') extra |= O_EXCL;
    if (*c == 'e') extra |= O_CLOEXEC;
  }
  *flags = access | extra;
  *truncate = mode[0] == 'w';
  return true;
}

// True for a regular file; otherwise false, with errno saying what it is.
bool IsRegular(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return true;
  errno = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
  return false;
}

}  // namespace

FILE* OpenFile(const char* path, const char* mode) {
  int flags;
  bool truncate;
  if (!OpenFlags(mode, &flags, &truncate)) {
    errno = EINVAL;
    return nullptr;
  }
  // A device may act on being opened (a tape rewinds, a serial line hangs
  // up): the name's type is looked at first, and only a regular file, or for
  // writing a new name, is opened.
  struct stat st;
  if (stat(path, &st) == 0) {
    if (!IsRegular(st)) return nullptr;
  } else if (errno != ENOENT || !(flags & O_CREAT)) {
    return nullptr;
  }
  // The name may have changed in between: the open file is looked at again.
  // Without O_NONBLOCK a named pipe would hold the open until its other end
  // is opened too.
  const int fd = open(path, flags | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) return nullptr;
  bool ok = fstat(fd, &st) == 0 && IsRegular(st);
  if (ok) ok = fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0;
  if (ok && truncate) ok = ftruncate(fd, 0) == 0;
  FILE* f = ok ? fdopen(fd, mode) : nullptr;
  if (!f) {
    const int error = errno;
    close(fd);
    errno = error;
  }
  return f;
}

FILE* OpenDataFile(const char* name, const char* mode) {
  char path[256];
  if (!DataFilePath(name, path)) return nullptr;
  return OpenFile(path, mode);
}

int TextPrintf(FILE* file, const char* format, ...) {
  char small[512];
  va_list args;
  va_start(args, format);
  // The first vsnprintf uses up args, so the second pass for long output needs a copy taken
  // beforehand.
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (n < 0) {
    va_end(again);
    return n;
  }
  std::vector<char> big;
  const char* text = small;
  // 511 characters still fit beside the terminator; 512 take a 513-byte vector.
  if (n >= static_cast<int>(sizeof small)) {
    big.resize(n + 1);
    std::vsnprintf(big.data(), big.size(), format, again);
    text = big.data();
  }
  va_end(again);
  int written = 0;
  for (int i = 0; i < n; ++i) {
    if (text[i] == '\n') {
      std::fputc('\r', file);
      ++written;
    }
    std::fputc(text[i], file);
    ++written;
  }
  return written;
}
