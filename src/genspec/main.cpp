// PLANKA03: the generator set specification program, started by PLANKA02.

#include <cstdio>
#include <exception>

#include "common/platform/settings.h"
#include "common/platform/terminal/terminal_console.h"
#include "genspec/planka03.h"

int main() {
  using namespace planka;
  try {
    Planka03Setup setup;
    setup.programDirectory = executableDirectory();
    setup.settings = loadInstallationSettings(setup.programDirectory);
    TerminalConsole console;
    try {
      return runPlanka03(console, setup);
    } catch (const TerminalInterrupted& interrupted) {
      return 128 +
             interrupted.signal;  // Ctrl-C ends the program; the console restores the terminal
    }
  } catch (const TerminalUnavailable& e) {
    std::fprintf(stderr, "PLANKA03: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "PLANKA03: %s\n", e.what());
    return 1;
  }
}
