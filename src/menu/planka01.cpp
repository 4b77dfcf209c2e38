#include "menu/planka01.h"

#include "common/platform/failure.h"
#include "common/ui/location_numbers.h"
#include "common/ui/program_context.h"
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
  int exitStatus = 0;
  try {
    try {
      run(context, setup.programDirectory);
    } catch (const ResumeAt& stray) {
      // A place to resume at that nothing on the way out catches is a fault of the program:
      // the fatal screen, with the place as the step, rather than an abrupt end.
      context.errors.fatal(code::NoPlaceToResume, stray.place);
    }
  } catch (const ProgramEnd& end) {
    exitStatus = end.exitStatus;
    if (end.keepScreen) console.waitKey();
  }
  console.release();
  return exitStatus;
}

}  // namespace planka
