#pragma once
// Disk files as the programs use them. Every failure is thrown as Failure with the PC error code
// of the error handler's table (see failure.h); the programs never look at errno.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/failure.h"

namespace planka {

// The error code for an errno value of a failed file operation.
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

// A file written in full or not at all: the bytes go to a temporary file beside the target,
// which replaces the target only at close(). Destroyed without close(), it leaves the target as
// it was and removes the temporary file.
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
  std::string tempPath_;
  int fd_ = -1;
};

// Creates an empty file (or empties an existing one).
void createEmptyFile(const std::string& path);
// Renames; Failure{58} when the target exists (never replaces it).
void renameNoReplace(const std::string& from, const std::string& to);
void removeFile(const std::string& path);
bool fileExists(const std::string& path);
// The names of the files in a directory that match a PC wildcard pattern ("*.*" matches every
// file, "*.GSC" those with that extension), sorted.
std::vector<std::string> listDirectory(const std::string& directory, std::string_view pattern);

}  // namespace planka
