/*
 * Runs a program body and turns the ways it can stop into one exit status.
 */
#include "common/ui/program_run.h"

#include "common/platform/failure.h"

namespace planka {

int runProgramBody(ProgramContext& context, const std::function<void()>& body) {
  int exitStatus = 0;
  try {
    try {
      body();
    } catch (const ResumeAt& stray) {
      // Nested, since a ProgramEnd thrown here would miss a sibling catch.
      context.errors.fatal(code::NoPlaceToResume, stray.place);
    }
  } catch (const ProgramEnd& end) {
    exitStatus = end.exitStatus;
    if (end.keepScreen) context.console.waitKey();
  }
  context.console.release();
  return exitStatus;
}

}  // namespace planka
