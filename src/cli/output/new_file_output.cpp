#include "cli/output/new_file_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/arguments/command_error.h"
#include "cli/output/document_output.h"
#include "common/platform/failure.h"
#include "common/platform/files.h"
#include "common/platform/output_file.h"

namespace planka::cli {
namespace {

// Far more same-second jobs than any printer queue holds; past them, something is wrong.
constexpr int MaxSuffix = 1000;

}  // namespace

void makeDirectoryWhenMissing(const std::string& directory) {
  if (directory.empty() || ::mkdir(directory.c_str(), 0777) == 0 || errno == EEXIST) return;
  throw fileError(directory, std::strerror(errno));
}

std::string writeNewFileIn(const std::string& directory, const std::string& stem,
                           const std::string& extension, std::string_view bytes) {
  const std::string base = (directory.empty() ? std::string(".") : directory) + "/";
  // A temporary name of this process for the complete file, which is then renamed without
  // replacing anything. It is the kind of name the clean-up of stale temporary files knows: a
  // process killed between the two renames leaves a file that the next save in the directory
  // removes.
  const std::string complete = temporaryNameBeside(base + stem + extension);
  writeFileWhole(complete, bytes, directory);
  for (int n = 1; n <= MaxSuffix; ++n) {
    const std::string path =
        base + stem + (n == 1 ? std::string() : "-" + std::to_string(n)) + extension;
    try {
      renameNoReplace(complete, path);
      return path;
    } catch (const Failure& failure) {
      if (failure.code == code::FileAlreadyExists) continue;
      ::unlink(complete.c_str());
      throw fileError(directory, failureReason(failure));
    }
  }
  ::unlink(complete.c_str());
  throw fileError(directory, "no free name for " + stem + extension);
}

}  // namespace planka::cli
