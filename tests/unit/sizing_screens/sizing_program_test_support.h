#pragma once
// A PLANKA02 program on a scripted console, in a fresh working directory, with colours whose
// three roles differ so that a test sees which role drew a cell.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/platform/scripted_console.h"
#include "common/ui/program_context.h"
#include "sizing/screens/configuration_screen.h"
#include "sizing/screens/sizing_program.h"
#include "ui/ui_test_support.h"

namespace planka::testing {

inline constexpr CellColours kNormal{2, 1};
inline constexpr CellColours kReversed{3, 4};
inline constexpr CellColours kHighlighted{14, 5};

// Where the build put the shipped model data and display setup.
inline std::filesystem::path shippedDataDirectory() {
  return std::filesystem::path(PLANKA_BINARY_DIR) / "data";
}

inline void copyShippedFile(const std::string& name, const std::filesystem::path& to) {
  std::filesystem::copy_file(shippedDataDirectory() / name, to / name,
                             std::filesystem::copy_options::overwrite_existing);
}

// A row built from texts at their columns, blank elsewhere: the screen as the layout reads.
inline std::string rowOf(std::initializer_list<std::pair<int, std::string>> texts) {
  std::string row(kScreenColumns, ' ');
  for (const auto& [column, text] : texts) row.replace(column - 1, text.size(), text);
  return row.substr(0, kScreenColumns);
}

struct SizingFixture {
  SizingFixture() {
    context.colours = distinctScheme();
    program.configuration.jobDate = "12-22-2026";
    program.configuration.jobTime = "10:30:00";
  }

  std::string row(int r) const { return console.screen().rowText(r); }
  const sizing::SizingConfiguration& job() const { return program.configuration; }

  // Draws the screen and handles keys until [End] ends the session.
  void showAndRunUntilEnd() {
    drawConfigurationScreen(context, program.configuration);
    program.running = true;
    while (program.running) handleConfigurationKey(program);
  }

  WorkingDirectory directory;
  ScriptedConsole console;
  ProgramContext context{console, planka02Identity(), InstallationSettings{}};
  std::vector<std::string> handOvers;
  SizingProgram program{context, [this](const std::string& name) { handOvers.push_back(name); }};
};

}  // namespace planka::testing
