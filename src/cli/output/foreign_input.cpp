#include "cli/output/foreign_input.h"

#include "common/ui/setup_file_codec.h"
#include "sizing/documents/configuration_file.h"
#include "sizing/job/job_file.h"
#include "sizing/job/job_file_error.h"

namespace planka::cli {

std::optional<std::string> foreignInputReason(std::string_view bytes) {
  if (bytes.starts_with("%PDF-")) return "a PDF already, not a document to turn into one";
  // The reader of saved jobs is as lenient as the screens were (a text reads as the number 0),
  // so a file is taken for a saved job only when it is what saving that job writes.
  if (const std::optional<sizing::SavedJob> job = sizing::readConfigurationFile(std::string(bytes));
      job && bytes.starts_with(sizing::writeConfigurationFile(job->configuration, job->loads))) {
    return "a saved job (configuration file), not a document: use planka report (or planka "
           "spec) for its documents";
  }
  // A TOML or JSON job tells itself by its content, a faulty one as well (it is still a job).
  try {
    const sizing::JobFileContent read = sizing::readJobFileContent(std::string(bytes), "");
    if (read.format != sizing::JobFileFormat::Configuration) {
      return "a job file (" + std::string(sizing::jobFileFormatName(read.format)) +
             "), not a document: use planka report (or planka spec) for its documents";
    }
  } catch (const sizing::JobFileError& error) {
    if (error.kind == sizing::JobFileError::Kind::BadInput) {
      return "a job file, not a document: use planka report (or planka spec) for its documents";
    }
  }
  if (parseSetupFile(std::string(bytes))) {
    return "the display setup file (SETUP.INT), not a document";
  }
  return std::nullopt;
}

}  // namespace planka::cli
