#pragma once
// Disk files as the programs use them. Every failure is thrown as Failure with the PC error code
// of the error handler's table (see failure.h); the programs never look at errno. All writes go
// through writeAll (write_all.h), where tests can inject a failing disk.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/failure.h"

namespace planka {

// The error code for an errno value of a failed file operation: ENOENT, ENOTDIR -> 53; EEXIST ->
// 58; ENOSPC, EDQUOT -> 61; EROFS, EACCES, EPERM -> 70; ENAMETOOLONG, EINVAL, EISDIR -> 64;
// EMFILE, ENFILE, EBADF -> 52; EIO and anything else -> 57.
int failureCodeFromErrno(int err);

// The whole content of a file; Failure{53} when it is missing, and so on.
std::string readWholeFile(const std::string& path);

// Something an output step writes lines to: a disk file or the printer.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  virtual void write(std::string_view bytes) = 0;
  // Completes the output; for a file, the point where the new content replaces the old.
  virtual void close() = 0;
};

// A file written in full or not at all: the bytes go to a temporary file beside the target
// (".NAME.<pid>-<n>.tmp", created exclusively, mode 0644 less the umask, or the old file's mode),
// which is flushed to disk and renamed over the target only at close(). Destroyed without
// close(), it leaves the target as it was and removes the temporary file.
// A write that fails (disk full: Failure{61}) takes back its partial bytes, so the file holds
// whole writes only and the same write may be tried again; a close() that fails may be tried
// again too. Writing after close(), or after the output was lost, is Failure{52}.
class OutputFile : public OutputSink {
 public:
  explicit OutputFile(std::string path);
  ~OutputFile() override;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void write(std::string_view bytes) override;
  void close() override;

 private:
  std::string path_;
  std::string tempPath_;  // empty once the new content is in place
  int fd_ = -1;
  std::size_t written_ = 0;  // bytes of completed writes
  bool complete_ = false;    // the temporary file holds everything and is closed
};

// Creates an empty file (or empties an existing one).
void createEmptyFile(const std::string& path);
// Renames; Failure{58} when the target exists (never replaces it, also on file systems without
// an atomic no-replace rename).
void renameNoReplace(const std::string& from, const std::string& to);
// Deletes one file; Failure{53} when there is none of that name.
void removeFile(const std::string& path);
// True when anything has that name (a file, a directory, a link, even a broken one).
bool fileExists(const std::string& path);
// The names of the regular files in a directory ("" is the current one) that match a PC
// wildcard pattern, sorted by byte value. Letter case is ignored, as PC names were upper-case;
// "?" is exactly one character but not a ".", "*" any run; a pattern ending in ".*" also takes
// names without an extension, so "*.*" matches every file and "*.GSC" those whose extension is GSC.
// A directory part in the pattern ("SUB/*.*") is taken as part of the directory. Hidden names
// (starting with ".") are left out. No match gives an empty list; the caller reports it. A missing
// directory is Failure{53}.
std::vector<std::string> listDirectory(const std::string& directory, std::string_view pattern);

}  // namespace planka
