#pragma once
// The ways out of a program's run: the error handler's end of the program gives the exit status
// (after one key when the last screen carries what the user must read), and a place to resume at
// that nothing on the way out catches ends on the fatal screen rather than abruptly. The
// terminal is given back at the end.

#include <functional>

#include "common/ui/program_context.h"

namespace planka {

int runProgramBody(ProgramContext& context, const std::function<void()>& body);

}  // namespace planka
