#pragma once
// The main menu of PLANKA01: the title screen and its key loop. [F1] hands over to the sizing
// program, [F2] runs the transfer switch specifications, [F3] the setup modification screen,
// [End] ends the program; every other key is ignored without a sound.

#include <string>

#include "common/ui/program_context.h"

namespace planka {

// Returns when the user ends the program with [End]. `programDirectory` is where the sibling
// programs are.
void runMainMenu(ProgramContext& context, const std::string& programDirectory);

}  // namespace planka
