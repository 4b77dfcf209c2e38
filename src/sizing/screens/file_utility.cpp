// The file utility menu: drawn afresh before every choice; F1 to F6 choose, a plain character is
// refused with the bell, any other extended key is ignored.

#include "sizing/screens/file_utility.h"

#include <cstdint>
#include <string>

#include "common/ui/error_handler.h"
#include "sizing/screens/file_utility_actions.h"

namespace planka {

namespace {

void drawFileUtilityMenu(ProgramContext& context) {
  context.select(Role::Normal);
  context.screen().clear();
  context.select(Role::Highlighted);
  context.writeAt(1, 1, "                         FILE UTILITY");
  context.select(Role::Normal);
  context.writeAt(3, 1, "             [F1]  SAVE CONFIGURATION TO DISK");
  context.writeAt(4, 1, "             [F2]  RETRIEVE CONFIGURATION FROM DISK");
  context.writeAt(5, 1, "             [F3]  DELETE FILES");
  context.writeAt(6, 1, "             [F4]  LIST FILES");
  context.writeAt(7, 1, "             [F5]  IDENTIFY CONFIGURATION FILE");
  context.writeAt(8, 1, "             [F6]  RETURN TO CONFIGURATION SCREEN");
}

// The function key chosen, F1 to F6.
std::uint8_t waitForChoice(ProgramContext& context) {
  for (;;) {
    context.screen().locate(kScreenRows, 1, false);
    const Key key = context.console.waitKey();
    if (!key.extended) {
      context.console.beep();
    } else if (key.code >= scan::F1 && key.code <= scan::F6) {
      return key.code;
    }
  }
}

// Runs one action; true when the user chose to return to the configuration screen.
bool runChoice(SizingProgram& program, std::uint8_t choice) {
  ProgramContext& context = program.context;
  switch (choice) {
    case scan::F1:
      file_utility::saveConfiguration(program);
      break;
    case scan::F2:
      file_utility::retrieveConfiguration(program);
      break;
    case scan::F3:
      file_utility::deleteFile(context);
      break;
    case scan::F4:
      file_utility::listFiles(context);
      break;
    case scan::F5:
      file_utility::identifyConfiguration(context);
      break;
    default:
      return true;
  }
  return false;
}

}  // namespace

void runFileUtility(SizingProgram& program) {
  for (;;) {
    drawFileUtilityMenu(program.context);
    const std::uint8_t choice = waitForChoice(program.context);
    try {
      if (runChoice(program, choice)) return;
    } catch (const ResumeAt& resume) {
      // An abandoned action comes back to the menu as if it had finished.
      if (!file_utility::isAbandonPlace(resume.place)) throw;
    }
  }
}

}  // namespace planka
