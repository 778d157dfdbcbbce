// Whole-file writes and appends. A whole file is written beside its target
// and takes the target's place by a rename only when every write and the
// close succeeded, so that neither a failure nor a crash half-does it. Where
// the folder or the file does not allow that, the file is rewritten where it
// is, with less promised (see FileRewrite). An append that fails takes its
// own bytes back out.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>

// Text printed through a FILE* into memory.
class MemoryFile {
 public:
  MemoryFile();
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  // nullptr when no memory could be had.
  FILE* File() const { return file_; }
  // Ends the writing and hands over what was written; false when the stream
  // could not be made or a write failed.
  bool Close(std::string* text);
  // The same, with "" for a failure.
  std::string Text();

 private:
  FILE* file_;
  char* data_ = nullptr;
  size_t size_ = 0;
};

// Replaces a whole file. The text goes to a temporary file in the folder of
// the file the path names (symbolic links followed, so a link stays a link),
// which gets the old file's owner, group and permission bits, or for a new
// file those fopen would give, and is renamed over the target by Commit.
// Without a Commit, or when anything failed, the temporary file is removed
// and the target stays as it was.
//
// Where no temporary file can be made in the folder, its owner or group
// cannot be made the old file's, the old file has other names (hard links)
// or the rename is refused (a file mounted on its own, a sticky folder), the
// text is kept in memory and Commit writes it over the old file in place: it
// reads the old text, writes the new one over it from the start, cuts the
// file to the new length and, if it is a synced one, syncs it. An existing
// file is opened as it is, never created (the system refuses that for
// another user's file in a sticky folder). That road promises less than the
// rename:
// - A failure Commit sees puts the old text back wherever the write or the
//   cut changed the file (and syncs it again, for a synced file; a new file
//   is removed instead), and Commit returns false. When that cannot be done,
//   because the put-back failed too or the file could not be read first,
//   Damaged() says the file is left neither old nor new.
// - The program killed between the first write and the cut, or the power
//   lost before the system has the file on the disk (for a synced file,
//   before its sync ends), can leave the new text over the start of the old
//   one or followed by the old one's tail: no order of writes in place
//   avoids that. Nothing else is done between those calls.
// A target that exists but is not a regular file is refused.
class FileRewrite {
 public:
  // Whether Commit puts the text on the disk before the old file goes, and
  // after a rename the folder too, so that a power cut afterwards brings back
  // the new file. The folder's sync comes after the old file has gone: a
  // folder that cannot be opened or synced leaves the new file in place and
  // the Commit a success. Files rewritten all the time, whose loss costs
  // little, skip both.
  enum Durability { kSynced, kUnsynced };

  // Starts the rewrite of `path`; nullptr makes one that never opens.
  explicit FileRewrite(const char* path, Durability durability = kSynced);
  // The same for a file of the program folder (the name joined as by
  // OpenDataFile; nothing opens when the join fails).
  static FileRewrite InDataFolder(const char* name, Durability durability = kSynced);
  ~FileRewrite();
  FileRewrite(const FileRewrite&) = delete;
  FileRewrite& operator=(const FileRewrite&) = delete;

  // The file to write to; nullptr when the rewrite cannot be made.
  FILE* File() const { return file_; }
  explicit operator bool() const { return file_ != nullptr; }

  // Puts what was written in place of the target. False, with errno telling
  // why and the old file kept (unless Damaged()), when the file never opened
  // or a write, the flush, the close or the replacement failed.
  bool Commit();
  // After a failed Commit: the file was changed in place and its old text
  // could not be put back, so it is left neither old nor new.
  bool Damaged() const { return damaged_; }
  // Commit, and a failure said in one line on standard error naming the file.
  bool CommitOrReport();

 private:
  // `name` is what a message calls the file.
  FileRewrite(const char* path, Durability durability, const char* name);
  void WriteInPlace();
  bool CommitInPlace(const std::string& text);
  void Discard();

  FILE* file_ = nullptr;                // the temporary file, or memory_'s stream
  std::string name_;                    // the path as given, in full, for messages
  std::string target_;                  // the file the path names, links followed
  std::string temp_;                    // the temporary file; empty when writing in place
  std::unique_ptr<MemoryFile> memory_;  // the text of an in-place rewrite
  int error_ = 0;                       // why the rewrite cannot be made
  Durability durability_;
  bool replaces_ = false;  // the target exists
  bool damaged_ = false;
  mode_t mode_ = 0;
};

// A whole file of `text` through a FileRewrite; false, with errno telling why
// and the old file kept (unless damaged), when it could not be written whole.
// `*damaged`, when given, is what Damaged() says.
bool RewriteFile(const std::string& path, const std::string& text,
                 FileRewrite::Durability durability = FileRewrite::kSynced,
                 bool* damaged = nullptr);

// Lets a write past the process's file-size limit fail with EFBIG, to be
// reported as any failed write is, instead of the signal ending the process
// with its temporary files left behind. Every program calls it first.
void LetOversizedWritesFail();

// What a failed write of `name` says, with errno's reason: that it cannot be
// written, or with `damaged` that it is left damaged.
std::string UnwrittenText(const std::string& name, bool damaged);
// That text in one line on standard error, after the program's name.
void ReportUnwritten(const std::string& name, bool damaged = false);

// Appends to a file opened by OpenFile or OpenDataFile. What is written goes
// to memory first and reaches the file at Commit, in one piece, while the
// file is locked against the program's other appends; when that fails, the
// bytes this append wrote are cut off again, and nothing another writer
// appended before is touched.
class FileAppend {
 public:
  // Takes ownership of `file` (nullptr: nothing to append to).
  explicit FileAppend(FILE* file);
  ~FileAppend();  // commits what is still open
  FileAppend(const FileAppend&) = delete;
  FileAppend& operator=(const FileAppend&) = delete;

  FILE* File() const { return file_ ? buffer_.File() : nullptr; }
  explicit operator bool() const { return File() != nullptr; }

  // Writes what was appended and closes the file; false when the file never
  // opened or the data could not all be written.
  bool Commit();

 private:
  FILE* file_ = nullptr;
  MemoryFile buffer_;
};
