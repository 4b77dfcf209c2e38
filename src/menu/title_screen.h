#pragma once
// The title screen with the main menu, drawn in full at start-up and after every menu action
// that returns, so that a changed colour scheme shows at once.

#include "common/ui/program_context.h"

namespace planka {

void drawTitleScreen(ProgramContext& context);

}  // namespace planka
