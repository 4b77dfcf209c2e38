#include "sizing/screens/planka02.h"

#include "common/ui/handover.h"
#include "common/ui/location_numbers.h"
#include "common/ui/program_run.h"
#include "sizing/screens/configuration_screen.h"
#include "sizing/screens/shared_block_transfer.h"
#include "sizing/screens/sizing_startup.h"

namespace planka {

namespace {

void run(SizingProgram& program, const std::optional<SharedBlock>& arriving) {
  // Taken as found, wherever it came from; start-up then renews the date, the time and the
  // colours. Without a block (from PLANKA01, or a block file that was not good) everything
  // starts at zero and empty.
  if (arriving) takeSharedBlock(program, *arriving);
  startSizingProgram(program);
  for (;;) {
    while (program.running) handleConfigurationKey(program);
    // The sizing state ends here: PLANKA01 holds none of it, and the hand-over carries no block.
    // A program that cannot be started is asked for on the program diskette and tried again;
    // [Esc] at those messages gives up the hand-over, back to the job on the configuration screen.
    ErrorHandler& errors = program.context.errors;
    try {
      ErrorHandler::EscapeTo giveUp(errors, location::SizingHandOverMenuGivenUp);
      errors.record(location::SizingHandOverMenu);
      errors.attempt(location::SizingHandOverMenu, [&] { program.handOverTo("PLANKA01"); });
      return;
    } catch (const ResumeAt& resume) {
      if (resume.place != location::SizingHandOverMenuGivenUp) throw;
    }
    program.running = true;
    drawConfigurationScreen(program.context, program.configuration);
  }
}

}  // namespace

int runPlanka02(Console& console, const Planka02Setup& setup) {
  ProgramContext context(console, planka02Identity(), setup.settings);
  HandOverTo handOverTo = setup.handOverTo;
  if (!handOverTo) {
    handOverTo = [&console, directory = setup.programDirectory](const std::string& name) {
      handOver(console, directory, name);
    };
  }
  HandOverWithBlock handOverWithBlock = setup.handOverWithBlock;
  if (!handOverWithBlock) {
    handOverWithBlock = [&console, directory = setup.programDirectory](const std::string& name,
                                                                       const SharedBlock& block) {
      handOver(console, directory, name, block);
    };
  }
  const std::optional<SharedBlock> arriving =
      setup.receiveBlock ? setup.receiveBlock() : receiveSharedBlock();
  return runProgramBody(context, [&] {
    SizingProgram program(context, std::move(handOverTo));
    program.handOverWithBlock = std::move(handOverWithBlock);
    run(program, arriving);
  });
}

}  // namespace planka
