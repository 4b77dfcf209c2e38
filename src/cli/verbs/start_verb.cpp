// planka start [DIR], and planka with no verb: the system started in a job folder. The folder
// (the current one by default) is made when missing and gets the shipped data files it lacks;
// then PLANKA01 replaces this process there. PLANKA01 is taken from this program's own
// directory, never from PATH, so that the launcher always starts its own installation.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "cli/arguments/command_error.h"
#include "cli/arguments/error_line.h"
#include "cli/jobs/data_location.h"
#include "cli/jobs/job_folder.h"
#include "cli/verbs/verbs.h"
#include "cli/output/pdf_helper.h"

namespace planka::cli {

namespace {

// The folder as the user will recognise it in the message: absolute, without "." and "..".
std::string shownPath(const std::string& path) {
  std::error_code error;
  const auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
  return error ? path : canonical.string();
}

}  // namespace

void startSystem(const std::string& folder) {
  const std::string programDirectory = installationDirectory();
  const std::string shipped = shippedDataDirectory(programDirectory);
  const auto copied = seedJobFolder(folder, shipped);
  if (const std::string report = seedingReport(copied, shownPath(shipped), shownPath(folder));
      !report.empty()) {
    writeErrorLine(report);
  }
  if (::chdir(folder.c_str()) != 0) throw fileError(folder, std::strerror(errno));

  const std::string program = programDirectory + "/PLANKA01";
  char name[] = "PLANKA01";
  char* argv[] = {name, nullptr};
  ::execv(program.c_str(), argv);
  throw fileError(program, std::string("cannot be started: ") + std::strerror(errno));
}

namespace {

void defineStart(VerbArguments& verb) {
  auto folder = std::make_shared<std::string>(".");
  verb.option("DIR", *folder, "The job folder (default: the current folder)").typeName("DIR");
  verb.run([folder] { startSystem(*folder); });
}

}  // namespace

const VerbDefinition StartVerb{
    "start",
    "Start the system (PLANKA01) in the job folder DIR, by default the current one; DIR is "
    "made when missing, and the shipped data files it lacks (SETUP.INT, MODELDAT.DAT, "
    "MODEL.BIN, RUNKW.BIN, fuel_rates.csv, load_acceptance.csv) are copied into it, while "
    "files already there are kept. This is also what planka does with no verb.",
    defineStart};

}  // namespace planka::cli
