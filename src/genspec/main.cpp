// PLANKA03: the generator set specification program, started by PLANKA02.

#include "common/platform/settings.h"
#include "common/platform/terminal/terminal_main.h"
#include "genspec/planka03.h"

int main() {
  using namespace planka;
  return runOnTerminal("PLANKA03", [](Console& console) {
    Planka03Setup setup;
    setup.programDirectory = executableDirectory();
    setup.settings = loadInstallationSettings(setup.programDirectory);
    return runPlanka03(console, setup);
  });
}
