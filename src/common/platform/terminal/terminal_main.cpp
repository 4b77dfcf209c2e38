#include "common/platform/terminal/terminal_main.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "common/platform/failure.h"
#include "common/platform/missing_file_note.h"
#include "common/platform/printer_failure_note.h"
#include "common/platform/settings.h"
#include "common/platform/terminal/terminal_console.h"
#include "common/text/escaped_controls.h"

namespace planka {

namespace {

// Said once the terminal is back, so that it stays on the user's screen; a folder name's
// control bytes are shown escaped.
void reportMissingFile(const char* programName) {
  if (const auto missing = missingFileToReport()) {
    std::fprintf(stderr, "%s\n", escapedControls(missingFileAdvice(programName, *missing)).c_str());
  }
}

// The settings file the programs in `programDirectory` read, as the user would type it.
std::string settingsFileOf(const std::string& programDirectory) {
  return std::filesystem::path(installationSettingsDirectory(programDirectory) + "/planka.ini")
      .lexically_normal()
      .string();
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
  takePrinterFailureOver();
  std::string programDirectory;
  try {
    programDirectory = executableDirectory();
  } catch (const Failure& failure) {
    std::fprintf(stderr, "%s: %s\n", programName, failure.what());
    return 1;
  }
  const int exitStatus = runOnTerminal(
      programName, [&](Console& console) { return program(console, programDirectory); });
  // Said once the terminal is back: the screens showed only the old device message.
  if (const auto failure = printerFailureToReport()) {
    std::fprintf(stderr, "%s\n",
                 escapedControls(printerFailureAdvice(
                                     programName, *failure,
                                     settingsFileOf(programDirectory)))
                     .c_str());
  }
  return exitStatus;
}

}  // namespace planka
