#pragma once
// A PLANKA01 context on a scripted console, working in a fresh directory where no PLANKA02 is.

#include <string>

#include "common/platform/scripted_console.h"
#include "common/ui/program_context.h"
#include "ui/ui_test_support.h"

namespace planka::testing {

struct MenuFixture {
  MenuFixture() { context.colours = distinctScheme(); }

  std::string row(int r) const { return console.screen().rowText(r); }
  std::string programDirectory() const { return directory.path().string(); }

  WorkingDirectory directory;
  ScriptedConsole console;
  ProgramContext context{console, planka01Identity(), InstallationSettings{}};
};

// True when two screens show the same cells.
inline bool sameCells(const Screen& a, const Screen& b) {
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenColumns; ++c) {
      if (!(a.cell(r, c) == b.cell(r, c))) return false;
    }
  }
  return true;
}

}  // namespace planka::testing
