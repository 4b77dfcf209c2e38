#pragma once
// The hand-over: this program ends and a sibling program of the system starts from its
// beginning. The sibling is looked for only beside the running executable, never on PATH or in
// the current directory.

#include <string>

#include "common/platform/console.h"

namespace planka {

// Replaces the running program by `programName` from the executable's own directory. Returns
// only by throwing Failure{53} when the program is not there or cannot be started; the running
// program then goes on as it was (the console takes the terminal back on its next use).
void handOver(Console& console, const std::string& programName);

// The same from a given directory (tests, and callers that know where the programs are).
void handOver(Console& console, const std::string& directory, const std::string& programName);

}  // namespace planka
