#include "common/platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "common/platform/missing_file_note.h"
#include "common/platform/write_all.h"

namespace planka {
namespace {

[[noreturn]] void fail(int err, const std::string& what) {
  throw Failure(failureCodeFromErrno(err), what + ": " + std::strerror(err));
}

std::string directoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Glob matching without regard to letter case: "*" any run, "?" exactly one character other
// than the point (on the PC it never stood for the point between name and extension).
bool globMatches(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0;
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() &&
               ((pattern[p] == '?' && name[n] != '.') || upper(pattern[p]) == upper(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// PC wildcard rules: a pattern ending in ".*" also takes names with no extension at all, so
// "*.*" is every file and "JOB.*" takes "JOB" as well as "JOB.GSC".
bool wildcardMatches(std::string_view pattern, std::string_view name) {
  if (globMatches(pattern, name)) return true;
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos) {
    return globMatches(pattern.substr(0, pattern.size() - 2), name);
  }
  return false;
}

void syncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename itself has already succeeded
  ::close(fd);
}

}  // namespace

int failureCodeFromErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return code::FileNotFound;
    case EEXIST:
      return code::FileAlreadyExists;
    case ENOSPC:
    case EDQUOT:
      return code::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return code::DiskWriteProtected;
    case ENAMETOOLONG:
    case EINVAL:
    case EISDIR:
      return code::BadFileName;
    case EMFILE:
    case ENFILE:
    case EBADF:
      return code::BadFileNumber;
    case EIO:
    default:
      return code::DeviceIoError;
  }
}

std::string readWholeFile(const std::string& path) {
  if (path.empty()) throw Failure(code::BadFileName, "empty file name");
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) noteMissingFile(path);
    fail(errno, "open " + path);
  }
  std::string content;
  char buffer[65536];
  while (true) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      fail(err, "read " + path);
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return content;
}

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
  if (path_.empty() || path_.back() == '/')
    throw Failure(code::BadFileName, "bad file name '" + path_ + "'");
  static std::atomic<unsigned> counter{0};
  const std::string prefix = directoryOf(path_) + "/." + baseNameOf(path_) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate =
        prefix + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd_ >= 0) {
      tempPath_ = std::move(candidate);
      break;
    }
    if (errno != EEXIST) fail(errno, "create " + path_);
  }
  if (fd_ < 0) throw Failure(code::DeviceIoError, "no free temporary name beside " + path_);
  // A file written anew keeps the permissions that the old one had.
  struct stat old {};
  if (::stat(path_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd_, old.st_mode & 07777);
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
}

void OutputFile::write(std::string_view bytes) {
  if (fd_ < 0) throw Failure(code::BadFileNumber, "write to a closed file " + path_);
  int err = writeAll(fd_, bytes);
  if (err == 0) {
    written_ += bytes.size();
    return;
  }
  // Take back whatever part of these bytes went out, so that the file holds whole writes only
  // and the same write can be tried again.
  if (::ftruncate(fd_, static_cast<off_t>(written_)) != 0 ||
      ::lseek(fd_, static_cast<off_t>(written_), SEEK_SET) < 0) {
    ::close(fd_);
    fd_ = -1;
  }
  fail(err, "write " + path_);
}

void OutputFile::close() {
  if (tempPath_.empty()) return;  // already in place
  if (!complete_) {
    if (fd_ < 0) throw Failure(code::BadFileNumber, "output to " + path_ + " was lost");
    if (::fsync(fd_) != 0) fail(errno, "write " + path_);
    const int result = ::close(fd_);
    const int err = errno;
    fd_ = -1;
    if (result != 0 && err != EINTR) fail(err, "write " + path_);
    complete_ = true;
  }
  // A failed rename keeps the complete temporary file, so that close() can be tried again.
  if (::rename(tempPath_.c_str(), path_.c_str()) != 0) fail(errno, "replace " + path_);
  tempPath_.clear();
  syncDirectory(directoryOf(path_));
}

void createEmptyFile(const std::string& path) {
  if (path.empty()) throw Failure(code::BadFileName, "empty file name");
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) fail(errno, "create " + path);
  if (::close(fd) != 0 && errno != EINTR) fail(errno, "create " + path);
}

void renameNoReplace(const std::string& from, const std::string& to) {
  if (from.empty() || to.empty()) throw Failure(code::BadFileName, "empty file name");
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
    fail(errno, "rename " + from + " to " + to);
  // The file system cannot refuse a taken name by itself: a hard link can.
  if (::link(from.c_str(), to.c_str()) == 0) {
    if (::unlink(from.c_str()) != 0) fail(errno, "rename " + from + " to " + to);
    return;
  }
  if (errno != EPERM && errno != ENOTSUP) fail(errno, "rename " + from + " to " + to);
  // No hard links either (as on a FAT stick): check, then rename.
  struct stat existing {};
  if (::lstat(to.c_str(), &existing) == 0) throw Failure(code::FileAlreadyExists, to + " exists");
  if (::rename(from.c_str(), to.c_str()) != 0) fail(errno, "rename " + from + " to " + to);
}

void removeFile(const std::string& path) {
  if (path.empty()) throw Failure(code::BadFileName, "empty file name");
  if (::unlink(path.c_str()) != 0) fail(errno, "delete " + path);
}

bool fileExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

std::vector<std::string> listDirectory(const std::string& directory, std::string_view pattern) {
  std::string where = directory.empty() ? "." : directory;
  std::string namePattern(pattern);
  std::size_t slash = namePattern.rfind('/');
  if (slash != std::string::npos) {  // "SUB/*.GSC": the directory part joins the directory
    std::string part = namePattern.substr(0, slash);
    if (part.empty()) {
      where = "/";
    } else if (part[0] == '/') {
      where = part;
    } else {
      where += "/" + part;
    }
    namePattern.erase(0, slash + 1);
  }
  DIR* dir = ::opendir(where.c_str());
  if (!dir) fail(errno, "list " + where);
  std::vector<std::string> names;
  const int dirFd = ::dirfd(dir);
  while (true) {
    errno = 0;
    dirent* entry = ::readdir(dir);
    if (!entry) {
      if (errno != 0) {
        int err = errno;
        ::closedir(dir);
        fail(err, "list " + where);
      }
      break;
    }
    std::string_view name = entry->d_name;
    // Hidden names (our own temporary files among them) are not part of a listing.
    if (name.empty() || name[0] == '.') continue;
    if (!wildcardMatches(namePattern, name)) continue;
    struct stat info {};
    if (::fstatat(dirFd, entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)) continue;
    names.emplace_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace planka
