#pragma once
// The values the generator set specification is written from, taken from one option of a
// sizing: the texts of the set, its power factor, kVA and full-load amperes; and which of the
// three questions of the specification request (cooling system, governor, day tank) the set
// asks. No screen: the request dialogue and the command line both take them from here.

#include <array>
#include <string>

#include "common/ui/shared_block.h"
#include "sizing/engine/model_data.h"
#include "sizing/engine/sizing_configuration.h"
#include "sizing/engine/sizing_option.h"

namespace planka {

// What the specification request hands to the specification program for the chosen option.
struct SpecificationValues {
  // 1 voltage, 2 phase digit, 3 wires, 4 rated kW, 5 set model, 6 frame, 7 displacement,
  // 8 engine hp, 9 starter volts, 10 cylinders; 0 unused.
  std::array<std::string, SharedSpecTexts + 1> specText{};
  float specPowerFactor = 0;
  float specAmperes = 0;
  float specKva = 0;
  // Kept from an earlier request when the question is not asked again.
  float dayTankChoice = 0;
  float governorChoice = 0;
  float coolingChoice = 0;
};

// The texts and figures for `option` of a sizing of `job`; the three choices are 0.
SpecificationValues specificationValuesOf(const sizing::SizingConfiguration& job,
                                          const sizing::SizingOption& option,
                                          const sizing::ModelData& models);

// Puts the values into the shared block, as the hand-over to the specification program carries
// them; the rest of the block is left as it is.
void putSpecificationValues(SharedBlock& block, const SpecificationValues& values);

// The questions the request asks for an option: the cooling system of a liquid-cooled set,
// always the governor, and the day tank of a diesel set.
struct SpecificationQuestions {
  bool cooling = false;
  bool governor = true;
  bool dayTank = false;
};
SpecificationQuestions specificationQuestionsOf(const sizing::SizingConfiguration& job,
                                                const sizing::SizingOption& option,
                                                const sizing::ModelData& models);

// The answers each question accepts (entry_ranges.h): a whole number of the cooling and
// governor ranges, any value of the day tank range (a fraction included: the document rounds
// it).
bool isCoolingChoice(double answer);
bool isGovernorChoice(double answer);
bool isDayTankChoice(double answer);

}  // namespace planka
