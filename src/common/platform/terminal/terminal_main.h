#pragma once
// The main() of a program on the terminal: opens the terminal console, runs the program on it,
// and turns every way out into an exit status with the terminal restored.

#include <functional>
#include <string>

#include "common/platform/console.h"

namespace planka {

// Runs `program` on a terminal console. A missing or unusable terminal gives a one-line message
// on stderr and 1; an interrupt (Ctrl-C, SIGTERM, SIGHUP) ends with 128 + the signal.
int runOnTerminal(const char* programName, const std::function<int(Console&)>& program);

// The same for a program of the installation, which is given the directory it is installed in.
// That directory is found first: a program that cannot tell where it is installed does not start
// (one line "NAME: cannot find the installation: REASON" on stderr, and 1) and never touches
// the terminal.
int runInstalledOnTerminal(
    const char* programName,
    const std::function<int(Console&, const std::string& programDirectory)>& program);

}  // namespace planka
