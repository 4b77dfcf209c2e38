/*
 * Gathers what the generator set specification needs from one sizing option. The texts come from
 * the option's model row and from the job's volts and phase text, and kVA and amperes are then
 * worked out from those texts. A separate step copies the result into the shared block, and small
 * checks decide which questions a set calls for and which answers are accepted.
 */
#include "sizing/documents/specification_values.h"

#include <cmath>
#include <string_view>

#include "common/format/number_format.h"
#include "common/ui/entry_ranges.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/model_lookup.h"

namespace planka {

namespace {

// Characters `first` (1-based) to `first + count - 1` of a text, as far as it reaches.
std::string charactersOf(std::string_view text, std::size_t first, std::size_t count) {
  // A first of 0 would wrap round in the subtraction, and substr throws when its start lies past
  // the end.
  if (first < 1 || first > text.size()) return {};
  return std::string(text.substr(first - 1, count));
}

bool isWholeIn(double answer, EntryRange choices) {
  return answer == std::floor(answer) && answer >= choices.minimum && answer <= choices.maximum;
}

}  // namespace

SpecificationValues specificationValuesOf(const sizing::SizingConfiguration& job,
                                          const sizing::SizingOption& option,
                                          const sizing::ModelData& models) {
  const int model = static_cast<int>(option.modelRow);
  const std::string_view voltsPhase = sizing::voltsPhaseText(job.voltsPhase);
  const sizing::ModelRow numbers = models.table.row(model);
  const sizing::ModelTextRow& texts = models.text.row(model);

  SpecificationValues spec;
  // The cuts rely on the fixed layout of the table's texts: 277/480 VOLTS   3 PHASE gives 277/480
  // here and the digit 3 from character 17.
  spec.specText[1] = charactersOf(voltsPhase, 1, 7);
  spec.specText[2] = charactersOf(voltsPhase, 17, 1);
  spec.specText[3] = std::string(sizing::wireCount(job.voltsPhase));
  spec.specText[4] = numberText(numbers.kwByFuel(job.fuel));
  spec.specText[5] = texts.setModel;
  spec.specText[6] = texts.frame;
  spec.specText[7] = numberText(numbers.displacementCuIn());
  spec.specText[8] = numberText(numbers.engineHp());
  spec.specText[9] = numberText(numbers.starterVolts());
  spec.specText[10] = numberText(numbers.cylinders());
  spec.specPowerFactor = option.powerFactor;

  // A power factor or a voltage of 0 would divide by zero; neither occurs in good model data,
  // and the figure is then 0 rather than an infinity for the document to print.
  const double kw = readAsNumber(spec.specText[4]);
  spec.specKva = spec.specPowerFactor > 0 ? static_cast<float>(kw / spec.specPowerFactor) : 0;
  const float lineVolts = static_cast<float>(readAsNumber(charactersOf(voltsPhase, 5, 3)));
  // The three-phase factor is 1000 / 1.73. For 125 kVA at 480 volts, the second voltage of
  // 277/480, that gives 125 x 578.0347 / 480, about 150.5 amperes.
  const float perKva = spec.specText[2] == "1" ? 1000.0f : 578.0347f;
  spec.specAmperes = lineVolts > 0 ? spec.specKva * perKva / lineVolts : 0;
  return spec;
}

// The choices are overwritten too, and specificationValuesOf leaves them at 0, so answers to be
// kept must be set in the values first.
void putSpecificationValues(SharedBlock& block, const SpecificationValues& values) {
  block.specText = values.specText;
  block.specPowerFactor = values.specPowerFactor;
  block.specAmperes = values.specAmperes;
  block.specKva = values.specKva;
  block.dayTankChoice = values.dayTankChoice;
  block.governorChoice = values.governorChoice;
  block.coolingChoice = values.coolingChoice;
}

SpecificationQuestions specificationQuestionsOf(const sizing::SizingConfiguration& job,
                                                const sizing::SizingOption& option,
                                                const sizing::ModelData& models) {
  SpecificationQuestions questions;
  const int model = static_cast<int>(option.modelRow);
  questions.cooling = !sizing::isAirCooled(models.text.row(model).setModel);
  // Fuel choice 1 is DIESEL in the fuel table.
  questions.dayTank = job.fuel == 1;
  return questions;
}

bool isCoolingChoice(double answer) { return isWholeIn(answer, kCoolingChoiceRange); }
bool isGovernorChoice(double answer) { return isWholeIn(answer, kGovernorChoiceRange); }
bool isDayTankChoice(double answer) {
  return answer >= kDayTankChoiceRange.minimum && answer <= kDayTankChoiceRange.maximum;
}

}  // namespace planka
