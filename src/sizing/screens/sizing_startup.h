#pragma once
// The start-up of PLANKA02, up to and including the first drawing of the configuration screen.

#include "sizing/screens/sizing_program.h"

namespace planka {

// Sets the running flag, takes the job's date and time from the clock, reads the display setup
// and the three model data files from the current directory (each failure through the error
// handler, which retries the step after the diskette message) and draws the configuration
// screen.
void startSizingProgram(SizingProgram& program);

}  // namespace planka
