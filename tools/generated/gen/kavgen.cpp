// kavgen: writes the generated families from their generators.
//   kavgen <source folder>   every committed family into its folder of the tree
//   kavgen <folder> <file>   one file of the table below into <folder>
// The "GenCode" generators run on the engine object with the data folder
// pointed at the target folder; the emitters of families no generator writes
// return their text. The flip-function families have their own writer,
// genflips (engine/generated/gen/).
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/datafile.h"
#include "engine/logika.h"
#include "tools/generated/gen/squaresetmovesgen.h"

namespace {

struct Family {
  const char* file;
  const char* folder;           // in the tree; nullptr when the file is not committed
  void (CLogika::*generate)();  // a "GenCode" generator, or
  std::string (*emit)();        // an emitter
};

// "HRAJKONCBB58.CPP" is not committed: its families are compiled in the older
// form that EmitSquareSetMoves writes, and the tests compile the printed text.
const Family kFamilies[] = {
    {"PARITA.CPP", "engine/generated", &CLogika::GenerateParita, nullptr},
    {"HRAJKONCBB32INITn.CPP", "engine/generated", &CLogika::GenerateHrajKoncBBInit, nullptr},
    {"LZEHRAT.CPP", "tools/generated", &CLogika::GenerateLzeHrat, nullptr},
    {"HRAJKONCBB58.CPP", nullptr, &CLogika::GenerateHrajKoncBB58, nullptr},
    {kSquareSetMovesFile, "tools/generated", nullptr, EmitSquareSetMoves},
};

bool Write(const Family& family, const std::string& folder) {
  const std::string path = folder + "/" + family.file;
  if (family.emit) {
    const std::string text = family.emit();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
  }
  // A generator writes nothing when it cannot create its file: the file must
  // be there afterwards.
  std::remove(path.c_str());
  char saved[sizeof g_basePath];
  std::memcpy(saved, g_basePath, sizeof saved);
  if (std::snprintf(g_basePath, sizeof g_basePath, "%s", folder.c_str()) >=
      static_cast<int>(sizeof g_basePath))
    return false;
  (theEngine.*family.generate)();
  std::memcpy(g_basePath, saved, sizeof saved);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    for (const Family& family : kFamilies) {
      if (!family.folder) continue;
      const std::string folder = std::string(argv[1]) + "/" + family.folder;
      if (!Write(family, folder)) {
        std::fprintf(stderr, "kavgen: cannot write %s/%s\n", folder.c_str(), family.file);
        return 1;
      }
    }
    return 0;
  }
  if (argc == 3) {
    for (const Family& family : kFamilies) {
      if (std::strcmp(family.file, argv[2]) != 0) continue;
      if (Write(family, argv[1])) return 0;
      std::fprintf(stderr, "kavgen: cannot write %s/%s\n", argv[1], family.file);
      return 1;
    }
  }
  std::fprintf(stderr, "usage: kavgen <source folder> | kavgen <folder> <file>\nfiles:");
  for (const Family& family : kFamilies) std::fprintf(stderr, " %s", family.file);
  std::fprintf(stderr, "\n");
  return 2;
}
