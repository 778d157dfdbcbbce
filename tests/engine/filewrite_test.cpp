// Whole-file writes of the engine: a write that fails (the disk full) keeps
// the old file byte for byte, leaves no temporary file and is reported; a
// write that succeeds replaces the file a symbolic link names (the link
// stays) and keeps the old file's permission bits; a new file gets the bits
// fopen would give it. An append that fails leaves no part of its record.
#include "engine/filewrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/autoplay.h"
#include "engine/book.h"
#include "engine/datafile.h"
#include "engine/logika.h"
#include "tests/support/gamefolder.h"
#include "tests/support/testsupport.h"

namespace {

CLogika& E() { return theEngine; }

mode_t Bits(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

struct Writer {
  const char* file;  // in the test's folder (the program folder and the current one)
  std::function<bool(const std::string& path)> write;  // true when it reports success
  bool reports;                                        // false: the writer has no result to check
};

std::vector<Writer> Writers() {
  return {
      {"KavEvalN3.dat", [](const std::string&) { return E().SaveEvalN3(); }, true},
      {"kavlind.ini", [](const std::string&) { return E().SaveSettings(); }, true},
      {"data.txt", [](const std::string&) { return g_bookTree.Save(); }, true},
      {"NactiStrom.txt", [](const std::string&) { return g_bookTree.DumpText(); }, true},
      {"lastgame.txt", [](const std::string&) { return E().WriteLastGame(); }, true},
      {"saved.txt", [](const std::string& p) { return E().SaveGame(p.c_str(), "TXT"); }, true},
      {"saved.ffo", [](const std::string& p) { return E().SaveGame(p.c_str(), "FFO"); }, true},
      {"Position.csv", [](const std::string&) { return E().DumpPositionCsv(), true; }, false},
      {"strU8.txt", [](const std::string&) { return E().WriteStrU8(), true; }, false},
  };
}

class WholeFiles : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    // A game in progress, so that its record has something to write.
    E().SetSelectedMove(4, 6);
    ASSERT_EQ(E().PlaySelectedMove(), 1);
  }
  void TearDown() override {
    E().NewGame();
    GameFolderTest::TearDown();
  }
};

TEST_F(WholeFiles, AFailedWriteKeepsTheOldFileAndIsReported) {
  const std::string old = "the old file, which must survive\r\n";
  for (const Writer& w : Writers()) {
    const std::string path = dir_.File(w.file);
    WriteWholeFile(path, old);
    const std::vector<std::string> before = FolderNames(dir_.path());
    bool written;
    {
      FileSizeLimit full(1);
      written = w.write(path);
    }
    if (w.reports) {
      EXPECT_FALSE(written) << w.file;
    }
    EXPECT_EQ(dir_.Read(w.file), old) << w.file;
    EXPECT_EQ(FolderNames(dir_.path()), before) << w.file;  // no temporary file left
  }
}

TEST_F(WholeFiles, AWriteReplacesTheFileALinkNamesAndKeepsItsBits) {
  const mode_t mask = umask(027);
  ASSERT_EQ(mkdir(dir_.File("real").c_str(), 0755), 0);
  for (const Writer& w : Writers()) {
    const std::string path = dir_.File(w.file), real = dir_.File(std::string("real/") + w.file);
    // A new file: the bits fopen gives.
    std::remove(path.c_str());
    EXPECT_TRUE(w.write(path)) << w.file;
    const std::string text = dir_.Read(w.file);
    EXPECT_FALSE(text.empty()) << w.file;
    EXPECT_EQ(Bits(path), 0640u) << w.file;
    // Over a link (relative, through a second link) to an older file.
    std::remove(path.c_str());
    WriteWholeFile(real, "older");
    ASSERT_EQ(chmod(real.c_str(), 0604), 0);
    ASSERT_EQ(symlink((std::string("real/") + w.file).c_str(), dir_.File("second").c_str()), 0);
    ASSERT_EQ(symlink("second", path.c_str()), 0);
    const std::vector<std::string> before = FolderNames(dir_.path());
    EXPECT_TRUE(w.write(path)) << w.file;
    struct stat st;
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << w.file;
    EXPECT_EQ(ReadWholeFile(real), text) << w.file;
    EXPECT_EQ(Bits(real), 0604u) << w.file;
    EXPECT_EQ(FolderNames(dir_.path()), before) << w.file;
    EXPECT_EQ(FolderNames(dir_.File("real")).size(), 1u) << w.file;
    std::remove(path.c_str());
    std::remove(dir_.File("second").c_str());
    std::remove(real.c_str());
  }
  umask(mask);
}

// A link to a name that does not exist yet creates the file it names.
TEST_F(WholeFiles, ALinkToNoFileCreatesTheFileItNames) {
  ASSERT_EQ(symlink("named.ini", dir_.File("kavlind.ini").c_str()), 0);
  EXPECT_TRUE(E().SaveSettings());
  EXPECT_EQ(dir_.Read("named.ini"), "1 17 1 120 9 26 22");
  struct stat st;
  ASSERT_EQ(lstat(dir_.File("kavlind.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// Records appended to a file that has no room for a whole one more: the file
// keeps its whole records and nothing of the cut one.
TEST_F(WholeFiles, AFailedAppendLeavesTheRecordsWhole) {
  for (int k = 0; k < 3; ++k) E().AppendAutoplayRecord("records.dat", "ab", k);
  const std::string records = dir_.Read("records.dat");
  ASSERT_EQ(records.size(), 3u * kAutoplayRecordSize);
  {
    FileSizeLimit full(records.size() + kAutoplayRecordSize / 2);
    E().AppendAutoplayRecord("records.dat", "ab", 9);
  }
  EXPECT_EQ(dir_.Read("records.dat"), records);
  E().AppendAutoplayRecord("records.dat", "ab", 9);
  EXPECT_EQ(dir_.Read("records.dat").size(), 4u * kAutoplayRecordSize);
}

// Without a Commit the target is not touched and the temporary file goes.
TEST(FileRewrite, AnUnfinishedRewriteChangesNothing) {
  ScratchDir dir;
  dir.Write("file.txt", "old");
  {
    FileRewrite out(dir.File("file.txt").c_str());
    ASSERT_TRUE(out);
    std::fputs("new", out.File());
  }
  EXPECT_EQ(dir.Read("file.txt"), "old");
  EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"file.txt"});
  EXPECT_FALSE(FileRewrite(nullptr).Commit());
  EXPECT_FALSE(FileRewrite(dir.File("missing/file.txt").c_str()).Commit());
  EXPECT_FALSE(FileRewrite(dir.path().c_str()).Commit());  // a folder in the file's place
  EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"file.txt"});
}

}  // namespace
