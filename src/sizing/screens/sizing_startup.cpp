#include "sizing/screens/sizing_startup.h"

#include "common/ui/location_numbers.h"
#include "common/ui/setup_file.h"
#include "sizing/engine/model_data_files.h"
#include "sizing/screens/configuration_screen.h"

namespace planka {

namespace {

constexpr std::string_view kPleaseWait = "P L E A S E    W A I T";

// Each loader reads its whole file and closes it before it returns or throws, so a failed
// attempt never leaves a file open for the retry. A table is replaced only by a complete load.
void loadModelData(ProgramContext& context, sizing::ModelData& models) {
  ErrorHandler& errors = context.errors;
  errors.record(location::SizingOpenModelData);
  errors.attempt(location::SizingOpenModelData, [&] { models.text = sizing::loadModelText(); });
  errors.record(location::SizingLoadModelImage);
  errors.attempt(location::SizingLoadModelImage, [&] { models.table = sizing::loadModelTable(); });
  errors.record(location::SizingLoadRunningKw);
  errors.attempt(location::SizingLoadRunningKw,
                 [&] { models.runningKw = sizing::loadRunningKwTable(); });
}

}  // namespace

void startSizingProgram(SizingProgram& program) {
  // The error handler is in place already: the context holds it.
  ProgramContext& context = program.context;
  program.running = true;
  // Whatever date and time the job carried are replaced by the clock's.
  program.configuration.jobDate = context.console.dateText();
  program.configuration.jobTime = context.console.timeText();
  // A terminal has no texts on its function keys: they arrive as plain keys already.
  context.screen().clear();
  readSetupFile(context.errors, context.colours, location::SizingReadSetup);

  context.select(Role::Highlighted, true);
  context.screen().locate(12, 30, false);
  context.screen().write(kPleaseWait);
  loadModelData(context, *program.models);

  // The code letter and selection text tables are built into the program (builtin_tables.h):
  // there is nothing to fill at run time.
  drawConfigurationScreen(context, program.configuration);
}

}  // namespace planka
