// Shared by the weight-file fuzz targets. Every input is written as it comes
// (short files: the completeness check). One input in `rarity` is also laid
// over an all-absent file, at an offset the input chooses and with room for
// the values its bitmap bits call for, so that whole files of every table are
// parsed; whole files are slow to load under the sanitizers, hence rare.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/datafile.h"
#include "engine/logika.h"
#include "fuzz/scratchfolder.h"

inline void UseScratchBasePath() {
  static bool ready = [] {
    g_hashMemoryLimit = size_t{1} << 20;
    UseScratchDataFolder();
    return true;
  }();
  (void)ready;
}

inline bool WriteDataFile(const char* name, const std::vector<uint8_t>& bytes) {
  FILE* f = OpenDataFile(name, "wb");
  if (!f) return false;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return true;
}

inline bool Rare(const uint8_t* data, size_t size, uint32_t rarity) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
  return h % rarity == 0;
}

// The input's first four bytes choose the offset; the rest is laid there.
inline std::vector<uint8_t> OverAllAbsent(const uint8_t* data, size_t size, size_t allAbsent) {
  uint32_t offset = 0;
  if (size >= 4) std::memcpy(&offset, data, 4);
  const size_t body = size >= 4 ? size - 4 : 0;
  std::vector<uint8_t> file(allAbsent + 16 * body, 0);
  if (body) std::memcpy(file.data() + offset % (allAbsent + 1), data + 4, body);
  return file;
}
