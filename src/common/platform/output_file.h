#pragma once
// A file written in full or not at all, so that a full disk or a program killed in the middle
// of a save never destroys the previous file; and the sink that output steps write to, a disk
// file or the printer. Failures are thrown as Failure with the PC error code (failure.h). All
// writes go through writeAll (write_all.h), where tests can inject a failing disk.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/platform/failure.h"

namespace planka {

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

}  // namespace planka
