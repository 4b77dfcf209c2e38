// PLANKA02: the generator sizing program, started by PLANKA01.

#include <cstdio>
#include <exception>

#include "common/platform/settings.h"
#include "common/platform/terminal/terminal_console.h"
#include "sizing/program/planka02.h"

int main() {
  using namespace planka;
  try {
    Planka02Setup setup;
    setup.programDirectory = executableDirectory();
    setup.settings = loadInstallationSettings(setup.programDirectory);
    TerminalConsole console;
    try {
      return runPlanka02(console, setup);
    } catch (const TerminalInterrupted& interrupted) {
      return 128 +
             interrupted.signal;  // Ctrl-C ends the program; the console restores the terminal
    }
  } catch (const TerminalUnavailable& e) {
    std::fprintf(stderr, "PLANKA02: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "PLANKA02: %s\n", e.what());
    return 1;
  }
}
