#pragma once
// The option viewer: every figure of one sized option on one screen, one option after another,
// until [End].

#include "sizing/screens/sizing_program.h"

namespace planka {

// Asks for an option number, shows that option and waits for [ALT]+[P], [Home] (another option)
// or [End] (back to the options menu). Needs at least one option in program.options.
void viewOptions(SizingProgram& program);

}  // namespace planka
