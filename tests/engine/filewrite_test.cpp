// Whole-file writes of the engine: a write that fails (the disk full) keeps
// the old file byte for byte, leaves no temporary file and is reported; a
// write that succeeds replaces the file a symbolic link names (the link
// stays) and keeps the old file's permission bits; a new file gets the bits
// fopen would give it. Where the folder or the file allows no replacement,
// the file is written in place, where a failure puts the old text back or
// says the file is left damaged. The files that matter reach the disk before
// they replace the old ones, and their folder after. An append writes under
// the file's lock; one that fails leaves no part of its record and nothing
// else's out.
#include "engine/filewrite.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/autoplay.h"
#include "engine/book.h"
#include "engine/datafile.h"
#include "engine/logika.h"
#include "tests/support/filefaults.h"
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
    {
      FileFaults watch([&](const FileCall& call) {
        if (call.name == "fsync") calls.push_back("fsync " + call.path);
        if (call.name == "rename") calls.push_back("rename " + call.path + " " + call.to);
        return 0;
      });
      c.write(path);
    }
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
    // After it "fsync <folder>", which puts the new name on the disk.
    const bool folderSynced =
        std::find(calls.begin() + renamed, calls.end(), "fsync " + dir_.path()) != calls.end();
    EXPECT_EQ(folderSynced, c.synced) << c.file;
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

// Written in place, a text that does not fit leaves the old one as it was,
// also when the old one is longer than the limit: what is put back is only
// what the write changed.
TEST(FileRewrite, AFailedWriteInPlaceKeepsTheOldText) {
  for (const size_t oldSize : {300, 800}) {
    ScratchDir dir;
    const std::string old(oldSize, 'o');
    dir.Write("file.txt", old);
    ASSERT_EQ(link(dir.File("file.txt").c_str(), dir.File("other").c_str()), 0);
    FileRewrite out(dir.File("file.txt").c_str());
    ASSERT_TRUE(out);
    std::fputs(std::string(1000, 'n').c_str(), out.File());
    {
      FileSizeLimit full(500);
      EXPECT_FALSE(out.Commit()) << oldSize;
    }
    EXPECT_FALSE(out.Damaged()) << oldSize;
    EXPECT_EQ(dir.Read("file.txt"), old) << oldSize;
    EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{"file.txt", "other"}));
  }
}

// The savers whose loss the user would not otherwise see say so on standard
// error, naming the file; one left damaged (written in place, as a file with
// a second name is, and its old text not put back) is said to be so.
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
  for (const bool damaged : {false, true}) {
    for (const Case& c : cases) {
      std::vector<FileFault> faults;
      for (const char* file : c.files) {
        dir_.Write(file, "old");
        if (!damaged) continue;
        const std::string second = dir_.File(std::string(file) + ".2");
        std::remove(second.c_str());
        ASSERT_EQ(link(dir_.File(file).c_str(), second.c_str()), 0);
        // One byte of the new text written, and nothing after.
        faults.push_back({dir_.File(file), "pwrite", 1, 0, 1});
        faults.push_back({dir_.File(file), "pwrite", 2, EIO, 0, true});
      }
      std::string said;
      {
        StderrCapture capture;
        std::unique_ptr<FileSizeLimit> full;
        if (!damaged) full = std::make_unique<FileSizeLimit>(1);
        FileFaults fail(FileFaults::Plan(faults));
        c.save();
        said = capture.Text();
      }
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), static_cast<int>(c.files.size()))
          << said;
      for (const char* file : c.files) {
        const std::string line =
            damaged ? dir_.File(file) +
                          " is left damaged: writing it failed and its old text could not be "
                          "put back: Input/output error\n"
                    : "cannot write " + dir_.File(file) + ": File too large\n";
        EXPECT_NE(said.find(line), std::string::npos) << file << ": " << said;
        if (!damaged) {
          EXPECT_EQ(dir_.Read(file), "old") << file;
        }
      }
      if (damaged) {
        EXPECT_EQ(said.find("cannot write"), std::string::npos) << said;
      }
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

// The folder's sync comes after the old file has gone: a folder that cannot
// be opened or synced leaves the new file and the Commit a success.
TEST(FileRewrite, AFolderThatCannotBeSyncedKeepsTheNewFile) {
  for (const char* refused : {"open", "fsync"}) {
    ScratchDir dir;
    dir.Write("file.txt", "old");
    bool committed;
    {
      FileFaults fail([&](const FileCall& call) {
        return call.name == refused && call.path == dir.path() ? EIO : 0;
      });
      committed = RewriteFile(dir.File("file.txt"), "new");
    }
    EXPECT_TRUE(committed) << refused;
    EXPECT_EQ(dir.Read("file.txt"), "new") << refused;
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"file.txt"}) << refused;
  }
}

// An append writes while it holds the file's lock, so that the program's
// other appends to the file wait for it.
TEST(FileAppend, WritesWhileItHoldsTheFilesLock) {
  ScratchDir dir;
  const std::string path = dir.File("results.txt");
  dir.Write("results.txt", "before\n");
  FileAppend append(OpenFile(path.c_str(), "ab"));
  ASSERT_TRUE(append);
  std::fputs("record\n", append.File());
  int writes = 0, unlocked = 0;
  {
    FileFaults watch([&](const FileCall& call) {
      if (call.name != "write" || call.path != path) return 0;
      ++writes;
      const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (flock(fd, LOCK_EX | LOCK_NB) == 0) ++unlocked;
      close(fd);
      return 0;
    });
    EXPECT_TRUE(append.Commit());
  }
  EXPECT_GT(writes, 0);
  EXPECT_EQ(unlocked, 0);
  EXPECT_EQ(dir.Read("results.txt"), "before\nrecord\n");
}

// A failed append whose bytes another writer (another program, which takes no
// lock) has appended after leaves them all: cutting its own would cut those.
TEST(FileAppend, AFailedAppendLeavesWhatAnotherWriterAppendedAfterIt) {
  ScratchDir dir;
  const std::string path = dir.File("results.txt");
  dir.Write("results.txt", "before\n");
  FileAppend append(OpenFile(path.c_str(), "ab"));
  ASSERT_TRUE(append);
  std::fputs("0123456789\n", append.File());
  int writes = 0;
  {
    FileFaults fail([&](const FileCall& call) {
      if (call.name != "write" || call.path != path) return 0;
      if (++writes == 1) {
        *call.size = 4;  // a short write
        return 0;
      }
      const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
      EXPECT_EQ(write(fd, "other\n", 6), 6);
      close(fd);
      return ENOSPC;
    });
    EXPECT_FALSE(append.Commit());
  }
  EXPECT_EQ(dir.Read("results.txt"), "before\n0123other\n");
}

// A rewrite that never opened says why: the name is a folder, a named pipe,
// or in no folder.
TEST(FileRewrite, ARewriteThatNeverOpenedSaysWhy) {
  ScratchDir dir;
  ASSERT_EQ(mkdir(dir.File("folder").c_str(), 0755), 0);
  ASSERT_TRUE(MakeFifo(dir.File("pipe")));
  const std::pair<std::string, int> cases[] = {
      {dir.File("folder"), EISDIR}, {dir.File("pipe"), ENXIO}, {dir.File("no/file"), ENOENT}};
  for (const auto& [path, reason] : cases) {
    errno = EPERM;  // from before
    EXPECT_FALSE(RewriteFile(path, "text")) << path;
    EXPECT_EQ(errno, reason) << path;
  }
}

// Written in place and synced, a text is on the disk whatever the close says;
// unsynced, a failed close (as over a network) leaves the text unknown, and
// the file is said to be damaged.
TEST(FileRewrite, AFailedCloseInPlaceFailsOnlyAnUnsyncedText) {
  for (const auto durability : {FileRewrite::kSynced, FileRewrite::kUnsynced}) {
    ScratchDir dir;
    const std::string path = dir.File("file.txt");
    dir.Write("file.txt", "old");
    ASSERT_EQ(link(path.c_str(), dir.File("other").c_str()), 0);
    FileRewrite out(path.c_str(), durability);
    ASSERT_TRUE(out);
    std::fputs("new", out.File());
    bool committed;
    {
      FileFaults fail(FileFaults::Plan({{path, "close", 1, EIO}}));
      committed = out.Commit();
    }
    EXPECT_EQ(committed, durability == FileRewrite::kSynced);
    EXPECT_EQ(out.Damaged(), durability == FileRewrite::kUnsynced);
    EXPECT_EQ(dir.Read("file.txt"), "new");
  }
}

// A save left damaged says so to its caller, whether it is the game's text,
// its position or the running record saved by another of its names.
TEST_F(WholeFiles, ASaveLeftDamagedSaysSo) {
  struct Case {
    const char* file;
    const char* format;
    const char* written;  // the file the save writes
  };
  for (const Case& c :
       {Case{"saved.txt", "TXT", "saved.txt"}, Case{"saved.ffo", "FFO", "saved.ffo"},
        Case{"record.txt", "TXT", "lastgame.txt"}}) {
    const std::string path = dir_.File(c.file), written = dir_.File(c.written);
    if (std::string(c.written) != c.file) {
      ASSERT_TRUE(E().WriteLastGame());
      ASSERT_EQ(link(written.c_str(), path.c_str()), 0);
    } else {
      dir_.Write(c.file, "old");
      ASSERT_EQ(link(path.c_str(), (path + ".2").c_str()), 0);
    }
    bool damaged = false;
    {
      FileFaults fail(
          FileFaults::Plan({{written, "pwrite", 1, 0, 1}, {written, "pwrite", 2, EIO, 0, true}}));
      EXPECT_FALSE(E().SaveGame(path.c_str(), c.format, &damaged)) << c.file;
    }
    EXPECT_TRUE(damaged) << c.file;
    EXPECT_TRUE(E().SaveGame(path.c_str(), c.format, &damaged)) << c.file;
    EXPECT_FALSE(damaged) << c.file;
    std::remove(path.c_str());
  }
}

// Written in place (the file has a second name), a shorter or an empty text
// leaves just itself by both names.
TEST(FileRewrite, AShorterOrEmptyTextWrittenInPlaceLeavesJustItself) {
  for (const std::string text : {"", "new"}) {
    ScratchDir dir;
    dir.Write("file.txt", "the old text of the file\n");
    ASSERT_EQ(link(dir.File("file.txt").c_str(), dir.File("other").c_str()), 0);
    EXPECT_TRUE(RewriteFile(dir.File("file.txt"), text)) << text;
    EXPECT_EQ(dir.Read("file.txt"), text);
    EXPECT_EQ(dir.Read("other"), text);
  }
}

// Written in place, a text that fails at any call leaves the old text by both
// names wherever the write or the cut had changed the file; when the old text
// cannot be put back the file is said to be damaged. errno says why the write
// failed.
TEST(FileRewrite, AFailureInPlacePutsTheOldTextBackOrSaysTheFileIsDamaged) {
  const std::string old(300, 'o'), shorter(100, 's'), longer(1000, 'l');
  struct Case {
    const char* name;
    std::string text;
    std::vector<FileFault> faults;  // on the file, whose path is filled in
    bool damaged;                   // false: the old text is back
    int error;
  };
  const Case cases[] = {
      {"an empty text whose sync fails", "", {{"", "fsync", 1, EIO}}, false, EIO},
      {"an empty text whose cut fails", "", {{"", "ftruncate", 1, EIO}}, false, EIO},
      {"a shorter text cut short",
       shorter,
       {{"", "pwrite", 1, 0, 40}, {"", "pwrite", 2, ENOSPC}},
       false,
       ENOSPC},
      {"a shorter text whose cut fails", shorter, {{"", "ftruncate", 1, EIO}}, false, EIO},
      {"a shorter text whose sync fails", shorter, {{"", "fsync", 1, EIO}}, false, EIO},
      {"a longer text cut short",
       longer,
       {{"", "pwrite", 1, 0, 400}, {"", "pwrite", 2, ENOSPC}},
       false,
       ENOSPC},
      {"a longer text whose sync fails", longer, {{"", "fsync", 1, EIO}}, false, EIO},
      {"a write that changed nothing", longer, {{"", "pwrite", 1, ENOSPC}}, false, ENOSPC},
      {"an old text whose read fails", shorter, {{"", "pread", 1, EIO}}, false, EIO},
      {"a put-back that fails",
       longer,
       {{"", "pwrite", 1, 0, 400}, {"", "pwrite", 2, ENOSPC}, {"", "pwrite", 3, EIO}},
       true,
       ENOSPC},
      {"a put-back whose cut fails",
       shorter,
       {{"", "fsync", 1, ENOSPC}, {"", "ftruncate", 2, EIO}},
       true,
       ENOSPC},
      {"a put-back whose sync fails", "", {{"", "fsync", 1, ENOSPC, 0, true}}, true, ENOSPC},
      {"an old text that cannot be read",
       shorter,
       {{"", "open", 1, EACCES}, {"", "pwrite", 1, 0, 40}, {"", "pwrite", 2, ENOSPC}},
       true,
       ENOSPC},
      {"an old text that cannot be read, unchanged",
       shorter,
       {{"", "open", 1, EACCES}, {"", "pwrite", 1, ENOSPC}},
       false,
       ENOSPC},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const std::string path = dir.File("file.txt");
    dir.Write("file.txt", old);
    ASSERT_EQ(link(path.c_str(), dir.File("other").c_str()), 0);
    std::vector<FileFault> faults = c.faults;
    for (FileFault& f : faults) f.path = path;
    FileRewrite out(path.c_str());
    ASSERT_TRUE(out) << c.name;
    std::fputs(c.text.c_str(), out.File());
    bool committed;
    int error;
    {
      FileFaults fail(FileFaults::Plan(faults));
      committed = out.Commit();
      error = errno;
    }
    EXPECT_FALSE(committed) << c.name;
    EXPECT_EQ(out.Damaged(), c.damaged) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    if (!c.damaged) {
      EXPECT_EQ(dir.Read("file.txt"), old) << c.name;
    }
    EXPECT_EQ(dir.Read("other"), dir.Read("file.txt")) << c.name;
    EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{"file.txt", "other"})) << c.name;
  }
}

// An existing file written in place is opened as it is, without O_CREAT, which
// the system refuses for another user's file in a sticky shared folder (under
// fs.protected_regular), root included; only a new file is created there, and
// removed again when its write fails.
TEST(FileRewrite, WritingInPlaceCreatesOnlyANewFile) {
  struct Case {
    const char* name;
    bool exists;
    bool secondName;
    const char* refused;  // the call on the temporary file the system refuses
    bool fails;           // the write in place fails
  };
  const Case cases[] = {
      {"a file with a second name", true, true, nullptr, false},
      {"a file the rename cannot replace", true, false, "rename", false},
      {"a file no temporary file can be made beside", true, false, "open", false},
      {"a new file no temporary file can be made beside", false, false, "open", false},
      {"a new file whose write fails", false, false, "open", true},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const std::string path = dir.File("file.txt");
    std::vector<std::string> names;
    if (c.exists) {
      dir.Write("file.txt", "the old text\n");
      names.push_back("file.txt");
    }
    if (c.secondName) {
      ASSERT_EQ(link(path.c_str(), dir.File("other").c_str()), 0);
      names.push_back("other");
    }
    if (!c.fails && !c.exists) names.push_back("file.txt");
    std::vector<int> opens;  // the flags of each open of the file
    bool committed;
    {
      FileFaults watch([&](const FileCall& call) {
        if (call.name == "open" && call.path == path) opens.push_back(call.flags);
        const bool temporary = call.path.find(".tmp") != std::string::npos;
        if (c.refused && temporary && call.name == c.refused) return EPERM;
        if (c.fails && call.name == "pwrite" && call.path == path) return ENOSPC;
        return 0;
      });
      committed = RewriteFile(path, "the new text\n");
    }
    EXPECT_EQ(committed, !c.fails) << c.name;
    ASSERT_FALSE(opens.empty()) << c.name;
    for (int flags : opens) {
      EXPECT_EQ((flags & O_CREAT) != 0, !c.exists) << c.name;
      if (flags & O_CREAT) {
        EXPECT_NE(flags & O_EXCL, 0) << c.name;
      }
    }
    EXPECT_EQ(FolderNames(dir.path()), names) << c.name;
    if (!c.fails) {
      EXPECT_EQ(dir.Read("file.txt"), "the new text\n") << c.name;
    }
  }
}

}  // namespace
