// PLANKA02: the generator sizing program, started by PLANKA01.

#include "common/platform/settings.h"
#include "common/platform/terminal/terminal_main.h"
#include "sizing/program/planka02.h"

int main() {
  using namespace planka;
  return runOnTerminal("PLANKA02", [](Console& console) {
    Planka02Setup setup;
    setup.programDirectory = executableDirectory();
    setup.settings = loadInstallationSettings(setup.programDirectory);
    return runPlanka02(console, setup);
  });
}
