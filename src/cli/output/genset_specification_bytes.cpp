#include "cli/output/genset_specification_bytes.h"

#include "cli/arguments/command_error.h"
#include "cli/arguments/day_tank_argument.h"
#include "cli/arguments/number_arguments.h"
#include "common/ui/entry_ranges.h"
#include "common/ui/shared_block.h"
#include "genspec/pages/genset_document.h"
#include "genspec/pages/genset_specification_input.h"
#include "sizing/documents/specification_values.h"

namespace planka::cli {

namespace {

// The answer to one question, whether asked or not: required when asked, refused when not.
bool answerGiven(const std::optional<std::string>& answer, const char* option, bool asked,
                 const std::string& why) {
  if (asked && !answer) throw usageError(std::string(option) + " is required: " + why);
  if (!asked && answer) throw usageError(std::string(option) + " does not apply: " + why);
  return answer.has_value();
}

// A choice of the request's range as a whole number, checked as the request checks it. Returns
// 0 for a question not asked, as a fresh request leaves it.
float choiceAnswer(const std::optional<std::string>& answer, const char* option, bool asked,
                   const std::string& why, bool (*accepted)(double), const EntryRange& range) {
  if (!answerGiven(answer, option, asked, why)) return 0;
  const std::optional<int> value = wholeNumberOf(*answer);
  if (!value || !accepted(*value)) {
    throw usageError(std::string(option) + " " + *answer + ": not one of " +
                     std::to_string(static_cast<int>(range.minimum)) + " to " +
                     std::to_string(static_cast<int>(range.maximum)));
  }
  return static_cast<float>(*value);
}

float dayTankAnswer(const std::optional<std::string>& answer, bool asked, const std::string& why) {
  if (!answerGiven(answer, "--day-tank", asked, why)) return 0;
  const DayTankReading reading = dayTankChoiceOf(*answer);
  if (!reading.choice || !isDayTankChoice(*reading.choice)) {
    throw usageError("--day-tank " + *answer + ": " + reading.refusal);
  }
  return static_cast<float>(*reading.choice);
}

}  // namespace

std::string gensetSpecificationBytes(const SizedJob& sized, int option,
                                     const sizing::ModelData& models,
                                     const SpecificationAnswers& answers) {
  const sizing::SizingOption& chosen = chosenOption(sized, option);
  const sizing::SizingConfiguration& job = sized.job.configuration;
  const SpecificationQuestions questions = specificationQuestionsOf(job, chosen, models);
  const std::string setModel = models.text.row(static_cast<int>(chosen.modelRow)).setModel;
  const std::string which = "option " + std::to_string(option) + " (" + setModel + ")";

  SpecificationValues values = specificationValuesOf(job, chosen, models);
  values.coolingChoice =
      choiceAnswer(answers.cooling, "--cooling", questions.cooling,
                   which + (questions.cooling ? " is liquid cooled" : " is air cooled"),
                   isCoolingChoice, kCoolingChoiceRange);
  values.governorChoice = choiceAnswer(answers.governor, "--governor", questions.governor,
                                       which + " needs a governor", isGovernorChoice,
                                       kGovernorChoiceRange);
  values.dayTankChoice = dayTankAnswer(
      answers.dayTank, questions.dayTank,
      questions.dayTank ? "the job's fuel is diesel" : "the job's fuel is not diesel");

  // The values travel to the document as the hand-over to PLANKA03 carries them, and are taken
  // from the block as PLANKA03 takes them.
  SharedBlock block;
  putSpecificationValues(block, values);
  block.fuel = job.fuel;
  truncateSpecificationFigures(block);
  return buildGensetSpecification(specificationInputOf(block));
}

}  // namespace planka::cli
