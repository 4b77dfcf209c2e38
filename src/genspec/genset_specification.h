#pragma once
// The generator set specification of one chosen option: the values it is written from, and the
// dialogue that sends it to the printer or to a ".GSP" file.

#include <array>
#include <string>

#include "common/ui/program_context.h"

namespace planka {

// What the specification request of the sizing program handed over for the chosen option.
struct GensetSpecificationInput {
  // 1 voltage ("277/480"), 2 phase digit, 3 wires, 4 rated kW (number text), 5 set model,
  // 6 frame, 7 displacement, 8 engine hp, 9 starter volts, 10 cylinders (number texts); 0 unused.
  std::array<std::string, 11> specText{};
  float specPowerFactor = 0;
  float specAmperes = 0;  // already cut to its whole part
  float specKva = 0;      // already cut to its whole part
  int fuel = 0;           // 1 diesel, 2 gasoline, 3 LP gas, 4 natural gas
  float dayTankChoice = 0;
  float governorChoice = 0;
  float coolingChoice = 0;
};

// Asks for the destination and writes the six pages there. Returns when the document is
// written or at once when the user answers A; either way the caller then hands back to the
// sizing program.
void produceGensetSpecification(ProgramContext& context, const GensetSpecificationInput& input);

}  // namespace planka
