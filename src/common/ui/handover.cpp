#include "common/ui/handover.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "common/platform/failure.h"
#include "common/platform/file_limits.h"
#include "common/platform/files.h"
#include "common/platform/files_of_ended_processes.h"
#include "common/platform/missing_file_note.h"
#include "common/platform/printer_failure_note.h"
#include "common/platform/settings.h"
#include "common/platform/write_all.h"

namespace planka {

namespace {

constexpr std::string_view kBlockFilePrefix = "planka-shared-";

bool isStartableProgram(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

std::string temporaryDirectory() {
  const char* tmpdir = std::getenv("TMPDIR");
  if (tmpdir != nullptr && *tmpdir != '\0') return tmpdir;
  return "/tmp";
}

bool hasBlockFileName(const std::string& path) {
  return baseNameOf(path).starts_with(kBlockFilePrefix);
}

// A program that cannot be started is a missing file, noted for the advice at the end.
void requireStartableProgram(const std::string& path) {
  if (isStartableProgram(path)) return;
  noteMissingFile(path);
  throw Failure(code::FileNotFound, path + " not found");
}

// The failure that tells the user what is wrong with the temporary directory: one that is not
// there is a disk not ready (a file-not-found would ask for the program diskette, which is not
// the trouble), one that refuses writing is write protected, a full one is full.
[[noreturn]] void blockFileFailure(int err, const std::string& what) {
  const int code =
      (err == ENOENT || err == ENOTDIR) ? code::DiskNotReady : failureCodeFromErrno(err);
  throw Failure(code, what + ": " + std::strerror(err));
}

// The whole file, or nothing when it is not a plain file of this user of a sensible size.
std::optional<std::string> readBlockFile(const std::string& path) {
  try {
    return readOwnFile(path, file_limits::kSharedBlockFile);
  } catch (const Failure&) {
    return std::nullopt;
  }
}

[[noreturn]] void execProgram(Console& console, const std::string& path,
                              const std::string& programName) {
  console.prepareHandOver();
  passPrinterFailureOn();
  std::fflush(nullptr);
  char* const argv[] = {const_cast<char*>(programName.c_str()), nullptr};
  ::execv(path.c_str(), argv);
  throw Failure(code::FileNotFound, path + " could not be started");
}

}  // namespace

void handOver(Console& console, const std::string& programName) {
  handOver(console, executableDirectory(), programName);
}

void handOver(Console& console, const std::string& directory, const std::string& programName) {
  const std::string path = directory + "/" + programName;
  // Checked first, so that a missing program never disturbs the terminal.
  requireStartableProgram(path);
  ::unsetenv(SharedBlockVariable);
  execProgram(console, path, programName);
}

void handOver(Console& console, const std::string& directory, const std::string& programName,
              const SharedBlock& block) {
  const std::string path = directory + "/" + programName;
  requireStartableProgram(path);
  const std::string blockPath = writeSharedBlockFile(block);
  if (::setenv(SharedBlockVariable, blockPath.c_str(), 1) != 0) {
    ::unlink(blockPath.c_str());
    throw Failure(code::OutOfMemory, "the shared block could not be passed on");
  }
  try {
    execProgram(console, path, programName);
  } catch (const Failure&) {
    ::unlink(blockPath.c_str());
    ::unsetenv(SharedBlockVariable);
    throw;
  }
}

namespace {

// The process that made a block file, from its name "planka-shared-<pid>-XXXXXX"; nothing for
// any other name (those of earlier versions without the number included).
std::optional<long> blockFileOwner(std::string_view name) {
  if (!name.starts_with(kBlockFilePrefix)) return std::nullopt;
  name.remove_prefix(kBlockFilePrefix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash > 18 || dash + 1 == name.size())
    return std::nullopt;
  long pid = 0;
  for (const char c : name.substr(0, dash)) {
    if (c < '0' || c > '9') return std::nullopt;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

// Removes the block files of this user that a process that no longer runs left in `directory`:
// one killed between writing its block and the next program taking it. A hand-over keeps the
// process number, so the file of a job on its way is always one of a running process.
void removeStaleBlockFiles(const std::string& directory) {
  removeFilesOfEndedProcesses(directory, blockFileOwner);
}

}  // namespace

std::string writeSharedBlockFile(const SharedBlock& block) {
  const std::string bytes = encodeSharedBlock(block);
  removeStaleBlockFiles(temporaryDirectory());
  std::string pattern = temporaryDirectory() + "/" + std::string(kBlockFilePrefix) +
                        std::to_string(::getpid()) + "-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkstemp creates the file exclusively and readable and writable by this user only.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) blockFileFailure(errno, "no temporary file for the shared block");
  const std::string path(name.data());
  int err = writeAll(fd, bytes);
  if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
  if (err != 0) {
    ::unlink(path.c_str());
    blockFileFailure(err, "the shared block could not be written");
  }
  return path;
}

std::optional<SharedBlock> takeSharedBlockFile(const std::string& path) {
  const std::optional<std::string> bytes = readBlockFile(path);
  // A file of ours is used once, good or bad; any other file is never removed.
  if (hasBlockFileName(path)) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
      ::unlink(path.c_str());
    }
  }
  if (!bytes) return std::nullopt;
  return decodeSharedBlock(*bytes);
}

std::optional<SharedBlock> receiveSharedBlock() {
  const char* value = std::getenv(SharedBlockVariable);
  if (value == nullptr) return std::nullopt;
  const std::string path(value);
  ::unsetenv(SharedBlockVariable);
  if (path.empty()) return std::nullopt;
  return takeSharedBlockFile(path);
}

}  // namespace planka
