/*
 * Copies the block's specification values for the page functions, and separately cuts two figures
 * in the block itself. The copy cuts nothing, so truncateSpecificationFigures has to run before
 * it.
 */
#include "genspec/pages/genset_specification_input.h"

#include <cmath>

namespace planka {

GensetSpecificationInput specificationInputOf(const SharedBlock& block) {
  GensetSpecificationInput input;
  // Compiles only while both arrays have the same size, now 11.
  input.specText = block.specText;
  input.specPowerFactor = block.specPowerFactor;
  input.specAmperes = block.specAmperes;
  input.specKva = block.specKva;
  input.fuel = block.fuel;
  input.dayTankChoice = block.dayTankChoice;
  input.governorChoice = block.governorChoice;
  input.coolingChoice = block.coolingChoice;
  return input;
}

void truncateSpecificationFigures(SharedBlock& block) {
  // 312.8 becomes 312; nothing is rounded up.
  block.specKva = std::trunc(block.specKva);
  block.specAmperes = std::trunc(block.specAmperes);
}

}  // namespace planka
