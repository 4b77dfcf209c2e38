// PLANKA01: the program the user starts.

#include "common/platform/settings.h"
#include "common/platform/terminal/terminal_main.h"
#include "menu/planka01.h"

int main() {
  using namespace planka;
  return runOnTerminal("PLANKA01", [](Console& console) {
    Planka01Setup setup;
    setup.programDirectory = executableDirectory();
    setup.settings = loadInstallationSettings(setup.programDirectory);
    return runPlanka01(console, setup);
  });
}
