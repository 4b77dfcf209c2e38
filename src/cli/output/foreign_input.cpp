#include "cli/output/foreign_input.h"

#include "common/ui/setup_file_codec.h"
#include "sizing/job/job_file.h"
#include "sizing/job/job_file_error.h"

namespace planka::cli {

std::optional<std::string> foreignInputReason(std::string_view bytes) {
  if (bytes.starts_with("%PDF-")) return "a PDF already, not a document to turn into one";
  // A job of any form tells itself by its content, a faulty TOML or JSON one as well (it is
  // still a job); the same reading as the verbs that size one.
  try {
    const sizing::JobFileContent read = sizing::readJobFileContent(std::string(bytes), "");
    if (read.format == sizing::JobFileFormat::Configuration) {
      return "a saved job (configuration file), not a document: use planka report (or planka "
             "spec) for its documents";
    }
    return "a job file (" + std::string(sizing::jobFileFormatName(read.format)) +
           "), not a document: use planka report (or planka spec) for its documents";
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
