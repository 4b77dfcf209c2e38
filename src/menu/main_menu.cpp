#include "menu/main_menu.h"

#include "common/ui/handover.h"
#include "common/ui/location_numbers.h"
#include "menu/setup_screen.h"
#include "menu/title_screen.h"
#include "transfer/screens/transfer_sequence.h"

namespace planka {

namespace {

// [F1]: PLANKA01 does not come back from a hand-over that works. When PLANKA02 cannot be
// started the handler asks for the program diskette and the hand-over is tried again; [Esc] at
// its messages gives up and returns here, and the main menu is drawn again.
void sizeGenerator(ProgramContext& context, const std::string& programDirectory) {
  try {
    ErrorHandler::EscapeTo giveUp(context.errors, location::MenuHandOverGivenUp);
    context.errors.record(location::MenuHandOverSizing);
    context.errors.attempt(location::MenuHandOverSizing,
                           [&] { handOver(context.console, programDirectory, "PLANKA02"); });
  } catch (const ResumeAt& resume) {
    if (resume.place != location::MenuHandOverGivenUp) throw;
  }
}

// [F2]: the transfer switch specification sequence. Its state (the accessory choices above
// all) lives as long as the menu, so a later specification starts from the earlier choices.
void specifyTransferSwitches(ProgramContext& context, TransferSwitchState& transferSwitches) {
  runTransferSwitchSequence(context, transferSwitches);
}

}  // namespace

void runMainMenu(ProgramContext& context, const std::string& programDirectory) {
  TransferSwitchState transferSwitches;
  for (;;) {
    drawTitleScreen(context);
    context.screen().setCursorVisible(false);
    bool menuWaiting = true;
    while (menuWaiting) {
      const Key key = context.console.waitKey();
      if (!key.extended) continue;
      switch (key.code) {
        case scan::F1:
          sizeGenerator(context, programDirectory);
          menuWaiting = false;
          break;
        case scan::F2:
          specifyTransferSwitches(context, transferSwitches);
          menuWaiting = false;
          break;
        case scan::F3:
          runSetupScreen(context);
          menuWaiting = false;
          break;
        case scan::End:
          return;
        default:
          break;
      }
    }
  }
}

}  // namespace planka
