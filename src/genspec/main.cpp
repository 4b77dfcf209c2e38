// PLANKA03: the generator set specification program, started by PLANKA02.

#include "common/platform/program_command_line.h"
#include "common/platform/settings.h"
#include "common/platform/terminal/terminal_main.h"
#include "common/ui/handover.h"
#include "genspec/program/planka03.h"
#include "genspec/program/planka03_help.h"

int main(int argc, char** argv) {
  using namespace planka;
  // Answered before the terminal or any file (the block file included) is touched.
  if (const auto answered = answerCommandLine(argc, argv, "PLANKA03", planka03HelpText()))
    return *answered;
  // The block file is taken first, so that nothing that can stop the start (an unusable
  // terminal, a signal held back over the hand-over) leaves it behind.
  const std::optional<SharedBlock> arriving = receiveSharedBlock();
  return runInstalledOnTerminal("PLANKA03", [&arriving](Console& console,
                                                 const std::string& programDirectory) {
    Planka03Setup setup;
    setup.programDirectory = programDirectory;
    setup.settings =
        loadInstallationSettings(installationSettingsDirectory(setup.programDirectory),
                                 setup.programDirectory);
    setup.receiveBlock = [&arriving] { return arriving; };
    return runPlanka03(console, setup);
  });
}
