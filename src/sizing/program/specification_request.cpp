#include "sizing/program/specification_request.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "common/format/number_format.h"
#include "common/platform/line_input.h"
#include "common/ui/entry_ranges.h"
#include "common/ui/location_numbers.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/model_lookup.h"
#include "sizing/program/shared_block_transfer.h"

namespace planka {

namespace {

// Characters `first` (1-based) to `first + count - 1` of a text, as far as it reaches.
std::string charactersOf(std::string_view text, std::size_t first, std::size_t count) {
  if (first < 1 || first > text.size()) return {};
  return std::string(text.substr(first - 1, count));
}

void printLine(ProgramContext& context, std::string_view text) {
  context.screen().write(text);
  context.screen().newLine();
}

// Asks until the answer, read as a number, is accepted; every refusal beeps and asks again on
// the next line.
float askChoice(ProgramContext& context, std::string_view prompt,
                const std::function<bool(double)>& accepted) {
  for (;;) {
    const double answer = readAsNumber(readLine(context.console, prompt));
    if (accepted(answer)) return static_cast<float>(answer);
    context.console.beep();
  }
}

bool isOneOf(double answer, EntryRange choices) {
  return answer == std::floor(answer) && answer >= choices.minimum && answer <= choices.maximum;
}

enum class FirstAnswer { Yes, No, Other };

FirstAnswer askToContinue(ProgramContext& context) {
  const std::string answer = readLine(context.console, "DO YOU WISH TO CONTINUE (Y OR N)? ");
  if (answer == "Y" || answer == "y") return FirstAnswer::Yes;
  if (answer == "N" || answer == "n") return FirstAnswer::No;
  return FirstAnswer::Other;
}

// The option number typed, rounded to the nearest whole number; 0 when it is not one of the
// options of the last sizing (also for text that is no number, or a number too large to hold).
int askOptionNumber(SizingProgram& program) {
  const double answer = readAsNumber(
      readLine(program.context.console, "WHICH OPTION DO YOU WANT SPECIFICATIONS FOR? "));
  const double rounded = std::round(answer);
  if (!(rounded >= 1 && rounded <= program.options.optionCount)) return 0;
  return static_cast<int>(rounded);
}

void askCoolingSystem(SizingProgram& program) {
  ProgramContext& context = program.context;
  context.select(Role::Highlighted);
  printLine(context, "PLEASE SELECT ONE OF THE FOLLOWING COOLING SYSTEMS");
  context.select(Role::Normal);
  printLine(context, " 1. UNIT MOUNTED RADIATOR");
  printLine(context, " 2. REMOTE RADIATOR");
  printLine(context, " 3. HEAT EXCHANGER");
  context.select(Role::Highlighted);
  program.specification.coolingChoice = askChoice(
      context, "ENTER SELECTION: ", [](double a) { return isOneOf(a, kCoolingChoiceRange); });
}

void askGovernor(SizingProgram& program) {
  ProgramContext& context = program.context;
  context.select(Role::Highlighted);
  printLine(context, "PLEASE SELECT ONE OF THE FOLLOWING GOVERNORS");
  context.select(Role::Normal);
  printLine(context, " 1. ISOCHRONOUS GOVERNOR - 200kw and above standard, 20-200kw optional.");
  printLine(context, " 2. STANDARD GOVERNOR - 5% Frequency regulation.");
  context.select(Role::Highlighted);
  program.specification.governorChoice = askChoice(
      context, "ENTER SELECTION: ", [](double a) { return isOneOf(a, kGovernorChoiceRange); });
}

void askDayTank(SizingProgram& program) {
  ProgramContext& context = program.context;
  context.select(Role::Highlighted);
  printLine(context, "PLEASE SELECT DAY TANK CAPACITY");
  context.select(Role::Normal);
  printLine(context,
            " 1.  8 GAL   4. 25 GAL   7. 100 GAL   10. 275 GAL   13. 450 GAL   16. 600 GAL");
  printLine(context, " 2. 10 GAL   5. 50 GAL   8. 150 GAL   11. 350 GAL   14. 500 GAL");
  printLine(context, " 3. 20 GAL   6. 75 GAL   9. 200 GAL   12. 400 GAL   15. 550 GAL");
  context.select(Role::Highlighted);
  // Any value from 1 to 16, a fraction included: the document rounds it.
  program.specification.dayTankChoice = askChoice(context, "ENTER YOUR SELECTION: ", [](double a) {
    return a >= kDayTankChoiceRange.minimum && a <= kDayTankChoiceRange.maximum;
  });
  context.select(Role::Normal);
}

}  // namespace

void fillSpecificationValues(SizingProgram& program, int optionNumber) {
  const sizing::SizingOption& option = program.options.options[optionNumber];
  const int model = static_cast<int>(option.modelRow);
  const sizing::SizingConfiguration& job = program.configuration;
  const std::string_view voltsPhase = sizing::voltsPhaseText(job.voltsPhase);
  const sizing::ModelRow numbers = program.models->table.row(model);
  const sizing::ModelTextRow& texts = program.models->text.row(model);

  SpecificationValues& spec = program.specification;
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
  const float perKva = spec.specText[2] == "1" ? 1000.0f : 578.0347f;
  spec.specAmperes = lineVolts > 0 ? spec.specKva * perKva / lineVolts : 0;
}

void runSpecificationRequest(SizingProgram& program) {
  ProgramContext& context = program.context;
  int optionNumber = 0;
  while (optionNumber == 0) {
    context.console.discardTypeAhead();
    context.screen().clear();
    context.select(Role::Normal);
    printLine(context, "THIS SELECTION PRINTS A SIX (6) PAGE SPECIFICATIONS SHEET ON THE PRINTER.");
    const FirstAnswer first = askToContinue(context);
    if (first == FirstAnswer::No) return;
    if (first == FirstAnswer::Other) continue;
    context.select(Role::Normal);
    optionNumber = askOptionNumber(program);
    if (optionNumber == 0) context.console.beep();
  }

  fillSpecificationValues(program, optionNumber);
  const int model = static_cast<int>(program.options.options[optionNumber].modelRow);
  if (!sizing::isAirCooled(program.models->text.row(model).setModel)) askCoolingSystem(program);
  askGovernor(program);
  context.select(Role::Normal);
  if (program.configuration.fuel == 1) askDayTank(program);

  // [Esc] at a message of the hand-over gives it up: back to the options menu, the job and the
  // options as they were.
  ErrorHandler& errors = context.errors;
  try {
    ErrorHandler::EscapeTo giveUp(errors, location::SizingHandOverGenspecGivenUp);
    errors.record(location::SizingHandOverGenspec);
    errors.attempt(location::SizingHandOverGenspec,
                   [&] { program.handOverWithBlock("PLANKA03", sharedBlockOf(program)); });
  } catch (const ResumeAt& resume) {
    if (resume.place != location::SizingHandOverGenspecGivenUp) throw;
  }
}

}  // namespace planka
