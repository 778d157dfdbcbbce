// Writes that a failure cannot half-do. A whole file is written beside its
// target and takes the target's place only when every write and the close
// succeeded; an append that fails is cut back to where it began.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

// Replaces a whole file. The text goes to a temporary file in the folder of
// the file the path names (symbolic links followed, so a link stays a link),
// which gets the old file's permission bits, or for a new file those fopen
// would give, and is renamed over the target by Commit. Without a Commit, or
// when anything failed, the temporary file is removed and the target stays
// as it was. A target that exists but is not a regular file is refused.
class FileRewrite {
 public:
  // Starts the rewrite of `path`; nullptr makes one that never opens.
  explicit FileRewrite(const char* path);
  // The same for a file of the program folder (the name joined as by
  // OpenDataFile; nothing opens when the join fails).
  static FileRewrite InDataFolder(const char* name);
  ~FileRewrite();
  FileRewrite(const FileRewrite&) = delete;
  FileRewrite& operator=(const FileRewrite&) = delete;

  // The temporary file to write to; nullptr when it could not be made.
  FILE* File() const { return file_; }
  explicit operator bool() const { return file_ != nullptr; }

  // Puts what was written in place of the target. False, with the target
  // untouched, when the file never opened or a write, the flush, the close or
  // the rename failed.
  bool Commit();

 private:
  void Discard();

  FILE* file_ = nullptr;
  std::string target_;  // the file the path names, links followed
  std::string temp_;
  bool replaces_ = false;  // the target exists
  uid_t owner_ = 0;
  gid_t group_ = 0;
  mode_t mode_ = 0;
};

// A whole file of `text` through a FileRewrite; false, with the old file
// kept, when it could not be written whole.
bool RewriteFile(const std::string& path, const std::string& text);

// Checks an append to a file opened by OpenFile or OpenDataFile: when a write,
// the flush or the close fails, the file is cut back to the length it had
// when it was handed over, so no part of the appended data stays.
class FileAppend {
 public:
  // Takes ownership of `file` (nullptr: nothing to append to).
  explicit FileAppend(FILE* file);
  ~FileAppend();  // commits what is still open
  FileAppend(const FileAppend&) = delete;
  FileAppend& operator=(const FileAppend&) = delete;

  FILE* File() const { return file_; }
  explicit operator bool() const { return file_ != nullptr; }

  // Closes the file; false when the file never opened or the data could not
  // all be written.
  bool Commit();

 private:
  FILE* file_ = nullptr;
  off_t length_ = 0;
};
