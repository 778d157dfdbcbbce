// Helpers of the generator tests: a data folder pointed at a scratch folder,
// and the printed text cut into lines and functions.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/datafile.h"
#include "tests/support/testsupport.h"

// Points the data folder at `path` while it lives.
class DataFolder {
 public:
  explicit DataFolder(const std::string& path) {
    std::memcpy(saved_, g_basePath, sizeof saved_);
    std::snprintf(g_basePath, sizeof g_basePath, "%s", path.c_str());
  }
  ~DataFolder() { std::memcpy(g_basePath, saved_, sizeof saved_); }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

 private:
  char saved_[256];
};

// The lines of one printed function, from the line that starts with `head`
// to its closing "}" (the "}" followed by the next function or a table).
inline std::vector<std::string> Function(const std::vector<std::string>& lines,
                                         const std::string& head) {
  std::vector<std::string> body;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(head, 0) != 0) continue;
    for (size_t j = i; j < lines.size(); ++j) {
      body.push_back(lines[j]);
      if (lines[j] == "}" && j + 1 < lines.size() &&
          (lines[j + 1].rfind("int ", 0) == 0 || lines[j + 1].rfind("void ", 0) == 0))
        break;
    }
    break;
  }
  return body;
}
