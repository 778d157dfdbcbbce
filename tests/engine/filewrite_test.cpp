// Whole-file writes of the engine: a write that fails (the disk full) keeps
// the old file byte for byte, leaves no temporary file and is reported; a
// write that succeeds replaces the file a symbolic link names (the link
// stays) and keeps the old file's permission bits; a new file gets the bits
// fopen would give it. Where the folder or the file allows no replacement,
// the file is written in place. The files that matter reach the disk before
// they replace the old ones. An append that fails leaves no part of its
// record and nothing else's out.
#include "engine/filewrite.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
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

// While set, the test binary's own fsync and rename (below) note each call
// here before the system's runs.
std::vector<std::string>* g_fileCalls = nullptr;

std::string PathOfDescriptor(int fd) {
  char link[64], path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, sizeof path - 1);
  return n > 0 ? std::string(path, n) : "?";
}

template <typename Function>
Function* SystemFunction(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
  if (g_fileCalls) g_fileCalls->push_back("fsync " + PathOfDescriptor(fd));
  static auto* system = SystemFunction<int(int)>("fsync");
  return system(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  if (g_fileCalls) g_fileCalls->push_back(std::string("rename ") + from + " " + to);
  static auto* system = SystemFunction<int(const char*, const char*)>("rename");
  return system(from, to);
}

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
  E().LoadSettings();  // the defaults: the folder has no "kavlind.ini" yet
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

// The writers whose loss would cost the user work put their text on the disk
// before it replaces the old file; the running record, rewritten after every
// move, does not.
TEST_F(WholeFiles, TheFilesThatMatterReachTheDiskBeforeTheyReplaceTheOldOnes) {
  struct Case {
    const char* file;
    std::function<void(const std::string& path)> write;
    bool synced;
  };
  const std::vector<Case> cases = {
      {"kavlind.ini", [](const std::string&) { E().SaveSettings(); }, true},
      {"saved.txt", [](const std::string& p) { E().SaveGame(p.c_str(), "TXT"); }, true},
      {"saved.ffo", [](const std::string& p) { E().SaveGame(p.c_str(), "FFO"); }, true},
      {"data.txt", [](const std::string&) { g_bookTree.Save(); }, true},
      {"NactiStrom.txt", [](const std::string&) { g_bookTree.Save(); }, true},
      {"KavEvalN3.dat", [](const std::string&) { E().SaveEvalN3(); }, true},
      // The generators' and kavgen's write of a source file.
      {"PARITA.CPP", [](const std::string& p) { RewriteFile(p, "int Parita_1();\n"); }, true},
      {"lastgame.txt", [](const std::string&) { E().WriteLastGame(); }, false},
  };
  for (const Case& c : cases) {
    const std::string path = dir_.File(c.file);
    dir_.Write(c.file, "old");
    std::vector<std::string> calls;
    g_fileCalls = &calls;
    c.write(path);
    g_fileCalls = nullptr;
    ASSERT_NE(dir_.Read(c.file), "old") << c.file;
    // "rename <temporary> <file>", the file named in full or in the current
    // folder, and before it "fsync <temporary>" in full.
    int renamed = -1, synced = -1;
    std::string temporary;
    for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
      const size_t blank = calls[i].rfind(' ');
      const std::string to = calls[i].substr(blank + 1);
      if (calls[i].rfind("rename ", 0) == 0 && (to == path || to == c.file)) {
        renamed = i;
        temporary = calls[i].substr(7, blank - 7);
        if (temporary[0] != '/') temporary = dir_.File(temporary);
      }
    }
    ASSERT_GE(renamed, 0) << c.file;
    for (int i = 0; i < renamed; ++i)
      if (calls[i] == "fsync " + temporary) synced = i;
    EXPECT_EQ(synced >= 0, c.synced) << c.file;
  }
}

// A file whose new text cannot take its place by a rename is written where
// it is: the same file, with its owner, group, bits and other names, holds
// the new text, and nothing else is left in the folder. Each case runs in a
// child process, as the user nobody where the case is about another user's
// rights, and answers with the first check that failed.
TEST(FileRewrite, WritesInPlaceWhereTheNewTextCannotTakeTheFilesPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "making files of another user needs root";
  const std::string old = "the old text of the file\n", text = "the new text\n";
  struct Case {
    const char* name;
    ChildSetup child;
    mode_t folderBits;
    uid_t folderOwner;
    uid_t fileOwner;
    gid_t fileGroup;
    mode_t fileBits;
    bool secondName;  // the file has a hard link "other"
    bool mounted;     // the file is a file mounted on its own
  };
  constexpr uid_t kRoot = 0;
  const Case cases[] = {
      {"a folder that takes no new file", ChildSetup::kAsNobody, 0755, kRoot, kNobodyUid,
       kNobodyGid, 0644, false, false},
      {"a group the user is not in", ChildSetup::kAsNobody, 0755, kNobodyUid, kNobodyUid, 0, 0664,
       false, false},
      {"another user's file in a sticky shared folder", ChildSetup::kAsNobody, 01777, kRoot, kRoot,
       0, 0666, false, false},
      {"a file with a second name", ChildSetup::kOwnMounts, 0755, kRoot, kRoot, 0, 0640, true,
       false},
      {"a file mounted on its own", ChildSetup::kOwnMounts, 0755, kRoot, kRoot, 0, 0640, false,
       true},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    const std::string folder = dir.File("folder"), path = folder + "/file.txt";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    WriteWholeFile(path, old);
    ASSERT_EQ(chown(path.c_str(), c.fileOwner, c.fileGroup), 0);
    ASSERT_EQ(chmod(path.c_str(), c.fileBits), 0);
    if (c.secondName) {
      ASSERT_EQ(link(path.c_str(), (folder + "/other").c_str()), 0);
    }
    if (c.mounted) WriteWholeFile(folder + "/mounted", old);
    ASSERT_EQ(chown(folder.c_str(), c.folderOwner, 0), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.folderBits), 0);
    const std::vector<std::string> names = FolderNames(folder);

    const int failed = RunInChild(c.child, [&] {
      if (c.mounted &&
          mount((folder + "/mounted").c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return 100;
      struct stat before, after;
      if (stat(path.c_str(), &before) != 0) return 1;
      FileRewrite out(path.c_str());
      if (!out) return 2;
      std::fputs(text.c_str(), out.File());
      if (!out.Commit()) return 3;
      if (ReadWholeFile(path) != text) return 4;
      if (stat(path.c_str(), &after) != 0 || after.st_ino != before.st_ino) return 5;
      if (after.st_uid != before.st_uid || after.st_gid != before.st_gid ||
          after.st_mode != before.st_mode)
        return 6;
      if (FolderNames(folder) != names) return 7;
      if (c.secondName && ReadWholeFile(folder + "/other") != text) return 8;
      return 0;
    });
    if (failed == kNoChild || failed == 100) {
      std::printf("skipped \"%s\": the child could not be set up\n", c.name);
      continue;
    }
    // 1 2 3: not written; 4: other text; 5: another file; 6: owner, group or
    // bits changed; 7: files left; 8: the second name kept the old text.
    EXPECT_EQ(failed, 0) << c.name;
  }
}

// Written in place, a text that does not fit leaves the old one as it was.
TEST(FileRewrite, AFailedWriteInPlaceKeepsTheOldText) {
  ScratchDir dir;
  const std::string old(300, 'o');
  dir.Write("file.txt", old);
  ASSERT_EQ(link(dir.File("file.txt").c_str(), dir.File("other").c_str()), 0);
  FileRewrite out(dir.File("file.txt").c_str());
  ASSERT_TRUE(out);
  std::fputs(std::string(1000, 'n').c_str(), out.File());
  {
    FileSizeLimit full(500);
    EXPECT_FALSE(out.Commit());
  }
  EXPECT_EQ(dir.Read("file.txt"), old);
  EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{"file.txt", "other"}));
}

// The savers whose loss the user would not otherwise see say so on standard
// error, naming the file.
TEST_F(WholeFiles, TheSaversSayWhichFileTheyCouldNotWrite) {
  struct Case {
    std::vector<const char*> files;
    std::function<void()> save;
  };
  const std::vector<Case> cases = {
      {{"kavlind.ini"}, [] { DeleteEngine(NewEngine()); }},
      {{"KavEvalN3.dat"}, [] { E().SaveEvalN3(); }},
      {{"data.txt", "NactiStrom.txt"}, [] { g_bookTree.Save(); }},
  };
  for (const Case& c : cases) {
    for (const char* file : c.files) dir_.Write(file, "old");
    std::string said;
    {
      StderrCapture capture;
      FileSizeLimit full(1);
      c.save();
      said = capture.Text();
    }
    int lines = 0;
    for (char ch : said) lines += ch == '\n';
    EXPECT_EQ(lines, static_cast<int>(c.files.size())) << said;
    for (const char* file : c.files) {
      EXPECT_NE(said.find(std::string("cannot write ") + dir_.File(file)), std::string::npos)
          << file << ": " << said;
      EXPECT_EQ(dir_.Read(file), "old") << file;
    }
  }
}

// A failed append takes out the bytes it wrote and nothing that another
// writer appended while it held the file.
TEST(FileAppend, AFailedAppendTakesOutOnlyItsOwnBytes) {
  ScratchDir dir;
  const std::string path = dir.File("results.txt");
  dir.Write("results.txt", std::string(1000, 'a'));
  FileAppend first(OpenFile(path.c_str(), "ab"));
  FileAppend second(OpenFile(path.c_str(), "ab"));
  ASSERT_TRUE(first && second);
  std::fputs(std::string(200, 'c').c_str(), first.File());
  std::fputs(std::string(100, 'b').c_str(), second.File());
  ASSERT_TRUE(second.Commit());
  {
    FileSizeLimit full(1150);
    EXPECT_FALSE(first.Commit());
  }
  EXPECT_EQ(dir.Read("results.txt"), std::string(1000, 'a') + std::string(100, 'b'));
}

}  // namespace
