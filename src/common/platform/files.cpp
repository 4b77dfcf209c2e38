#include "common/platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/platform/missing_file_note.h"

namespace planka {
namespace {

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

}  // namespace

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

[[noreturn]] void failFromErrno(int err, const std::string& what) {
  throw Failure(failureCodeFromErrno(err), what + ": " + std::strerror(err));
}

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

namespace {

// Reads an open file whole when it is a regular file of at most maxBytes (and of this user when
// ownOnly); closes it in every case.
std::string readOpenedFile(int fd, const std::string& path, std::size_t maxBytes, bool ownOnly) {
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) failFromErrno(errno, "read " + path);
  if (!S_ISREG(info.st_mode))
    throw Failure(code::UnusableFile, "read " + path + ": not a regular file");
  if (ownOnly && info.st_uid != ::geteuid())
    throw Failure(code::UnusableFile, "read " + path + ": a file of another user");
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes)
    throw Failure(code::UnusableFile, "read " + path + ": larger than any file of its kind");
  std::string content;
  content.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  while (true) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      failFromErrno(errno, "read " + path);
    }
    if (got == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (content.size() + static_cast<std::size_t>(got) > maxBytes)
      throw Failure(code::UnusableFile, "read " + path + ": larger than any file of its kind");
    content.append(buffer, static_cast<std::size_t>(got));
  }
  return content;
}

}  // namespace

std::string readWholeFile(const std::string& path, std::size_t maxBytes) {
  if (path.empty()) throw Failure(code::BadFileName, "empty file name");
  // A device is not even opened (opening some has effects of its own); what is checked here may
  // change before the open, so the open file is checked again.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    throw Failure(code::UnusableFile, "read " + path + ": not a regular file");
  // O_NONBLOCK: opening a pipe without a writer, or a device, must not wait.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) noteMissingFile(path);
    failFromErrno(errno, "open " + path);
  }
  return readOpenedFile(fd, path, maxBytes, false);
}

std::string readOwnFile(const std::string& path, std::size_t maxBytes) {
  if (path.empty()) throw Failure(code::BadFileName, "empty file name");
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) {
    if (errno == ELOOP) throw Failure(code::UnusableFile, "read " + path + ": a symbolic link");
    failFromErrno(errno, "open " + path);
  }
  return readOpenedFile(fd, path, maxBytes, true);
}


void createScratchFile(const std::string& path) {
  if (path.empty()) throw Failure(code::BadFileName, "empty file name");
  // Two rounds: the second follows the removal of a scratch file left by an earlier check.
  for (int round = 0; round < 2; ++round) {
    const int fd =
        ::open(path.c_str(),
               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd >= 0) {
      if (::close(fd) != 0 && errno != EINTR) failFromErrno(errno, "create " + path);
      return;
    }
    if (errno != EEXIST) failFromErrno(errno, "create " + path);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno == ENOENT) continue;  // gone meanwhile
      failFromErrno(errno, "create " + path);
    }
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || info.st_size != 0)
      throw Failure(code::BadFileName, "create " + path + ": the name is taken by something else");
    // unlink removes the name only; it never reaches through to anything.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) failFromErrno(errno, "create " + path);
  }
  throw Failure(code::BadFileName, "create " + path + ": the name keeps being taken");
}

void renameNoReplace(const std::string& from, const std::string& to) {
  if (from.empty() || to.empty()) throw Failure(code::BadFileName, "empty file name");
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
    failFromErrno(errno, "rename " + from + " to " + to);
  // The file system cannot refuse a taken name by itself: a hard link can.
  if (::link(from.c_str(), to.c_str()) == 0) {
    if (::unlink(from.c_str()) != 0) failFromErrno(errno, "rename " + from + " to " + to);
    return;
  }
  if (errno != EPERM && errno != ENOTSUP) failFromErrno(errno, "rename " + from + " to " + to);
  // No hard links either (as on a FAT stick): check, then rename.
  struct stat existing {};
  if (::lstat(to.c_str(), &existing) == 0) throw Failure(code::FileAlreadyExists, to + " exists");
  if (::rename(from.c_str(), to.c_str()) != 0) failFromErrno(errno, "rename " + from + " to " + to);
}

void removeFile(const std::string& path) {
  if (path.empty()) throw Failure(code::BadFileName, "empty file name");
  if (::unlink(path.c_str()) != 0) failFromErrno(errno, "delete " + path);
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
  if (!dir) failFromErrno(errno, "list " + where);
  std::vector<std::string> names;
  const int dirFd = ::dirfd(dir);
  while (true) {
    errno = 0;
    dirent* entry = ::readdir(dir);
    if (!entry) {
      if (errno != 0) {
        int err = errno;
        ::closedir(dir);
        failFromErrno(err, "list " + where);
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