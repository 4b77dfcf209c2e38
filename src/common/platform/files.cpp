#include "common/platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>

#include "common/platform/missing_file_note.h"
#include "common/platform/write_all.h"

namespace planka {
namespace {

[[noreturn]] void fail(int err, const std::string& what) {
  throw Failure(failureCodeFromErrno(err), what + ": " + std::strerror(err));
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
  if (::fstat(fd, &info) != 0) fail(errno, "read " + path);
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
      fail(errno, "read " + path);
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
    fail(errno, "open " + path);
  }
  return readOpenedFile(fd, path, maxBytes, false);
}

std::string readOwnFile(const std::string& path, std::size_t maxBytes) {
  if (path.empty()) throw Failure(code::BadFileName, "empty file name");
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) {
    if (errno == ELOOP) throw Failure(code::UnusableFile, "read " + path + ": a symbolic link");
    fail(errno, "open " + path);
  }
  return readOpenedFile(fd, path, maxBytes, true);
}

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";

std::string temporaryName(const std::string& path, unsigned number) {
  return directoryOf(path) + "/." + baseNameOf(path) + "." + std::to_string(::getpid()) + "-" +
         std::to_string(number) + std::string(kTemporarySuffix);
}

std::atomic<unsigned> temporaryCounter{0};
bool namedTemporariesOnly = false;

// O_TMPFILE is refused by kernels that predate it (EISDIR) and by file systems without it.
bool unnamedFilesUnsupported(int err) {
  return err == EOPNOTSUPP || err == EISDIR || err == EINVAL || err == ENOSYS;
}

}  // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
  if (path_.empty() || path_.back() == '/')
    throw Failure(code::BadFileName, "bad file name '" + path_ + "'");
  const std::string directory = directoryOf(path_);
  // The temporary name is the longest name of the save, and an unnamed file gets it only at
  // close(): a name too long for the file system is refused now, before anything is written.
  const long nameMax = ::pathconf(directory.c_str(), _PC_NAME_MAX);
  if (baseNameOf(temporaryName(path_, ~0u)).size() >
      static_cast<std::size_t>(nameMax > 0 ? nameMax : NAME_MAX))
    throw Failure(code::BadFileName, "create " + path_ + ": file name too long");
  removeStaleTemporaries(directory);
  // An unnamed file is given its name through /proc at close(): without /proc it could not be.
  static const bool canNameUnnamedFiles = ::access("/proc/self/fd", F_OK) == 0;
  if (canNameUnnamedFiles && !namedTemporariesOnly) {
    fd_ = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd_ < 0 && !unnamedFilesUnsupported(errno)) fail(errno, "create " + path_);
  }
  if (fd_ >= 0) {
    unnamed_ = true;
  } else {
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string candidate = temporaryName(path_, temporaryCounter++);
      fd_ = ::open(candidate.c_str(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
      if (fd_ >= 0) {
        tempPath_ = std::move(candidate);
        break;
      }
      if (errno != EEXIST) fail(errno, "create " + path_);
    }
    if (fd_ < 0) throw Failure(code::DeviceIoError, "no free temporary name beside " + path_);
  }
  // A file written anew keeps the permissions that the old one had, when the old one is a file
  // of this user (never those of a link's target or of another user's file).
  struct stat old {};
  if (::lstat(path_.c_str(), &old) == 0 && S_ISREG(old.st_mode) && old.st_uid == ::geteuid())
    ::fchmod(fd_, old.st_mode & 0777);
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
}

void OutputFile::write(std::string_view bytes) {
  if (fd_ < 0 || complete_) throw Failure(code::BadFileNumber, "write to a closed file " + path_);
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

// The complete unnamed file gets a hidden name beside the target, from which it is renamed over
// the target: linkat cannot replace a file, rename can.
void OutputFile::giveTemporaryAName() {
  const std::string link = "/proc/self/fd/" + std::to_string(fd_);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = temporaryName(path_, temporaryCounter++);
    const int result =
        ::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW);
    if (result == 0) {
      tempPath_ = std::move(candidate);
      return;
    }
    if (errno != EEXIST) fail(errno, "write " + path_);
  }
  throw Failure(code::DeviceIoError, "no free temporary name beside " + path_);
}

void OutputFile::close() {
  if (placed_) return;
  if (!complete_) {
    if (fd_ < 0) throw Failure(code::BadFileNumber, "output to " + path_ + " was lost");
    if (::fsync(fd_) != 0) fail(errno, "write " + path_);
    if (!unnamed_) {
      const int result = ::close(fd_);
      const int err = errno;
      fd_ = -1;
      if (result != 0 && err != EINTR) fail(err, "write " + path_);
    }
    complete_ = true;
  }
  // Each step that fails keeps what is done, so that close() can be tried again.
  if (unnamed_ && tempPath_.empty()) giveTemporaryAName();
  if (::rename(tempPath_.c_str(), path_.c_str()) != 0) fail(errno, "replace " + path_);
  tempPath_.clear();
  placed_ = true;
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  syncDirectory(directoryOf(path_));
}

void useNamedTemporariesForTesting(bool named) { namedTemporariesOnly = named; }

std::string temporaryNameBeside(const std::string& path) {
  return temporaryName(path, temporaryCounter++);
}

std::optional<long> outputTemporaryOwner(std::string_view name) {
  // "." NAME "." PID "-" N ".tmp", or "." NAME "." PID ".part"; NAME not empty.
  constexpr std::string_view kPartSuffix = ".part";
  const bool part = name.ends_with(kPartSuffix);
  if (name.size() < 2 || name.front() != '.' || !(part || name.ends_with(kTemporarySuffix)))
    return {};
  name.remove_suffix(part ? kPartSuffix.size() : kTemporarySuffix.size());
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot < 2) return {};
  const std::string_view tag = name.substr(dot + 1);
  auto digits = [](std::string_view text) {
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (part) {
    if (!digits(tag)) return {};
    return std::stol(std::string(tag));
  }
  const std::size_t dash = tag.find('-');
  if (dash == std::string_view::npos) return {};
  if (!digits(tag.substr(0, dash)) || !digits(tag.substr(dash + 1))) return {};
  return std::stol(std::string(tag.substr(0, dash)));
}

void removeStaleTemporaries(const std::string& directory) {
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return;
  const int dirFd = ::dirfd(dir);
  const long self = static_cast<long>(::getpid());
  while (const dirent* entry = ::readdir(dir)) {
    const std::optional<long> owner = outputTemporaryOwner(entry->d_name);
    if (!owner || *owner == self || *owner <= 0 || *owner > std::numeric_limits<pid_t>::max())
      continue;
    // Signal 0 only asks whether the process exists; EPERM means it does, as another user's.
    if (::kill(static_cast<pid_t>(*owner), 0) == 0 || errno != ESRCH) continue;
    struct stat info {};
    if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

void createScratchFile(const std::string& path) {
  if (path.empty()) throw Failure(code::BadFileName, "empty file name");
  // Two rounds: the second follows the removal of a scratch file left by an earlier check.
  for (int round = 0; round < 2; ++round) {
    const int fd =
        ::open(path.c_str(),
               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd >= 0) {
      if (::close(fd) != 0 && errno != EINTR) fail(errno, "create " + path);
      return;
    }
    if (errno != EEXIST) fail(errno, "create " + path);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno == ENOENT) continue;  // gone meanwhile
      fail(errno, "create " + path);
    }
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || info.st_size != 0)
      throw Failure(code::BadFileName, "create " + path + ": the name is taken by something else");
    // unlink removes the name only; it never reaches through to anything.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail(errno, "create " + path);
  }
  throw Failure(code::BadFileName, "create " + path + ": the name keeps being taken");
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
