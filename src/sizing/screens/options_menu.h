#pragma once
// The sized genset options menu, shown after a sizing that found at least one option: view the
// options, print a specification for one of them, or go back to the configuration screen.

#include "sizing/screens/sizing_program.h"

namespace planka {

// Runs the menu until the user chooses 3; the caller then redraws the configuration screen.
void runOptionsMenu(SizingProgram& program);

}  // namespace planka
