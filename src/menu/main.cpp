// PLANKA01: the program the user starts.

#include "common/platform/program_command_line.h"
#include "common/platform/settings.h"
#include "common/platform/terminal/terminal_main.h"
#include "menu/planka01.h"
#include "menu/planka01_help.h"

// The exit status is that of the answered command line or, in a normal run, that of runPlanka01.
int main(int argc, char** argv) {
  using namespace planka;
  // Answered before the terminal or any file is touched.
  if (const auto answered = answerCommandLine(argc, argv, "PLANKA01", planka01HelpText()))
    return *answered;
  return runInstalledOnTerminal("PLANKA01", [](Console& console,
                                                 const std::string& programDirectory) {
    Planka01Setup setup;
    setup.programDirectory = programDirectory;
    // The program directory must be set before this, as it is used both to find the settings
    // directory and to load the settings.
    setup.settings =
        loadInstallationSettings(installationSettingsDirectory(setup.programDirectory),
                                 setup.programDirectory);
    return runPlanka01(console, setup);
  });
}
