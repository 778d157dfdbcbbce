// The file opener: only a regular file opens, at once (a named pipe, a device
// or a folder is refused without being opened), a regular file opens as
// fopen opens it, and every reader and writer of the engine refuses a named
// pipe in the place of its file instead of blocking on it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/book.h"
#include "engine/datafile.h"
#include "engine/logika.h"
#include "tests/support/gamefolder.h"
#include "tests/support/testsupport.h"

namespace {

CLogika& E() { return theEngine; }

constexpr const char* kModes[] = {"r", "rb", "r+", "w", "wb", "w+", "a", "ab", "a+"};

TEST(OpenFile, OnlyARegularFileOpensAndNothingWaits) {
  Watchdog watchdog(20);
  ScratchDir dir;
  ASSERT_TRUE(MakeFifo(dir.File("pipe")));
  ASSERT_EQ(mkdir(dir.File("folder").c_str(), 0755), 0);
  struct Special {
    std::string path;
    mode_t type;
  };
  for (const Special& s : {Special{dir.File("pipe"), S_IFIFO}, Special{dir.File("folder"), S_IFDIR},
                           Special{"/dev/null", S_IFCHR}}) {
    for (const char* mode : kModes) {
      FILE* f = OpenFile(s.path.c_str(), mode);
      EXPECT_EQ(f, nullptr) << s.path << " " << mode;
      if (f) std::fclose(f);
      struct stat st;
      ASSERT_EQ(lstat(s.path.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & S_IFMT, s.type) << s.path << " " << mode;
    }
  }
  // Through a symbolic link too.
  ASSERT_EQ(symlink(dir.File("pipe").c_str(), dir.File("link").c_str()), 0);
  EXPECT_EQ(OpenFile(dir.File("link").c_str(), "r"), nullptr);
  EXPECT_EQ(OpenFile(dir.File("link").c_str(), "w"), nullptr);
}

// Some devices act on being opened (a tape rewinds, a serial line hangs up):
// nothing but a regular file is opened at all, whatever the mode. A named
// pipe stands in for the device; the system reports every open of it.
TEST(OpenFile, ASpecialFileIsNeverOpened) {
  Watchdog watchdog(20);
  ScratchDir dir;
  ASSERT_TRUE(MakeFifo(dir.File("pipe")));
  ASSERT_EQ(symlink("pipe", dir.File("link").c_str()), 0);
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, dir.File("pipe").c_str(), IN_OPEN), 0);
  // The reader a writer's open would otherwise find (and open).
  const int reader = open(dir.File("pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  alignas(struct inotify_event) char events[4096];
  while (read(watch, events, sizeof events) > 0) {
  }
  for (const char* name : {"pipe", "link"})
    for (const char* mode : kModes) {
      FILE* f = OpenFile(dir.File(name).c_str(), mode);
      EXPECT_EQ(f, nullptr) << name << " " << mode;
      if (f) std::fclose(f);
      EXPECT_LE(read(watch, events, sizeof events), 0) << name << " " << mode << ": opened";
    }
  close(reader);
  close(watch);
}

// The same writes and reads through OpenFile and fopen leave the same bytes
// and permission bits, on a file that exists and on a new one.
TEST(OpenFile, ARegularFileOpensAsFopenOpensIt) {
  ScratchDir dir;
  const mode_t mask = umask(022);
  for (const bool exists : {true, false}) {
    for (const char* mode : kModes) {
      const std::string label = std::string(mode) + (exists ? " existing" : " new");
      std::string results[2];
      mode_t bits[2] = {0, 0};
      for (int way = 0; way < 2; ++way) {
        const std::string path = dir.File(way == 0 ? "fopen.txt" : "openfile.txt");
        std::remove(path.c_str());
        if (exists) {
          WriteWholeFile(path, "old text\n");
          chmod(path.c_str(), 0640);
        }
        FILE* f = way == 0 ? std::fopen(path.c_str(), mode) : OpenFile(path.c_str(), mode);
        if (!f) {
          results[way] = "not opened";
          continue;
        }
        char buffer[32] = {};
        const size_t got = std::fread(buffer, 1, 3, f);
        std::fseek(f, 0, SEEK_CUR);
        std::fputs("new", f);
        EXPECT_EQ(std::fclose(f), 0) << label;
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        bits[way] = st.st_mode & 07777;
        results[way] = std::string(buffer, got) + "|" + ReadWholeFile(path);
      }
      EXPECT_EQ(results[1], results[0]) << label;
      EXPECT_EQ(bits[1], bits[0]) << label;
    }
  }
  umask(mask);
  EXPECT_EQ(OpenFile(dir.File("none.txt").c_str(), "r"), nullptr);
  EXPECT_FALSE(dir.Exists("none.txt"));
}

// Every reader and writer of the engine with a named pipe in its file's place
// (the program folder and the current directory are the test's folder): each
// returns at once, and the pipe is left as it was.
class PipedFiles : public GameFolderTest {};

TEST_F(PipedFiles, ReadersAndWritersRefuseANamedPipeAtOnce) {
  Watchdog watchdog(60);
  struct Case {
    const char* file;
    std::function<void(const std::string& path)> run;
  };
  const std::vector<Case> cases = {
      {"kavlind.ini", [](const std::string&) { DeleteEngine(NewEngine()); }},
      {"KavEvalN.dat", [](const std::string&) { E().LoadEvalN(); }},
      {"KavEvalN2.dat", [](const std::string&) { E().LoadEvalN2(); }},
      {"KavEvalN3.dat", [](const std::string&) { EXPECT_FALSE(E().SaveEvalN3()); }},
      {"KavBook.dat", [](const std::string&) { EXPECT_EQ(g_bookTree.Load(), 0); }},
      {"data.txt", [](const std::string&) { EXPECT_FALSE(g_bookTree.Save()); }},
      {"NactiStrom.txt", [](const std::string&) { EXPECT_FALSE(g_bookTree.DumpText()); }},
      {"lastgame.txt", [](const std::string&) { EXPECT_FALSE(E().WriteLastGame()); }},
      {"game.txt", [](const std::string& path) { E().ReadGameFile(path.c_str()); }},
      {"script.ffo", [](const std::string& path) { E().ReadEndgameScript(path.c_str()); }},
      {"saved.txt",
       [](const std::string& path) { EXPECT_FALSE(E().SaveGame(path.c_str(), "TXT")); }},
      {"saved.ffo",
       [](const std::string& path) { EXPECT_FALSE(E().SaveGame(path.c_str(), "FFO")); }},
      {"fforesult.txt",
       [](const std::string&) {
         E().m_scriptCount = 0;
         E().RunEndgameScript();
       }},
      {"Position.csv", [](const std::string&) { E().DumpPositionCsv(); }},
      {"strU8.txt", [](const std::string&) { E().WriteStrU8(); }},
      {"Index_Char.txt", [](const std::string&) { E().WriteIndexChar(); }},
      {"Index_Koef.txt", [](const std::string&) { E().WriteIndexChar(); }},
      {"records.dat", [](const std::string&) { E().AppendAutoplayRecord("records.dat", "ab", 2); }},
  };
  for (const Case& c : cases) {
    const std::string path = dir_.File(c.file);
    std::remove(path.c_str());  // what an earlier case wrote
    ASSERT_TRUE(MakeFifo(path)) << c.file;
    c.run(path);
    EXPECT_TRUE(IsFifo(path)) << c.file;
    std::remove(path.c_str());
  }
  E().NewGame();
}

}  // namespace
