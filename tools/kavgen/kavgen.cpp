// kavgen: regenerates the committed generator output. One table lists every
// family: its name on the command line, its folder in the source tree, and
// its files with the function that makes each text. The engine's families
// come from the same CLogika generators that the "GenCode" menu runs.
//
//   kavgen all | <family>...          rewrites the families in the tree
//   kavgen --into <folder> <family>... writes them into <folder> instead
//   kavgen --check all | <family>...  compares the tree with fresh output
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/datafile.h"
#include "engine/filewrite.h"
#include "engine/generated/gen/flipgen.h"
#include "engine/logika.h"
#include "tools/generated/gen/squaresetmovesgen.h"

namespace {

// One file of a family and the function that makes its text ("" when no
// memory could be had).
struct Output {
  const char* file;
  std::string (*text)();
};

struct Family {
  const char* name;
  const char* folder;  // in the source tree; nullptr for output nothing compiles
  std::vector<Output> outputs;
  const char* help;
};

// The text of one of the engine's generators.
template <std::string (CLogika::*text)()>
std::string Engine() {
  return (theEngine.*text)();
}

// Reads the whole file; false when it cannot be opened or read.
bool ReadText(const std::string& path, std::string* text) {
  FILE* file = OpenFile(path.c_str(), "rb");
  if (!file) return false;
  text->clear();
  char buffer[65536];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text->append(buffer, n);
  const bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

const std::vector<Family>& Families() {
  static const std::vector<Family> families = {
      {"parita",
       "engine/generated",
       {{"PARITA.CPP", Engine<&CLogika::ParitaText>}},
       "parity tests Parita_%d (GenCode/Parita)"},
      {"flipzv",
       "engine/generated",
       {{"HRAJKONCBB32INITn.CPP", Engine<&CLogika::HrajKoncBBInitText>}},
       "row-table builders HrajKoncBBInit_%d (GenCode/FlipZV)"},
      {"flips",
       "engine/generated",
       {{kTestFlipsFile, EmitTestFlips},
        {kLastEmptyFlipsFile, EmitLastEmptyFlipCounts},
        {kMoveFlipsBmi2File, EmitMoveFlipsBmi2}},
       "flip functions TestFlips_bitboard_%s, LastEmptyFlipCount_%s, MoveFlipsBmi2_%s"},
      {"konc59bb",
       "tools/generated",
       {{"KONC59BB32.CPP", Engine<&CLogika::Konc59BB32Text>}},
       "last-move flip counts HrajKonc59BBn_%d (GenCode/Konc59 BB)"},
      {"hrajkoncbb",
       "tools/generated",
       {{"HRAJKONCBB32.CPP", Engine<&CLogika::HrajKoncBB32Text>}},
       "bitboard moves HrajKoncBBn_%d (GenCode/Konc BB)"},
      {"lzehrat",
       "tools/generated",
       {{"LZEHRAT.CPP", Engine<&CLogika::LzeHratText>}},
       "legality tests LzeHratC_%d, LzeHratB_%d (GenCode/LzeHrat)"},
      {"setmoves",
       "tools/generated",
       {{kSquareSetMovesFile, EmitSquareSetMoves}},
       "moves HrajKoncBBC_%d, HrajKoncBBB_%d in the older form of HRAJKONCBB58.CPP"},
      {"konc59",
       nullptr,
       {{"KONC59.CPP", Engine<&CLogika::Konc59Text>}},
       "last-move flip counts HrajKonc59C_%d, HrajKonc59B_%d (GenCode/Konc 59)"},
      {"abkonc",
       nullptr,
       {{"ABKONC.CPP", Engine<&CLogika::AbKoncText>}},
       "unrolled endgame search AlfaBetaKonc_55.._58 (GenCode/ABKonc)"},
      {"konc58bb",
       nullptr,
       {{"HRAJKONCBB58.CPP", Engine<&CLogika::HrajKoncBB58Text>}},
       "moves HrajKoncBBC_%d, HrajKoncBBB_%d as printed (GenCode/Konc58 BB)"},
  };
  return families;
}

const Family* Find(const char* name) {
  for (const Family& f : Families())
    if (std::strcmp(f.name, name) == 0) return &f;
  return nullptr;
}

int Usage() {
  std::printf(
      "usage: kavgen [--into <folder> | --check] all | <family>...\n"
      "  rewrites the families' files in the source tree (%s),\n"
      "  or writes them into <folder>, or compares the tree with fresh output.\n"
      "  \"all\" is every family with a folder in the tree (with --into: every family).\n\n"
      "families:\n",
      KAVLIND_SOURCE_DIR);
  for (const Family& f : Families()) {
    std::string files;
    for (const Output& out : f.outputs) files += std::string(" ") + out.file;
    std::printf("  %-10s %s\n  %-10s %s:%s\n", f.name, f.help, "",
                f.folder ? f.folder : "(no folder)", files.c_str());
  }
  return 2;
}

int Run(int argc, char** argv) {
  std::string into;
  bool check = false;
  std::vector<const Family*> chosen;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--into") == 0 && i + 1 < argc) {
      into = argv[++i];
    } else if (std::strcmp(argv[i], "--check") == 0) {
      check = true;
    } else if (std::strcmp(argv[i], "all") == 0) {
      for (const Family& f : Families())
        if (f.folder || !into.empty()) chosen.push_back(&f);
    } else if (const Family* f = Find(argv[i])) {
      chosen.push_back(f);
    } else {
      std::fprintf(stderr, "kavgen: unknown family %s\n", argv[i]);
      return Usage();
    }
  }
  if (chosen.empty() || (check && !into.empty())) return Usage();

  // The texts are made in memory; each file of the destination is replaced
  // only by a whole new text, beside it.
  int failures = 0;
  for (const Family* f : chosen) {
    if (!f->folder && into.empty()) {
      std::fprintf(stderr, "kavgen: %s has no folder in the tree; give --into <folder>\n", f->name);
      ++failures;
      continue;
    }
    const std::string tree = std::string(KAVLIND_SOURCE_DIR) + "/" + (f->folder ? f->folder : "");
    const std::string folder = into.empty() ? tree : into;
    for (const Output& out : f->outputs) {
      const std::string path = folder + "/" + out.file;
      const std::string text = out.text();
      std::string committed;
      if (text.empty()) {
        std::fprintf(stderr, "kavgen: %s: cannot make the text of %s\n", f->name, out.file);
        ++failures;
      } else if (check) {
        if (!ReadText(path, &committed) || committed != text) {
          std::fprintf(stderr, "kavgen: %s is not the generator's output\n", path.c_str());
          ++failures;
        }
      } else if (bool damaged; !RewriteFile(path, text, FileRewrite::kSynced, &damaged)) {
        std::fprintf(stderr, "kavgen: %s: %s\n", f->name, UnwrittenText(path, damaged).c_str());
        ++failures;
      } else {
        std::printf("%s\n", path.c_str());
      }
    }
  }
  return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  LetOversizedWritesFail();
  const int status = Run(argc, argv);
  std::fflush(stdout);
  std::fflush(stderr);
  // The engine object writes "kavlind.ini" into the working folder when it is
  // destroyed; a generator run leaves nothing behind but its files.
  std::_Exit(status);
}
