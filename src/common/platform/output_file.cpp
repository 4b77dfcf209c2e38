#include "common/platform/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "common/platform/files.h"
#include "common/platform/files_of_ended_processes.h"
#include "common/platform/write_all.h"

namespace planka {

namespace {

void syncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename itself has already succeeded
  ::close(fd);
}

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
    if (fd_ < 0 && !unnamedFilesUnsupported(errno)) failFromErrno(errno, "create " + path_);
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
      if (errno != EEXIST) failFromErrno(errno, "create " + path_);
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
  failFromErrno(err, "write " + path_);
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
    if (errno != EEXIST) failFromErrno(errno, "write " + path_);
  }
  throw Failure(code::DeviceIoError, "no free temporary name beside " + path_);
}

void OutputFile::close() {
  if (placed_) return;
  if (!complete_) {
    if (fd_ < 0) throw Failure(code::BadFileNumber, "output to " + path_ + " was lost");
    if (::fsync(fd_) != 0) failFromErrno(errno, "write " + path_);
    if (!unnamed_) {
      const int result = ::close(fd_);
      const int err = errno;
      fd_ = -1;
      if (result != 0 && err != EINTR) failFromErrno(err, "write " + path_);
    }
    complete_ = true;
  }
  // Each step that fails keeps what is done, so that close() can be tried again.
  if (unnamed_ && tempPath_.empty()) giveTemporaryAName();
  if (::rename(tempPath_.c_str(), path_.c_str()) != 0) failFromErrno(errno, "replace " + path_);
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
  removeFilesOfEndedProcesses(directory, outputTemporaryOwner);
}

}  // namespace planka
