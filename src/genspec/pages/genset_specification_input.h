#pragma once
// The values the generator set specification is written from, and how PLANKA03 takes them from
// the shared block it arrives with. No screen: the command line writes the same document from
// the same values.

#include <array>
#include <string>

#include "common/ui/shared_block.h"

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

// What the document is written from: the block's specification values, kVA and amperes as
// they stand (already cut to whole numbers at start-up).
GensetSpecificationInput specificationInputOf(const SharedBlock& block);

// Drops the fractions of specKva and specAmperes, as the document and the sizing program after
// it see them (toward zero; a value that is no number stays as it is).
void truncateSpecificationFigures(SharedBlock& block);

}  // namespace planka
