/*
 * Joins file names to the directory that RecordBasePath saved, so lookups by name fail until it
 * has run, and formats text in memory before writing it out byte by byte with widened line ends.
 */
#include "engine/datafile.h"

#include <sys/stat.h>
#include <unistd.h>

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

FILE* OpenFile(const char* path, const char* mode) {
  FILE* f = std::fopen(path, mode);
  if (!f) return nullptr;
  struct stat st;
  if (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode)) {
    std::fclose(f);
    return nullptr;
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
