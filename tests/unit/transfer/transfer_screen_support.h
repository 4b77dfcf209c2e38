#pragma once
// A scripted PLANKA01 context for the transfer switch screens: distinct colours for the three
// roles, and snapshots of the screen taken as given keys are read.

#include <map>

#include "common/platform/scripted_console.h"
#include "common/ui/program_context.h"
#include "transfer/documents/transfer_switch_state.h"
#include "ui/ui_test_support.h"

namespace planka::transfer::testing {

using planka::testing::CellColours;
using planka::testing::coloursAt;
using planka::testing::fullRow;
using planka::testing::runHasColours;

// distinctScheme(): NORMAL 2 on 1, REVERSED 3 on 4, HIGHLIGHTED 14 on 5.
inline constexpr CellColours kNormal{2, 1};
inline constexpr CellColours kReversed{3, 4};
inline constexpr CellColours kHighlighted{14, 5};

class TransferScreenTest : public ::testing::Test {
 protected:
  TransferScreenTest() : context(console, planka01Identity(), InstallationSettings{}) {
    context.colours = planka::testing::distinctScheme();
    console.onKey([this](std::size_t index) {
      if (snapshotKeys_.count(index)) snapshots_[index] = console.screen();
    });
  }

  // The screen as it stood when the key with this index (counted from 0) was read.
  void snapshotAt(std::size_t keyIndex) { snapshotKeys_[keyIndex] = true; }
  const Screen& snapshot(std::size_t keyIndex) { return snapshots_.at(keyIndex); }
  // The index the next scripted key will have.
  std::size_t nextKeyIndex() const { return console.keysLeft(); }

  void press(std::uint8_t scanCode, int times = 1) {
    for (int i = 0; i < times; ++i) console.pressExtended(scanCode);
  }
  void type(std::string_view text) { console.type(text); }

  const Screen& screen() { return console.screen(); }
  std::string row(int r) { return screen().rowText(r); }

  ScriptedConsole console;
  ProgramContext context;
  TransferSwitchState state;

 private:
  std::map<std::size_t, bool> snapshotKeys_;
  std::map<std::size_t, Screen> snapshots_;
};

}  // namespace planka::transfer::testing
