#pragma once
// The setup modification screen (main menu [F3]): the monochrome scheme or one of four colour
// schemes, written to SETUP.INT at once with the text item unchanged.

#include "common/ui/program_context.h"

namespace planka {

// Returns when the new scheme is in memory and in the file. A write that the user gives up with
// [Esc] at its message brings the screen back with the scheme in force before.
void runSetupScreen(ProgramContext& context);

}  // namespace planka
