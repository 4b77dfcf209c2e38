// The sizing run around the option search: its messages, its progress count and its pause.

#include "sizing/screens/sizing_run.h"

#include <string>
#include <thread>

#include "common/format/number_format.h"
#include "sizing/engine/job_sizing.h"
#include "sizing/screens/configuration_screen.h"
#include "sizing/documents/option_texts.h"
#include "sizing/screens/options_menu.h"

namespace planka {

namespace {

const std::string kRequiredEntryMessage =
    "        " + std::string(sizing::kRequiredEntryText) + " :: Press any key to continue";
const std::string kNoGeneratorMessage = std::string(sizing::kNoGeneratorText) + " :: Press a key";

// A message on row 25 that waits for any key; the row is blanked in the colours selected then.
void showMessageUntilKey(ProgramContext& context, int column, std::string_view message,
                         Role blankIn) {
  context.writeAt(kScreenRows, column, message);
  context.console.waitKey();
  context.select(blankIn);
  context.blankRow(kScreenRows);
}

// The list found, the count shown over the search screen as it grows.
void searchWithProgress(SizingProgram& program) {
  ProgramContext& context = program.context;
  context.select(Role::Highlighted);
  context.screen().clear();
  context.writeAt(12, 33, "OPTION(S) GENERATED");
  sizing::JobSizing sized = sizing::sizeJob(
      program.configuration, program.loads, *program.models, [&context](int optionCount) {
        context.select(Role::Highlighted);
        context.writeAt(12, 29, formatMask("###", static_cast<float>(optionCount)));
        context.console.refresh();
      });
  program.loads = std::move(sized.loads);
  program.totals = sized.totals;
  program.options = sized.options;
}

void pauseOnCount(ProgramContext& context, const CountPause& pause) {
  context.console.refresh();  // the terminal shows the final count while we wait
  if (pause) {
    pause();
  } else {
    std::this_thread::sleep_for(kOptionCountPause);
  }
}

}  // namespace

void sizeGensets(SizingProgram& program, const CountPause& pause) {
  ProgramContext& context = program.context;
  if (!sizing::hasRequiredEntries(program.configuration)) {
    context.select(Role::Highlighted);
    showMessageUntilKey(context, 1, kRequiredEntryMessage, Role::Highlighted);
  } else {
    searchWithProgress(program);
    if (program.options.optionCount == 0) {
      context.select(Role::Highlighted);
      showMessageUntilKey(context, 2, kNoGeneratorMessage, Role::Normal);
    } else {
      pauseOnCount(context, pause);
      context.select(Role::Normal);
      runOptionsMenu(program);
    }
  }
  drawConfigurationScreen(context, program.configuration);
}

}  // namespace planka
