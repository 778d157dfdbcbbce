// genflips <folder>: writes the flip-function families into <folder>
// (engine/generated). Their text is committed; a test checks that it is what
// this program writes.
#include <cstdio>
#include <string>

#include "engine/filewrite.h"
#include "engine/generated/gen/flipgen.h"

int main(int argc, char** argv) {
  LetOversizedWritesFail();
  if (argc != 2) {
    std::fprintf(stderr, "usage: genflips <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  for (const auto& [name, text] : {std::pair{kTestFlipsFile, EmitTestFlips()},
                                   {kLastEmptyFlipsFile, EmitLastEmptyFlipCounts()},
                                   {kMoveFlipsBmi2File, EmitMoveFlipsBmi2()}}) {
    if (!RewriteFile(folder + "/" + name, text)) {
      std::fprintf(stderr, "genflips: cannot write %s/%s\n", folder.c_str(), name);
      return 1;
    }
  }
  return 0;
}
