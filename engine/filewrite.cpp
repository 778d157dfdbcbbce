#include "engine/filewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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

}  // namespace

FileRewrite::FileRewrite(const char* path) {
  if (!path || !path[0]) return;
  struct stat st;
  if (!FollowLinks(path, &target_, &st)) return;
  replaces_ = st.st_mode != 0;
  // A folder, a pipe or a device is no file to replace, nor is a file this
  // process could not write over.
  if (replaces_ && !S_ISREG(st.st_mode)) return;
  if (replaces_ && faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return;
  owner_ = st.st_uid;
  group_ = st.st_gid;
  mode_ = replaces_ ? st.st_mode & 07777 : 0666;
  const int fd = CreateTemporary(target_, mode_ & 0777, &temp_);
  if (fd < 0) return;
  file_ = fdopen(fd, "wb");
  if (!file_) {
    close(fd);
    Discard();
  }
}

FileRewrite FileRewrite::InDataFolder(const char* name) {
  char path[256];
  return FileRewrite(DataFilePath(name, path) ? path : nullptr);
}

FileRewrite::~FileRewrite() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  Discard();
}

void FileRewrite::Discard() {
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
}

bool FileRewrite::Commit() {
  if (!file_) return false;
  bool ok = !std::ferror(file_) && std::fflush(file_) == 0;
  if (ok && replaces_) {
    const int fd = fileno(file_);
    // Owner and bits are kept where the system allows it (the file was
    // made with no more bits than the old one). They are set after the
    // writes, which would clear a set-user-ID bit.
    if (owner_ != geteuid() || group_ != getegid()) Ignore(fchown(fd, owner_, group_));
    Ignore(fchmod(fd, mode_));
  }
  if (std::fclose(file_) != 0) ok = false;
  file_ = nullptr;
  if (ok) ok = rename(temp_.c_str(), target_.c_str()) == 0;
  if (ok) temp_.clear();
  Discard();
  return ok;
}

bool RewriteFile(const std::string& path, const std::string& text) {
  FileRewrite out(path.c_str());
  if (!out) return false;
  std::fwrite(text.data(), 1, text.size(), out.File());
  return out.Commit();
}

FileAppend::FileAppend(FILE* file) : file_(file) {
  struct stat st;
  if (file_ && fstat(fileno(file_), &st) == 0) length_ = st.st_size;
}

FileAppend::~FileAppend() { Commit(); }

bool FileAppend::Commit() {
  if (!file_) return false;
  // The cut comes after the close, which may still write what the buffer
  // holds.
  const int keep = dup(fileno(file_));
  bool ok = !std::ferror(file_) && std::fflush(file_) == 0;
  if (std::fclose(file_) != 0) ok = false;
  file_ = nullptr;
  if (keep >= 0) {
    if (!ok) Ignore(ftruncate(keep, length_));
    close(keep);
  }
  return ok;
}
