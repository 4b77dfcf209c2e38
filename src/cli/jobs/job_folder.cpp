/*
 * Fills a folder with the data files it lacks and words a one-line report of what was added.
 * seedJobFolder() makes the folder, then walks the fixed list of names and collects those it
 * copied, which seedingReport() turns into text. Failures to make, read or write leave as the
 * error fileError() builds, with the path concerned.
 */
#include "cli/jobs/job_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/arguments/command_error.h"
#include "cli/output/document_output.h"
#include "common/platform/failure.h"
#include "common/platform/file_limits.h"
#include "common/platform/files.h"
#include "common/ui/setup_file_codec.h"
#include "sizing/engine/engine_data_files.h"
#include "sizing/engine/model_data_files.h"

namespace planka::cli {

namespace {

// stat() follows links, so a link to a folder is accepted. When stat() fails for whatever reason,
// create_directories() is tried and its error gives the reason.
void makeFolder(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0) {
    if (!S_ISDIR(info.st_mode)) throw fileError(folder, "not a folder");
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw fileError(folder, error.message());
}

// Every shipped file is far below the model data limit, the largest of their kinds.
void copyWhole(const std::string& from, const std::string& to) {
  std::string bytes;
  // Only the read is converted here, naming the source; writeFileWhole() converts its own
  // failures, naming the target.
  try {
    bytes = readWholeFile(from, file_limits::kModelDataFile);
  } catch (const Failure& failure) {
    throw fileError(from, failureReason(failure));
  }
  writeFileWhole(to, bytes, to);
}

}  // namespace

const std::vector<std::string>& jobFolderDataFiles() {
  static const std::vector<std::string> names{kSetupFileName, sizing::ModelTextFileName,
                                              sizing::ModelTableFileName,
                                              sizing::RunningKwFileName,
                                              sizing::FuelRatesFileName,
                                              sizing::LoadAcceptanceFileName};
  return names;
}

std::vector<std::string> seedJobFolder(const std::string& folder,
                                       const std::string& shippedDirectory) {
  makeFolder(folder);
  std::vector<std::string> copied;
  // A failure part way throws and leaves the earlier copies in place; a later call skips them and
  // goes on with the rest.
  for (const std::string& name : jobFolderDataFiles()) {
    const std::string target = folder + "/" + name;
    // Anything of that name, even a link or a folder, is the job's own choice.
    if (fileExists(target)) continue;
    copyWhole(shippedDirectory + "/" + name, target);
    copied.push_back(name);
  }
  return copied;
}

std::string seedingReport(const std::vector<std::string>& copied, const std::string& from,
                          const std::string& to) {
  if (copied.empty()) return {};
  std::string names;
  for (const std::string& name : copied) names += (names.empty() ? "" : ", ") + name;
  return "planka: copied " + names + " from " + from + " to " + to;
}

}  // namespace planka::cli
