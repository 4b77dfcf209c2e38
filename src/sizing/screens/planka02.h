#pragma once
// PLANKA02 from start to end: the shared block it arrived with, start-up, the configuration
// screen's key loop, and the hand-over back to PLANKA01 when the user ends the sizing session.

#include <functional>
#include <optional>
#include <string>

#include "common/platform/console.h"
#include "common/platform/settings.h"
#include "sizing/screens/sizing_program.h"

namespace planka {

struct Planka02Setup {
  InstallationSettings settings;
  std::string programDirectory;  // where PLANKA01 and PLANKA03 are looked for
  // The hand-over itself; when empty, the real one from programDirectory. Tests put their own
  // here, as the real one replaces the running process.
  HandOverTo handOverTo;
  // The hand-over to PLANKA03 with the shared block; when empty, the real one.
  HandOverWithBlock handOverWithBlock;
  // The shared block this start arrived with; when empty, the one named in the environment.
  std::function<std::optional<SharedBlock>()> receiveBlock;
};

// Runs the program in the current directory and returns its exit status: when the hand-over is
// a real one it returns only on a fatal end. When the program ends on a screen the user must
// read (the fatal screen, "Out of memory") it waits for one key first. The console is released
// before the return.
int runPlanka02(Console& console, const Planka02Setup& setup);

}  // namespace planka
