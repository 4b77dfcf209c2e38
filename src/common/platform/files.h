#pragma once
// Disk files as the programs use them. Every failure is thrown as Failure with the PC error code
// of the error handler's table (see failure.h); the programs never look at errno. All writes go
// through writeAll (write_all.h), where tests can inject a failing disk.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/failure.h"

namespace planka {

// The error code for an errno value of a failed file operation: ENOENT, ENOTDIR -> 53; EEXIST ->
// 58; ENOSPC, EDQUOT -> 61; EROFS, EACCES, EPERM -> 70; ENAMETOOLONG, EINVAL, EISDIR -> 64;
// EMFILE, ENFILE, EBADF -> 52; EIO and anything else -> 57.
int failureCodeFromErrno(int err);

// The whole content of a file of at most maxBytes (file_limits.h has one limit for each kind of
// file); Failure{53} when it is missing, and so on. The file is opened without blocking and read
// only when it is a regular file: a pipe, a device, a directory or a larger file is
// Failure{code::UnusableFile}, so that no file can hold the program up or fill its memory.
std::string readWholeFile(const std::string& path, std::size_t maxBytes);

// The same for a private file of this user that the programs made themselves (the shared block):
// a symbolic link, or a file of another user, is Failure{code::UnusableFile} as well.
std::string readOwnFile(const std::string& path, std::size_t maxBytes);

// Something an output step writes lines to: a disk file or the printer.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  virtual void write(std::string_view bytes) = 0;
  // Completes the output; for a file, the point where the new content replaces the old.
  virtual void close() = 0;
};

// A file written in full or not at all: the bytes go to a temporary file beside the target,
// mode 0644 less the umask (or the mode of the old file, when it is a regular file of this user),
// which is flushed to disk and renamed over the target only at close(). The temporary file has
// no name until it is complete where the file system allows it (O_TMPFILE), so a program killed
// while writing leaves nothing behind; elsewhere it is ".NAME.<pid>-<n>.tmp", created
// exclusively, and such files left by a program that no longer runs are removed by the next
// OutputFile in that directory. Destroyed without close(), it leaves the target as it was and
// removes the temporary file.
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
  void giveTemporaryAName();

  std::string path_;
  std::string tempPath_;  // the temporary file's name, while it has one
  int fd_ = -1;
  bool unnamed_ = false;     // the temporary file was made without a name (O_TMPFILE)
  std::size_t written_ = 0;  // bytes of completed writes
  bool complete_ = false;    // the temporary file holds everything and is on the disk
  bool placed_ = false;      // the new content has replaced the target
};

// Makes OutputFile name its temporary files from the start, as on a file system without unnamed
// files (tests).
void useNamedTemporariesForTesting(bool named);

// A new temporary name beside `path` (".NAME.<pid>-<n>.tmp"), the one kind of name every
// temporary file of the system is given, so that the clean-up below knows them all: those of
// OutputFile, and a complete file that waits under it for its final name (a document written
// into a directory without replacing anything, new_file_output.h).
std::string temporaryNameBeside(const std::string& path);

// Whether a name is one that the system gives its temporary files (".NAME.<pid>-<n>.tmp", and
// ".NAME.<pid>.part" of earlier versions), and the process id in it.
std::optional<long> outputTemporaryOwner(std::string_view name);

// Removes the temporary files in a directory ("" is the current one) that a process that no
// longer runs left behind: regular files of this user only. Best effort.
void removeStaleTemporaries(const std::string& directory);

// Creates an empty file that must be new: never through a symbolic link, never opening what is
// already there (so a pipe cannot hold the program up). An empty regular file of this user left
// under the name is replaced; anything else there (a link, a pipe, a directory, a file of another
// user or with content) is left untouched and is Failure{code::BadFileName}.
void createScratchFile(const std::string& path);
// Renames; Failure{58} when the target exists (never replaces it, also on file systems without
// an atomic no-replace rename).
void renameNoReplace(const std::string& from, const std::string& to);
// Deletes one file; Failure{53} when there is none of that name.
void removeFile(const std::string& path);
// True when anything has that name (a file, a directory, a link, even a broken one).
bool fileExists(const std::string& path);
// The directory part of a path: "." for a bare name, "/" for a name in the root.
std::string directoryOf(const std::string& path);
// The last part of a path, the name without its directory.
std::string baseNameOf(const std::string& path);
// The names of the regular files in a directory ("" is the current one) that match a PC
// wildcard pattern, sorted by byte value. Letter case is ignored, as PC names were upper-case;
// "?" is exactly one character but not a ".", "*" any run; a pattern ending in ".*" also takes
// names without an extension, so "*.*" matches every file and "*.GSC" those whose extension is GSC.
// A directory part in the pattern ("SUB/*.*") is taken as part of the directory. Hidden names
// (starting with ".") are left out. No match gives an empty list; the caller reports it. A missing
// directory is Failure{53}.
std::vector<std::string> listDirectory(const std::string& directory, std::string_view pattern);

}  // namespace planka
