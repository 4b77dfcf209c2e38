// PLANKA01: the program the user starts.

#include <cstdio>
#include <exception>

#include "common/platform/settings.h"
#include "common/platform/terminal/terminal_console.h"
#include "menu/planka01.h"

int main() {
  using namespace planka;
  try {
    Planka01Setup setup;
    setup.programDirectory = executableDirectory();
    setup.settings = loadInstallationSettings(setup.programDirectory);
    TerminalConsole console;
    try {
      return runPlanka01(console, setup);
    } catch (const TerminalInterrupted& interrupted) {
      return 128 + interrupted.signal;  // Ctrl-C ends the program; the console restores the terminal
    }
  } catch (const TerminalUnavailable& e) {
    std::fprintf(stderr, "PLANKA01: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "PLANKA01: %s\n", e.what());
    return 1;
  }
}
