#include "genspec/program/planka03.h"

#include "common/ui/handover.h"
#include "common/ui/location_numbers.h"
#include "common/ui/program_run.h"
#include "common/ui/setup_file.h"

namespace planka {

int runPlanka03(Console& console, const Planka03Setup& setup) {
  // The error handler is the context's, in place before anything can fail.
  ProgramContext context(console, planka03Identity(), setup.settings);
  SharedBlock block =
      (setup.receiveBlock ? setup.receiveBlock() : receiveSharedBlock()).value_or(SharedBlock{});
  auto handOverWithBlock = setup.handOverWithBlock;
  if (!handOverWithBlock) {
    handOverWithBlock = [&console, directory = setup.programDirectory](const std::string& name,
                                                                       const SharedBlock& carried) {
      handOver(console, directory, name, carried);
    };
  }
  const auto produceDocument =
      setup.produceDocument ? setup.produceDocument : produceGensetSpecification;
  return runProgramBody(context, [&] {
    readSetupFile(context.errors, context.colours, location::GenspecReadSetup);
    block.colours = context.colours;
    context.select(Role::Normal);
    truncateSpecificationFigures(block);
    for (;;) {
      produceDocument(context, specificationInputOf(block));
      // Back to the sizing program with the whole block, after the document or an abort alike.
      // [Esc] at a message of the hand-over gives it up: the destination question again.
      ErrorHandler& errors = context.errors;
      try {
        ErrorHandler::EscapeTo giveUp(errors, location::GenspecHandOverGivenUp);
        errors.record(location::GenspecHandOverSizing);
        errors.attempt(location::GenspecHandOverSizing,
                       [&] { handOverWithBlock("PLANKA02", block); });
        return;
      } catch (const ResumeAt& resume) {
        if (resume.place != location::GenspecHandOverGivenUp) throw;
      }
      context.select(Role::Normal);
    }
  });
}

}  // namespace planka
