#include "common/platform/terminal/terminal_main.h"

#include <cstdio>
#include <exception>

#include "common/platform/failure.h"
#include "common/platform/missing_file_note.h"
#include "common/platform/settings.h"
#include "common/platform/terminal/terminal_console.h"

namespace planka {

namespace {

// Said once the terminal is back, so that it stays on the user's screen.
void reportMissingFile(const char* programName) {
  if (const auto missing = missingFileToReport()) {
    std::fprintf(stderr, "%s\n", missingFileAdvice(programName, *missing).c_str());
  }
}

int runOnTerminalConsole(const char* programName, const std::function<int(Console&)>& program) {
  try {
    TerminalConsole console;
    try {
      return program(console);
    } catch (const TerminalInterrupted& interrupted) {
      // Ctrl-C ends the program, as Ctrl-Break did; the console restores the terminal.
      return 128 + interrupted.signal;
    }
  } catch (const TerminalUnavailable& e) {
    std::fprintf(stderr, "%s: %s\n", programName, e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", programName, e.what());
    return 1;
  }
}

}  // namespace

int runOnTerminal(const char* programName, const std::function<int(Console&)>& program) {
  const int exitStatus = runOnTerminalConsole(programName, program);
  reportMissingFile(programName);
  return exitStatus;
}

int runInstalledOnTerminal(
    const char* programName,
    const std::function<int(Console&, const std::string& programDirectory)>& program) {
  std::string programDirectory;
  try {
    programDirectory = executableDirectory();
  } catch (const Failure& failure) {
    std::fprintf(stderr, "%s: %s\n", programName, failure.what());
    return 1;
  }
  return runOnTerminal(programName, [&](Console& console) { return program(console, programDirectory); });
}

}  // namespace planka
