// "kavlind.ini": defaults, derived values, damaged files and the write at exit.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "engine/datafile.h"
#include "tests/support/testsupport.h"

namespace {

struct Loaded {
  int useHash, hashBits, fixedDepth, timeLimit, midDepth, wld, exact, checkInterval, hashMask;
};

// Builds an engine in a folder holding `ini` (no file when null), checks it,
// and returns what it wrote at exit.
std::string WithEngine(const char* ini, Loaded* seen) {
  ScratchDir dir;
  if (ini) dir.Write("kavlind.ini", ini);
  {
    ChdirGuard cd(dir.path());
    CLogika* e = NewEngine();
    *seen = {e->m_useHash,    e->m_hashBits,     e->m_fixedDepth,    e->m_timeLimit, e->m_midDepth,
             e->m_wldEmpties, e->m_exactEmpties, e->m_checkInterval, e->m_hashMask};
    // The constructor ends by fixing the interval; LoadSettings' own value
    // shows after a second load from the same fresh state.
    e->m_useHash = e->m_hashBits = e->m_fixedDepth = e->m_timeLimit = 0;
    e->m_midDepth = e->m_wldEmpties = e->m_exactEmpties = 0;
    e->LoadSettings();
    seen->checkInterval = e->m_checkInterval;
    DeleteEngine(e);
  }
  RecordBasePath();
  return dir.Read("kavlind.ini");
}

// A folder in the file's place reads as a missing file (this system lets a
// folder open for reading); at exit it cannot be written over.
TEST(Settings, MissingFileOrAFolderGivesDefaultsAndTheFileIsWrittenAtExit) {
  for (const bool folder : {false, true}) {
    ScratchDir dir;
    if (folder) {
      ASSERT_EQ(mkdir(dir.File("kavlind.ini").c_str(), 0755), 0);
    }
    {
      ChdirGuard cd(dir.path());
      CLogika* e = NewEngine();
      EXPECT_EQ(e->m_useHash, 1) << folder;
      EXPECT_EQ(e->m_hashBits, 17) << folder;
      EXPECT_EQ(e->m_fixedDepth, 1) << folder;
      EXPECT_EQ(e->m_timeLimit, 120) << folder;
      EXPECT_EQ(e->m_midDepth, 9) << folder;
      EXPECT_EQ(e->m_wldEmpties, 26) << folder;
      EXPECT_EQ(e->m_exactEmpties, 22) << folder;
      EXPECT_EQ(e->m_hashMask, (1 << 17) - 1);
      EXPECT_EQ(e->m_hashBitsAllocated, 17);
      EXPECT_EQ(e->m_checkInterval, 500000);  // whatever the file says
      ASSERT_NE(e->m_midHash, nullptr);
      ASSERT_NE(e->m_endHash, nullptr);
      for (int i = 0; i <= e->m_hashMask; i += 997) EXPECT_EQ(e->m_midHash[i].check, 0u);
      DeleteEngine(e);
    }
    RecordBasePath();
    if (!folder) {
      EXPECT_EQ(dir.Read("kavlind.ini"), "1 17 1 120 9 26 22");
    }
  }
}

struct SettingsCase {
  const char* name;
  const char* ini;
  Loaded expect;
  const char* written;
};

TEST(Settings, FileCases) {
  const SettingsCase cases[] = {
      {"clocked",
       "1 20 0 300 9 26 22",
       {1, 20, 0, 300, 9, 26, 22, 100000, (1 << 20) - 1},
       "1 20 0 300 9 26 22"},
      {"time 45", "1 10 0 45 9 26 22", {1, 10, 0, 45, 9, 26, 22, 50000, 1023}, "1 10 0 45 9 26 22"},
      {"time 5", "1 10 0 5 9 26 22", {1, 10, 0, 5, 9, 26, 22, 10000, 1023}, "1 10 0 5 9 26 22"},
      {"time 1", "1 10 0 1 9 26 22", {1, 10, 0, 1, 9, 26, 22, 2000, 1023}, "1 10 0 1 9 26 22"},
      {"time 0",
       "1 10 0 0 9 26 22",
       {1, 10, 1, 120, 9, 26, 22, 500000, 1023},
       "1 10 1 120 9 26 22"},
      // Fixed-depth mode zeroes the time, which is then stored as 120.
      {"fixed depth",
       "0 12 1 300 7 20 16",
       {0, 12, 1, 120, 7, 20, 16, 500000, 4095},
       "0 12 1 120 7 20 16"},
      {"one-entry tables",
       "1 0 1 120 9 26 22",
       {1, 0, 1, 120, 9, 26, 22, 500000, 0},
       "1 0 1 120 9 26 22"},
      {"negative bits",
       "1 -5 1 120 9 26 22",
       {1, -5, 1, 120, 9, 26, 22, 500000, 0},
       "1 -5 1 120 9 26 22"},
      {"negative time",
       "1 8 0 -30 9 26 22",
       {1, 8, 0, -30, 9, 26, 22, 2000, 255},
       "1 8 0 -30 9 26 22"},
      // Field 3 = 3 gives t = (1 - 3) * 10 = -20: clocked play.
      {"odd fixed flag",
       "1 8 3 10 9 26 22",
       {1, 8, 0, -20, 9, 26, 22, 2000, 255},
       "1 8 0 -20 9 26 22"},
      // Unread fields keep their previous values: 0 in fresh storage.
      {"truncated", "1 15 0", {1, 15, 1, 120, 0, 0, 0, 500000, (1 << 15) - 1}, "1 15 1 120 0 0 0"},
      {"junk", "\x01garbage\xff", {0, 0, 1, 120, 0, 0, 0, 500000, 0}, "0 0 1 120 0 0 0"},
      {"empty", "", {0, 0, 1, 120, 0, 0, 0, 500000, 0}, "0 0 1 120 0 0 0"},
      {"stops at bad field",
       "1 16 0 90 x 26 22",
       {1, 16, 0, 90, 0, 0, 0, 100000, (1 << 16) - 1},
       "1 16 0 90 0 0 0"},
      {"line ends",
       "1\r\n16\r\n1\r\n120\r\n9\r\n26\r\n22\r\n",
       {1, 16, 1, 120, 9, 26, 22, 500000, (1 << 16) - 1},
       "1 16 1 120 9 26 22"},
      {"overflowing numbers",
       "1 17 0 99999999999999999999 9 26 22",
       {1, 17, 0, 2147483647, 9, 26, 22, 100000, (1 << 17) - 1},
       "1 17 0 2147483647 9 26 22"},
  };
  for (const SettingsCase& c : cases) {
    Loaded got{};
    const std::string written = WithEngine(c.ini, &got);
    EXPECT_EQ(got.useHash, c.expect.useHash) << c.name;
    EXPECT_EQ(got.hashBits, c.expect.hashBits) << c.name;
    EXPECT_EQ(got.fixedDepth, c.expect.fixedDepth) << c.name;
    EXPECT_EQ(got.timeLimit, c.expect.timeLimit) << c.name;
    EXPECT_EQ(got.midDepth, c.expect.midDepth) << c.name;
    EXPECT_EQ(got.wld, c.expect.wld) << c.name;
    EXPECT_EQ(got.exact, c.expect.exact) << c.name;
    EXPECT_EQ(got.checkInterval, c.expect.checkInterval) << c.name;
    EXPECT_EQ(got.hashMask, c.expect.hashMask) << c.name;
    EXPECT_EQ(written, c.written) << c.name;
  }
}

TEST(Settings, TableSizeBeyondTheMemoryLimitFallsBack) {
  g_hashMemoryLimit = size_t{16} << 20;  // 16 MB for both tables: 2^20 entries each
  for (const char* ini : {"1 1000 1 120 9 26 22", "1 24 1 120 9 26 22"}) {
    Loaded got{};
    const std::string written = WithEngine(ini, &got);
    EXPECT_EQ(got.hashBits, 20) << ini;
    EXPECT_EQ(got.hashMask, (1 << 20) - 1) << ini;
    EXPECT_EQ(written, "1 20 1 120 9 26 22") << ini;
  }
  g_hashMemoryLimit = 0;
}

TEST(Settings, UnwritableFileAtExitIsSkipped) {
  ScratchDir dir;
  ChdirGuard cd(dir.path());
  CLogika* e = NewEngine();
  // A folder in the file's place cannot be opened for writing.
  ASSERT_EQ(mkdir(dir.File("kavlind.ini").c_str(), 0755), 0);
  DeleteEngine(e);
  struct stat st {};
  ASSERT_EQ(stat(dir.File("kavlind.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  RecordBasePath();
}

// A user's own "kavlind.ini" in a start-up folder the user cannot write
// (run as the user nobody): the settings at exit still reach it.
TEST(Settings, TheWriteAtExitReachesTheUsersFileInAFolderOfAnotherUser) {
  if (geteuid() != 0) GTEST_SKIP() << "a folder of another user needs root";
  ScratchDir dir;
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  dir.Write("kavlind.ini", "1 17 1 120 9 26 22");
  ASSERT_EQ(chown(dir.File("kavlind.ini").c_str(), kNobodyUid, kNobodyGid), 0);
  const int result = RunInChild(ChildSetup::kAsNobody, [&] {
    if (chdir(dir.path().c_str()) != 0) return 1;
    CLogika* e = NewEngine();
    e->HashBitsSetting(4);  // Hash tables -> 4
    DeleteEngine(e);
    return ReadWholeFile(dir.File("kavlind.ini")) == "1 4 1 120 9 26 22" ? 0 : 2;
  });
  ASSERT_NE(result, kNoChild);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"kavlind.ini"});
}

TEST(Settings, DataFilesFollowTheStartDirectory) {
  ScratchDir start, other;
  {
    ChdirGuard cd(start.path());
    RecordBasePath();
  }
  ChdirGuard cd(other.path());
  FILE* f = OpenDataFile("probe.txt", "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(start.Exists("probe.txt"));
  EXPECT_FALSE(other.Exists("probe.txt"));

  // A joined path that does not fit in 255 characters is not opened.
  const std::string longName(260 - std::string(g_basePath).size(), 'n');
  EXPECT_EQ(OpenDataFile(longName.c_str(), "w"), nullptr);
  char path[256];
  EXPECT_EQ(DataFilePath("a", path), 1);
  EXPECT_EQ(std::string(path), std::string(g_basePath) + "/a");
}

// A start-up folder whose path does not fit the buffer is unknown: no data
// file opens, rather than opening at the filesystem's root.
TEST(Settings, AStartFolderTooLongForItsBufferOpensNoDataFile) {
  ScratchDir dir;
  {
    ChdirGuard cd(dir.path());
    const std::string step(100, 'd');
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(mkdir(step.c_str(), 0755), 0);
      ASSERT_EQ(chdir(step.c_str()), 0);
    }
    RecordBasePath();
    EXPECT_EQ(g_basePath[0], 0);
    char path[256];
    EXPECT_EQ(DataFilePath("kavlind.ini", path), 0);
    const std::string probe = "kavlind-probe-" + std::to_string(getpid()) + ".txt";
    EXPECT_EQ(OpenDataFile(probe.c_str(), "w"), nullptr);
    EXPECT_NE(access(("/" + probe).c_str(), F_OK), 0);
    // The engine then keeps to its defaults and writes nothing at exit.
    CLogika* e = NewEngine();
    EXPECT_EQ(e->m_midDepth, 9);
    DeleteEngine(e);
    EXPECT_NE(access("kavlind.ini", F_OK), 0);
  }
  RecordBasePath();
  EXPECT_NE(g_basePath[0], 0);
}

TEST(Settings, TextFilesGetCrLf) {
  ScratchDir dir;
  FILE* f = std::fopen(dir.File("t.txt").c_str(), "w");
  TextPrintf(f, "a %d\nb\n", 1);
  std::fclose(f);
  EXPECT_EQ(dir.Read("t.txt"), "a 1\r\nb\r\n");
}

}  // namespace
