#pragma once
// PLANKA01 from start to end: the error handler, the display setup, the main menu.

#include <string>

#include "common/platform/console.h"
#include "common/platform/settings.h"

namespace planka {

struct Planka01Setup {
  InstallationSettings settings;
  std::string programDirectory;  // where PLANKA02 is looked for
};

// Runs the program in the current directory and returns its exit status. When the program ends
// on a screen the user must read (the fatal screen, "Out of memory") it waits for one key first.
// The console is released before the return.
int runPlanka01(Console& console, const Planka01Setup& setup);

}  // namespace planka
