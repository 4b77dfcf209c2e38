#include "cli/output/genset_specification_bytes.h"

#include "cli/arguments/command_error.h"
#include "cli/formats/figure_text.h"
#include "common/ui/shared_block.h"
#include "genspec/pages/genset_document.h"
#include "genspec/pages/genset_specification_input.h"
#include "sizing/documents/specification_values.h"

namespace planka::cli {

namespace {

// The answer to one question: required when asked, refused when not, checked as the request
// checks it. Returns 0 for a question not asked, as a fresh request leaves it.
float answerTo(const std::optional<double>& answer, const char* option, bool asked,
               const std::string& why, bool (*accepted)(double), const char* choices) {
  if (asked && !answer) throw usageError(std::string(option) + " is required: " + why);
  if (!asked && answer) throw usageError(std::string(option) + " does not apply: " + why);
  if (!answer) return 0;
  if (!accepted(*answer)) {
    throw usageError(std::string(option) + " " + shortestText(static_cast<float>(*answer)) +
                     ": not one of " + choices);
  }
  return static_cast<float>(*answer);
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
      answerTo(answers.cooling, "--cooling", questions.cooling,
               which + (questions.cooling ? " is liquid cooled" : " is air cooled"),
               isCoolingChoice, "1 to 3");
  values.governorChoice = answerTo(answers.governor, "--governor", questions.governor,
                                   which + " needs a governor", isGovernorChoice, "1 to 2");
  values.dayTankChoice =
      answerTo(answers.dayTank, "--day-tank", questions.dayTank,
               questions.dayTank ? "the job's fuel is diesel" : "the job's fuel is not diesel",
               isDayTankChoice, "1 to 16");

  // The values travel to the document as the hand-over to PLANKA03 carries them, and are taken
  // from the block as PLANKA03 takes them.
  SharedBlock block;
  putSpecificationValues(block, values);
  block.fuel = job.fuel;
  truncateSpecificationFigures(block);
  return buildGensetSpecification(specificationInputOf(block));
}

}  // namespace planka::cli
