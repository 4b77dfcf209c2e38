// PLANKA02: the generator sizing program, started by PLANKA01.

#include "common/platform/program_command_line.h"
#include "common/platform/settings.h"
#include "common/platform/terminal/terminal_main.h"
#include "common/ui/handover.h"
#include "sizing/screens/planka02.h"
#include "sizing/screens/planka02_help.h"

int main(int argc, char** argv) {
  using namespace planka;
  // Answered before the terminal or any file (the block file included) is touched.
  if (const auto answered = answerCommandLine(argc, argv, "PLANKA02", planka02HelpText()))
    return *answered;
  // The block file is taken first, so that nothing that can stop the start (an unusable
  // terminal, a signal held back over the hand-over) leaves it behind.
  const std::optional<SharedBlock> arriving = receiveSharedBlock();
  return runInstalledOnTerminal("PLANKA02", [&arriving](Console& console,
                                                 const std::string& programDirectory) {
    Planka02Setup setup;
    setup.programDirectory = programDirectory;
    setup.settings =
        loadInstallationSettings(installationSettingsDirectory(setup.programDirectory),
                                 setup.programDirectory);
    setup.receiveBlock = [&arriving] { return arriving; };
    return runPlanka02(console, setup);
  });
}
