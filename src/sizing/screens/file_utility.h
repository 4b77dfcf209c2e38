#pragma once
// The configuration file utility, opened with Shift+F1 from the configuration screen: saves the
// job to a ".GSC" file, retrieves one, shows what one holds, lists and deletes disk files.
// Returns on [F6]; the caller then draws the configuration screen again in full.

#include "sizing/screens/sizing_program.h"

namespace planka {

void runFileUtility(SizingProgram& program);

}  // namespace planka
