#include "common/ui/handover.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "common/platform/failure.h"
#include "common/platform/settings.h"

namespace planka {

namespace {

bool isStartableProgram(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

void handOver(Console& console, const std::string& programName) {
  handOver(console, executableDirectory(), programName);
}

void handOver(Console& console, const std::string& directory, const std::string& programName) {
  const std::string path = directory + "/" + programName;
  // Checked first, so that a missing program never disturbs the terminal.
  if (!isStartableProgram(path)) throw Failure(code::FileNotFound, path + " not found");

  console.prepareHandOver();
  std::fflush(nullptr);
  char* const argv[] = {const_cast<char*>(programName.c_str()), nullptr};
  ::execv(path.c_str(), argv);
  throw Failure(code::FileNotFound, path + " could not be started");
}

}  // namespace planka
