/*
 * Finds the PDF helper relative to planka and replaces the running process with it. The remembered
 * command line must be set before the hand-over, and the helper flag before anything asks for
 * planka's directory.
 */
#include "cli/output/pdf_helper.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#include "cli/arguments/command_error.h"
#include "cli/jobs/data_location.h"
#include "common/platform/settings.h"

namespace planka::cli {
namespace {

// Holds the caller's own pointers, not copies of the strings.
std::vector<char*> commandLine;
bool isPdfHelper = false;

}  // namespace

void rememberCommandLine(int argc, char** argv) { commandLine.assign(argv, argv + argc); }

void runningAsPdfHelper() { isPdfHelper = true; }

std::string plankaDirectory() {
  const std::string own = executableDirectory();
  if (!isPdfHelper) return own;
  return std::filesystem::path(own + "/" + PLANKA_BIN_FROM_PDF_HELPER).lexically_normal().string();
}

std::string pdfHelperPath(const std::string& programDirectory) {
  // Keeps a root directory from giving two leading slashes.
  const std::string directory = programDirectory == "/" ? "" : programDirectory;
  return std::filesystem::path(directory + "/" + PLANKA_PDF_HELPER_FROM_BIN + "/" + PdfHelperName)
      .lexically_normal()
      .string();
}

void handOverToPdfHelper() {
  const std::string helper = pdfHelperPath(installationDirectory());
  std::vector<char*> argv = commandLine;
  static char name[] = "planka";
  if (argv.empty()) argv.push_back(name);
  argv.push_back(nullptr);
  // Buffered output would be lost when execv replaces the process image.
  std::cout.flush();
  ::execv(helper.c_str(), argv.data());
  // Reached only on failure, since a successful execv does not return.
  throw fileError(
      helper, std::string("the PDF helper of planka cannot be started: ") + std::strerror(errno));
}

}  // namespace planka::cli
