#pragma once
// The configuration screen, the home screen of PLANKA02: the site and electrical conditions of
// the job, each changed with its function key, and the keys that start the other functions.

#include "common/ui/program_context.h"
#include "sizing/engine/sizing_configuration.h"
#include "sizing/screens/configuration_labels.h"
#include "sizing/screens/sizing_program.h"

namespace planka {

// The values the screen shows, each at its own place with its own mask.
enum class ConfigurationItem {
  VoltsPhase,
  VoltageDip,
  Fuel,
  Altitude,
  Temperature,
  Lighting,
  Project,
  JobDate,
  JobTime,
};

// The whole screen: cleared, the frame, the values, then the seven label blocks in NORMAL.
void drawConfigurationScreen(ProgramContext& context, const sizing::SizingConfiguration& job);

// One label block, in the colours selected now (the field handlers highlight their block while
// the field is entered, and draw it in NORMAL again afterwards).
void drawLabelBlock(ProgramContext& context, LabelBlock block);

// One value through its mask, in REVERSED colours.
void drawConfigurationValue(ProgramContext& context, const sizing::SizingConfiguration& job,
                            ConfigurationItem item);

// Waits for one key, with the cursor parked hidden at row 25, column 1, and acts on it. [End]
// clears the running flag.
void handleConfigurationKey(SizingProgram& program);

}  // namespace planka
