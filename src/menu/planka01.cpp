#include "menu/planka01.h"

#include "common/ui/location_numbers.h"
#include "common/ui/program_context.h"
#include "common/ui/program_run.h"
#include "common/ui/setup_file.h"
#include "menu/main_menu.h"

namespace planka {

namespace {

void run(ProgramContext& context, const std::string& programDirectory) {
  // The handler is in place from the start (the context holds it). A terminal has no
  // function-key label line and no texts on the function keys: they arrive as plain keys.
  readSetupFile(context.errors, context.colours, location::MenuReadSetup);
  runMainMenu(context, programDirectory);
}

}  // namespace

int runPlanka01(Console& console, const Planka01Setup& setup) {
  ProgramContext context(console, planka01Identity(), setup.settings);
  return runProgramBody(context, [&] { run(context, setup.programDirectory); });
}

}  // namespace planka
