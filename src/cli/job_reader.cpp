#include "cli/job_reader.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "cli/command_error.h"
#include "common/platform/failure.h"
#include "common/platform/file_limits.h"
#include "common/platform/files.h"

namespace planka::cli {

sizing::SavedJob readJob(const std::string& path) {
  // A named pipe or a device would block or never end: only a regular file is a saved job.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) throw fileError(path, std::strerror(errno));
  if (!S_ISREG(status.st_mode)) throw fileError(path, "not a regular file");
  std::string content;
  try {
    content = readWholeFile(path, file_limits::kConfigurationFile);
  } catch (const Failure& failure) {
    throw fileError(path, failureReason(failure));
  }
  std::optional<sizing::SavedJob> job = sizing::readConfigurationFile(std::move(content));
  if (!job) throw fileError(path, "damaged configuration file");
  return std::move(*job);
}

}  // namespace planka::cli
