#pragma once
// [ALT]+[P] in the option viewer: the report of the option being viewed, sent to the printer or
// to a ".OPT" file through the destination question asked below the option on screen.

#include "sizing/screens/sizing_program.h"

namespace planka {

// Writes the report of option `viewedOption` (1 to the option count) or lets the user abandon
// it; keys typed ahead are discarded before it returns. Rows 19 to 24 are left to the viewer,
// which shows the option again.
void printOptionReport(SizingProgram& program, int viewedOption);

}  // namespace planka
