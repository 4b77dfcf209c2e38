#include "cli/jobs/job_reader.h"

#include "cli/arguments/command_error.h"
#include "common/platform/failure.h"
#include "common/platform/files.h"
#include "sizing/job/job_file_error.h"

namespace planka::cli {

JobFromFile readJobFile(const std::string& path) {
  // The platform's reader takes only a regular file of a sensible size: a named pipe or a
  // device never holds the command up.
  std::string content;
  try {
    content = readWholeFile(path, sizing::kJobFileLimit);
  } catch (const Failure& failure) {
    throw fileError(path, failureReason(failure));
  }
  try {
    sizing::JobFileContent read = sizing::readJobFileContent(std::move(content), path);
    return {std::move(read.job), read.format};
  } catch (const sizing::JobFileError& error) {
    switch (error.kind) {
      case sizing::JobFileError::Kind::NotAJob:
        throw fileError(path, error.what());
      case sizing::JobFileError::Kind::DamagedConfiguration:
        throw fileError(path,
                        std::string("damaged configuration file") +
                            (*error.what() == '\0' ? "" : std::string(" (") + error.what() + ")"));
      case sizing::JobFileError::Kind::BadInput:
        break;
    }
    throw inputError(path, error.what());
  }
}

}  // namespace planka::cli
