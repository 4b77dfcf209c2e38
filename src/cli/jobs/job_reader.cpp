#include "cli/jobs/job_reader.h"

#include "cli/arguments/command_error.h"
#include "common/platform/failure.h"
#include "common/platform/file_limits.h"
#include "common/platform/files.h"

namespace planka::cli {

sizing::SavedJob readJob(const std::string& path) {
  // The platform's reader takes only a regular file of a sensible size: a named pipe or a
  // device never holds the command up.
  std::string content;
  try {
    content = readWholeFile(path, file_limits::kConfigurationFile);
  } catch (const Failure& failure) {
    throw fileError(path, failureReason(failure));
  }
  std::string refusal;
  std::optional<sizing::SavedJob> job = sizing::readConfigurationFile(std::move(content), &refusal);
  if (!job) {
    throw fileError(path, "damaged configuration file" +
                              (refusal.empty() ? std::string() : " (" + refusal + ")"));
  }
  return std::move(*job);
}

}  // namespace planka::cli
