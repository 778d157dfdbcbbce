// kavgen writing a family into a folder that holds an older file: with room
// the file becomes the generator's text; when the file cannot be written (the
// disk full, a named pipe or a folder in its place) the old one stays as it
// was, and kavgen names the file and the reason and fails; a file left
// damaged is said to be so.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/testsupport.h"

namespace {

struct KavgenRun {
  int status;          // the exit status, -1 when kavgen did not exit
  std::string output;  // standard output and error
};

// Runs kavgen with `args`, through `wrapper` (a command that runs the one
// after it) when one is given.
KavgenRun Kavgen(const std::string& args, const std::string& wrapper = "") {
  const std::string command = "timeout 60 " + wrapper + KAVLIND_KAVGEN " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, ""};
  KavgenRun run{-1, ""};
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    run.output.append(buffer, n);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

TEST(Kavgen, AFileThatCannotBeWrittenKeepsTheOldOneAndFails) {
  const std::string committed =
      ReadWholeFile(std::string(KAVLIND_SOURCE_DIR) + "/engine/generated/PARITA.CPP");
  ASSERT_GT(committed.size(), 16384u);
  const std::string old = "// an older PARITA.CPP\r\n";
  struct Case {
    const char* name;
    char kind;           // in the file's place: 'f' the old file, 'p' a named pipe, 'd' a folder
    size_t room;         // bytes a file may grow to; 0: no limit
    const char* reason;  // what kavgen says after the file's name
  };
  for (const Case& c :
       {Case{"room enough", 'f', 0, ""}, Case{"a full disk", 'f', 16384, ": File too large\n"},
        Case{"a named pipe", 'p', 0, ": No such device or address\n"},
        Case{"a folder", 'd', 0, ": Is a directory\n"}}) {
    ScratchDir dir;
    const std::string path = dir.File("PARITA.CPP");
    if (c.kind == 'p')
      ASSERT_TRUE(MakeFifo(path));
    else if (c.kind == 'd')
      ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    else
      dir.Write("PARITA.CPP", old);
    std::unique_ptr<FileSizeLimit> limit;
    if (c.room) limit = std::make_unique<FileSizeLimit>(c.room);
    const KavgenRun run = Kavgen("--into " + dir.path() + " parita");
    limit.reset();
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"PARITA.CPP"}) << c.name;
    if (c.room == 0 && c.kind == 'f') {
      EXPECT_EQ(run.status, 0) << c.name << "\n" << run.output;
      EXPECT_EQ(run.output, path + "\n") << c.name;
      EXPECT_TRUE(dir.Read("PARITA.CPP") == committed) << c.name;
      continue;
    }
    EXPECT_EQ(run.status, 1) << c.name << "\n" << run.output;
    EXPECT_EQ(run.output, "kavgen: parita: cannot write " + path + c.reason) << c.name;
    if (c.kind == 'p')
      EXPECT_TRUE(IsFifo(path)) << c.name;
    else if (c.kind == 'd')
      EXPECT_TRUE(FolderNames(path).empty()) << c.name;
    else
      EXPECT_TRUE(dir.Read("PARITA.CPP") == old)
          << c.name << ": " << dir.Read("PARITA.CPP").size() << " bytes";
  }
}

// Under a file-size limit the signal the system raises at the limit does not
// end kavgen: the write fails, kavgen names the file and exits 1, the old
// file stays and no temporary file is left, in the folder or elsewhere.
TEST(Kavgen, AFileSizeLimitIsAFailedWrite) {
  ScratchDir dir;
  const std::string old = "// an older PARITA.CPP\r\n";
  dir.Write("PARITA.CPP", old);
  const std::vector<std::string> scratch = FolderNames("/tmp");
  // The limit is set for kavgen alone, which starts with the signal's
  // default action, as from a shell.
  const KavgenRun run = Kavgen("--into " + dir.path() + " parita", "prlimit --fsize=2000 ");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("cannot write " + dir.File("PARITA.CPP")), std::string::npos)
      << run.output;
  EXPECT_EQ(dir.Read("PARITA.CPP"), old);
  EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"PARITA.CPP"});
  for (const std::string& name : FolderNames("/tmp"))
    EXPECT_FALSE(name.rfind("kavgen.", 0) == 0 &&
                 std::find(scratch.begin(), scratch.end(), name) == scratch.end())
        << name;
}

// Written in place (the file has a second name) and not readable first, a
// file whose write fails cannot get its old text back, and kavgen says it is
// left damaged. Root reads any file, so as root kavgen runs as the user
// nobody, who may write "PARITA.CPP" but not read it.
TEST(Kavgen, AFileLeftDamagedIsSaidToBe) {
  ScratchDir dir;
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  const std::string path = dir.File("PARITA.CPP");
  dir.Write("PARITA.CPP", "// an older PARITA.CPP\r\n");
  ASSERT_EQ(link(path.c_str(), dir.File("other").c_str()), 0);
  ASSERT_EQ(chmod(path.c_str(), 0200), 0);
  std::string wrapper = "prlimit --fsize=2000 ";
  if (geteuid() == 0) {
    ASSERT_EQ(chown(path.c_str(), kNobodyUid, kNobodyGid), 0);
    wrapper = "setpriv --reuid=" + std::to_string(kNobodyUid) +
              " --regid=" + std::to_string(kNobodyGid) + " --clear-groups " + wrapper;
  }
  const KavgenRun run = Kavgen("--into " + dir.path() + " parita", wrapper);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_EQ(run.output, "kavgen: parita: " + path +
                            " is left damaged: writing it failed and its old text could not be "
                            "put back: File too large\n");
  EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{"PARITA.CPP", "other"}));
}

}  // namespace
