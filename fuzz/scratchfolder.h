// Shared by the fuzz targets that read their input from a file: one scratch
// folder a process, "/tmp/kavfuzz-<pid>-XXXXXX", made on first use and removed
// with everything in it when the process exits. libFuzzer runs many inputs
// in one process and ends it through exit() when its time or run count is
// up, so the removal is an exit handler; a crash or a timeout ends the
// process through _Exit and leaves the folder (and the input that failed in
// it) for a look. The pid in the name lets scripts/test.sh tell a target's
// leftovers from those of other runs on the same machine.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/datafile.h"

namespace scratch_detail {

// Plain storage: no destructor that could run before the exit handler.
inline char g_folder[64];

inline void RemoveFolder() {
  // The engine's destructor runs after this handler (theEngine was built
  // before it was registered) and saves "kavlind.ini" into the data folder:
  // the folder the target runs in again.
  if (std::strcmp(g_basePath, g_folder) == 0) RecordBasePath();
  std::error_code ignored;
  std::filesystem::remove_all(g_folder, ignored);
}

}  // namespace scratch_detail

// The process's scratch folder; the first call makes it.
inline const char* ScratchFolder() {
  static const bool made = [] {
    std::snprintf(scratch_detail::g_folder, sizeof scratch_detail::g_folder,
                  "/tmp/kavfuzz-%ld-XXXXXX", static_cast<long>(getpid()));
    if (!mkdtemp(scratch_detail::g_folder)) std::abort();
    if (std::atexit(scratch_detail::RemoveFolder) != 0) std::abort();
    return true;
  }();
  (void)made;
  return scratch_detail::g_folder;
}

// Data files (OpenDataFile, the settings the engine saves at exit) go to the
// scratch folder.
inline void UseScratchDataFolder() {
  std::snprintf(g_basePath, sizeof g_basePath, "%s", ScratchFolder());
}
