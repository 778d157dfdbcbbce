#include "engine/filewrite.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/datafile.h"

namespace {

// For results that change nothing when they report a failure.
void Ignore(int) {}

// Symbolic links followed before the name counts as a loop (as the system's
// own limit).
constexpr int kMostLinks = 40;

// The folder part of a path, with its closing '/'; "" for a bare name.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Follows the symbolic links from `path` to the name of the file they end
// at, which is `*target`; `*st` is that file's status, or st_mode 0 when it
// does not exist yet. False when a link cannot be read, links loop, or the
// file's status cannot be had for another reason.
bool FollowLinks(std::string path, std::string* target, struct stat* st) {
  for (int links = 0;; ++links) {
    if (lstat(path.c_str(), st) != 0) {
      if (errno != ENOENT) return false;
      st->st_mode = 0;
      *target = path;
      return true;
    }
    if (!S_ISLNK(st->st_mode)) {
      *target = path;
      return true;
    }
    if (links == kMostLinks) {
      errno = ELOOP;
      return false;
    }
    std::vector<char> text(st->st_size > 0 ? st->st_size + 1 : 256);
    ssize_t n;
    while ((n = readlink(path.c_str(), text.data(), text.size())) >= 0 &&
           static_cast<size_t>(n) == text.size())
      text.resize(2 * text.size());
    if (n <= 0) return false;
    const std::string link(text.data(), n);
    path = link[0] == '/' ? link : FolderOf(path) + link;
  }
}

// Creates a new file beside `target` for writing with permission bits
// `mode` (less the umask, as for any new file); -1 when none can be made.
int CreateTemporary(const std::string& target, mode_t mode, std::string* name) {
  const std::string folder = FolderOf(target);
  // A long name is cut so that the temporary one still fits.
  const std::string base = target.substr(folder.size()).substr(0, 64);
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%ld.%x.tmp", static_cast<long>(getpid()),
                  static_cast<unsigned>(ticks) ^ (++counter * 0x9E3779B9u));
    *name = folder + "." + base + suffix;
    const int fd = open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes all `size` bytes at `offset`, or at the file's end for -1; false,
// with errno set, when the system took fewer. *written counts what it took.
bool WriteAll(int fd, const char* data, size_t size, off_t offset, size_t* written) {
  *written = 0;
  while (*written < size) {
    const ssize_t n = offset < 0 ? write(fd, data + *written, size - *written)
                                 : pwrite(fd, data + *written, size - *written,
                                          offset + static_cast<off_t>(*written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    *written += static_cast<size_t>(n);
  }
  return true;
}

// The whole content of an open file, read from its start.
bool ReadAll(int fd, std::string* text) {
  text->clear();
  char buffer[65536];
  for (off_t at = 0;;) {
    const ssize_t n = pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    text->append(buffer, static_cast<size_t>(n));
    at += n;
  }
}

// Puts the names of the folder `file` is in on the disk, as far as the
// folder can be opened and synced.
void SyncFolder(const std::string& file) {
  const std::string folder = FolderOf(file);
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  Ignore(fsync(fd));
  close(fd);
}

// Gives a file written over in place its `old` text back, where the write of
// `written` bytes from the start and, when `cut`, the cut to the new length
// changed it; false when that failed.
bool PutBack(int fd, const std::string& old, size_t written, bool cut, bool synced) {
  size_t back;
  if (!WriteAll(fd, old.data(), cut ? old.size() : std::min(written, old.size()), 0, &back))
    return false;
  if ((cut || written > old.size()) && ftruncate(fd, static_cast<off_t>(old.size())) != 0)
    return false;
  return !synced || fsync(fd) == 0;
}

bool ReadFile(const std::string& path, std::string* text) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ReadAll(fd, text);
  close(fd);
  return ok;
}

}  // namespace

MemoryFile::MemoryFile() : file_(open_memstream(&data_, &size_)) {}

MemoryFile::~MemoryFile() {
  if (file_) std::fclose(file_);
  std::free(data_);
}

bool MemoryFile::Close(std::string* text) {
  if (!file_) return false;
  const bool ok = !std::ferror(file_) && std::fclose(file_) == 0;
  file_ = nullptr;
  // The stream's text stays with data_ after the close.
  if (ok) text->assign(data_ ? data_ : "", size_);
  return ok;
}

std::string MemoryFile::Text() {
  std::string text;
  return Close(&text) ? text : std::string();
}

FileRewrite::FileRewrite(const char* path, Durability durability)
    : FileRewrite(path, durability, path) {}

FileRewrite::FileRewrite(const char* path, Durability durability, const char* name)
    : name_(name ? name : ""), durability_(durability) {
  // Named in full: the current folder is where the file dialogs left it.
  if (path && path[0] && path[0] != '/') {
    char folder[4096];
    if (getcwd(folder, sizeof folder)) name_ = std::string(folder) + "/" + path;
  }
  if (!path || !path[0]) {
    error_ = ENOENT;
    return;
  }
  struct stat st;
  if (!FollowLinks(path, &target_, &st)) {
    error_ = errno;
    return;
  }
  replaces_ = st.st_mode != 0;
  // A folder, a pipe or a device is no file to replace, nor is a file this
  // process could not write over.
  if (replaces_ && !S_ISREG(st.st_mode)) {
    error_ = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
    return;
  }
  if (replaces_ && faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
    error_ = errno;
    return;
  }
  mode_ = replaces_ ? st.st_mode & 07777 : 0666;
  // A new name would leave the file's other names with the old text.
  if (replaces_ && st.st_nlink > 1) {
    WriteInPlace();
    return;
  }
  const int fd = CreateTemporary(target_, mode_ & 0777, &temp_);
  if (fd < 0) {
    temp_.clear();
    WriteInPlace();
    return;
  }
  struct stat made;
  if (replaces_ &&
      (fstat(fd, &made) != 0 || made.st_uid != st.st_uid || made.st_gid != st.st_gid) &&
      fchown(fd, st.st_uid, st.st_gid) != 0) {
    close(fd);
    Discard();
    WriteInPlace();
    return;
  }
  file_ = fdopen(fd, "wb");
  if (!file_) {
    error_ = errno;
    close(fd);
    Discard();
  }
}

FileRewrite FileRewrite::InDataFolder(const char* name, Durability durability) {
  char path[256];
  const bool joined = DataFilePath(name, path);
  return FileRewrite(joined ? path : nullptr, durability, joined ? path : name);
}

FileRewrite::~FileRewrite() {
  if (file_ && !memory_) std::fclose(file_);
  file_ = nullptr;
  Discard();
}

void FileRewrite::WriteInPlace() {
  memory_ = std::make_unique<MemoryFile>();
  file_ = memory_->File();
  if (!file_) error_ = errno;
}

void FileRewrite::Discard() {
  const int error = errno;
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
  errno = error;
}

bool FileRewrite::Commit() {
  damaged_ = false;
  if (!file_) {
    errno = error_;
    return false;
  }
  if (memory_) {
    file_ = nullptr;
    std::string text;
    return memory_->Close(&text) && CommitInPlace(text);
  }
  bool ok = !std::ferror(file_) && std::fflush(file_) == 0;
  int error = errno;
  const int fd = fileno(file_);
  // The bits are set after the writes, which would clear a set-user-ID bit.
  if (ok && replaces_) Ignore(fchmod(fd, mode_));
  if (ok && durability_ == kSynced && fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  if (std::fclose(file_) != 0 && ok) {
    ok = false;
    error = errno;
  }
  file_ = nullptr;
  if (ok && rename(temp_.c_str(), target_.c_str()) != 0) {
    // The folder or the file refuses the new name: the text is written over
    // the old file instead.
    std::string text;
    ok = ReadFile(temp_, &text) && CommitInPlace(text);
    error = errno;
  } else if (ok) {
    temp_.clear();
    if (durability_ == kSynced) SyncFolder(target_);
  }
  Discard();
  errno = error;
  return ok;
}

bool FileRewrite::CommitInPlace(const std::string& text) {
  // An existing file is opened as it is: the system refuses to open another
  // user's file in a sticky folder with O_CREAT. Only a new one is made.
  const int flags = O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (replaces_ ? 0 : O_CREAT | O_EXCL);
  // Read and write, so that the old text can be put back; a file that cannot
  // be read is written without that.
  int fd = open(target_.c_str(), O_RDWR | flags, 0666);
  const bool readable = fd >= 0;
  if (!readable && errno == EACCES) fd = open(target_.c_str(), O_WRONLY | flags, 0666);
  if (fd < 0) return false;
  struct stat st;
  std::string old;
  bool ok = fstat(fd, &st) == 0;
  if (ok && !S_ISREG(st.st_mode)) {
    errno = ENXIO;
    ok = false;
  }
  if (ok) ok = fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0;
  if (ok && readable) ok = ReadAll(fd, &old);
  // Written over the old text, not after emptying the file: the old text's
  // room on the disk is used first.
  size_t written = 0;
  bool cut = false;  // the cut was tried
  if (ok) ok = WriteAll(fd, text.data(), text.size(), 0, &written);
  if (ok) {
    cut = true;
    ok = ftruncate(fd, static_cast<off_t>(text.size())) == 0;
  }
  if (ok && durability_ == kSynced) ok = fsync(fd) == 0;
  int error = errno;
  if (!ok && !replaces_) {
    damaged_ = unlink(target_.c_str()) != 0;
  } else if (!ok && (written > 0 || cut)) {
    damaged_ = !readable || !PutBack(fd, old, written, cut, durability_ == kSynced);
  }
  // Unsynced, the text may reach the file system only at the close (over a
  // network), and a failed close leaves it unknown.
  if (close(fd) != 0 && ok && durability_ == kUnsynced) {
    error = errno;
    ok = false;
    damaged_ = true;
  }
  if (ok && !replaces_ && durability_ == kSynced) SyncFolder(target_);
  errno = error;
  return ok;
}

bool FileRewrite::CommitOrReport() {
  if (Commit()) return true;
  ReportUnwritten(name_, damaged_);
  return false;
}

bool RewriteFile(const std::string& path, const std::string& text,
                 FileRewrite::Durability durability, bool* damaged) {
  FileRewrite out(path.c_str(), durability);
  // One that never opened says why at the Commit.
  if (out) std::fwrite(text.data(), 1, text.size(), out.File());
  const bool ok = out.Commit();
  if (damaged) *damaged = out.Damaged();
  return ok;
}

void LetOversizedWritesFail() { std::signal(SIGXFSZ, SIG_IGN); }

std::string UnwrittenText(const std::string& name, bool damaged) {
  const std::string reason = std::strerror(errno);
  if (damaged)
    return name +
           " is left damaged: writing it failed and its old text could not be put back: " + reason;
  return "cannot write " + name + ": " + reason;
}

void ReportUnwritten(const std::string& name, bool damaged) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name,
               UnwrittenText(name, damaged).c_str());
}

FileAppend::FileAppend(FILE* file) : file_(file) {
  if (file_ && !buffer_.File()) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

FileAppend::~FileAppend() { Commit(); }

bool FileAppend::Commit() {
  if (!file_) return false;
  std::string text;
  bool ok = buffer_.Close(&text);
  const int fd = fileno(file_);
  // Another of the program's appends to the file waits until this one has
  // been written or taken back.
  const bool locked = flock(fd, LOCK_EX) == 0;
  const off_t start = lseek(fd, 0, (fcntl(fd, F_GETFL) & O_APPEND) ? SEEK_END : SEEK_CUR);
  size_t written = 0;
  if (ok) ok = start >= 0 && WriteAll(fd, text.data(), text.size(), -1, &written);
  if (!ok && written > 0) {
    // Cut back only while the file ends with this append's bytes.
    const int error = errno;
    struct stat st;
    if (start >= 0 && fstat(fd, &st) == 0 && st.st_size == start + static_cast<off_t>(written))
      Ignore(ftruncate(fd, start));
    errno = error;
  }
  if (locked) flock(fd, LOCK_UN);
  if (std::fclose(file_) != 0) ok = false;
  file_ = nullptr;
  return ok;
}
