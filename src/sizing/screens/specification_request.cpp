/*
 * Leads the user from the options menu to a specification for one sized option. The dialogue first
 * settles on a valid option number, then derives the document values from that option, and then
 * asks only those accessory questions that apply to it. Values and answers both gather in
 * program.specification, which is packed into the shared block for PLANKA03 at the very end. The
 * steps must keep this order, since the block is a copy of the state at the moment it is built.
 */
#include "sizing/screens/specification_request.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "common/format/number_format.h"
#include "common/platform/line_input.h"
#include "common/ui/location_numbers.h"
#include "sizing/screens/shared_block_transfer.h"
#include "sizing/documents/specification_values.h"

namespace planka {

namespace {

void printLine(ProgramContext& context, std::string_view text) {
  context.screen().write(text);
  context.screen().newLine();
}

// Asks until the answer, read as a number, is accepted; every refusal beeps and asks again on
// the next line.
float askChoice(ProgramContext& context, std::string_view prompt,
                const std::function<bool(double)>& accepted) {
  // There is no way out of this loop except an accepted answer, so the prompt must name the
  // choices the predicate admits.
  for (;;) {
    const double answer = readAsNumber(readLine(context.console, prompt));
    if (accepted(answer)) return static_cast<float>(answer);
    context.console.beep();
  }
}

enum class FirstAnswer { Yes, No, Other };

// Only a single letter counts: "YES" is Other, which makes the caller start the dialogue again.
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
  // Written as a negated range so that a NaN, which fails every comparison, is refused too. The
  // check comes before the cast because converting a double that does not fit an int is undefined.
  // With 3 options, 3.4 gives 3, while 3.5 rounds to 4 and gives 0.
  if (!(rounded >= 1 && rounded <= sizing::optionsFound(program.options))) return 0;
  return static_cast<int>(rounded);
}

// Leaves the highlighted colours selected, as askGovernor does; the caller returns to normal after
// both.
void askCoolingSystem(SizingProgram& program) {
  ProgramContext& context = program.context;
  context.select(Role::Highlighted);
  printLine(context, "PLEASE SELECT ONE OF THE FOLLOWING COOLING SYSTEMS");
  context.select(Role::Normal);
  printLine(context, " 1. UNIT MOUNTED RADIATOR");
  printLine(context, " 2. REMOTE RADIATOR");
  printLine(context, " 3. HEAT EXCHANGER");
  context.select(Role::Highlighted);
  program.specification.coolingChoice = askChoice(context, "ENTER SELECTION: ", isCoolingChoice);
}

void askGovernor(SizingProgram& program) {
  ProgramContext& context = program.context;
  context.select(Role::Highlighted);
  printLine(context, "PLEASE SELECT ONE OF THE FOLLOWING GOVERNORS");
  context.select(Role::Normal);
  printLine(context, " 1. ISOCHRONOUS GOVERNOR - 200kw and above standard, 20-200kw optional.");
  printLine(context, " 2. STANDARD GOVERNOR - 5% Frequency regulation.");
  context.select(Role::Highlighted);
  program.specification.governorChoice = askChoice(context, "ENTER SELECTION: ", isGovernorChoice);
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
  program.specification.dayTankChoice =
      askChoice(context, "ENTER YOUR SELECTION: ", isDayTankChoice);
  context.select(Role::Normal);
}

}  // namespace

void fillSpecificationValues(SizingProgram& program, int optionNumber) {
  SpecificationValues values = specificationValuesOf(
      program.configuration, program.options.options[optionNumber], *program.models);
  // A reference, not a copy: the three choices must be moved over before the assignment below
  // replaces what it refers to. Without them, a question skipped for this option would lose the
  // answer given earlier.
  const SpecificationValues& earlier = program.specification;
  values.dayTankChoice = earlier.dayTankChoice;
  values.governorChoice = earlier.governorChoice;
  values.coolingChoice = earlier.coolingChoice;
  program.specification = std::move(values);
}

// Declining at the first question returns before anything in the program state has changed.
void runSpecificationRequest(SizingProgram& program) {
  ProgramContext& context = program.context;
  int optionNumber = 0;
  while (optionNumber == 0) {
    // Drops keys pressed before the question is on the screen, so they cannot answer it. This also
    // applies after each refusal.
    context.console.discardTypeAhead();
    context.screen().clear();
    context.select(Role::Normal);
    printLine(context, "THIS SELECTION PRINTS A SIX (6) PAGE SPECIFICATIONS SHEET ON THE PRINTER.");
    const FirstAnswer first = askToContinue(context);
    if (first == FirstAnswer::No) return;
    if (first == FirstAnswer::Other) continue;
    context.select(Role::Normal);
    optionNumber = askOptionNumber(program);
    // A refused number leaves optionNumber at 0, so the user starts over from the first question,
    // not just from the option prompt.
    if (optionNumber == 0) context.console.beep();
  }

  fillSpecificationValues(program, optionNumber);
  // The questions depend on the configuration, the option and the model data, so two options of
  // one sizing may lead to different questions.
  const SpecificationQuestions questions = specificationQuestionsOf(
      program.configuration, program.options.options[optionNumber], *program.models);
  if (questions.cooling) askCoolingSystem(program);
  if (questions.governor) askGovernor(program);
  context.select(Role::Normal);
  if (questions.dayTank) askDayTank(program);

  // [Esc] at a message of the hand-over gives it up: back to the options menu, the job and the
  // options as they were.
  ErrorHandler& errors = context.errors;
  try {
    // The escape target lives only inside the try block, so it no longer applies once the
    // hand-over has ended or been given up.
    ErrorHandler::EscapeTo giveUp(errors, location::SizingHandOverGenspecGivenUp);
    errors.record(location::SizingHandOverGenspec);
    // The block is built inside the attempt, after all answers are in, so each try sends the
    // current state.
    errors.attempt(location::SizingHandOverGenspec,
                   [&] { program.handOverWithBlock("PLANKA03", sharedBlockOf(program)); });
  } catch (const ResumeAt& resume) {
    // Only this hand-over's own escape ends here; a resume aimed at another place must travel on
    // to its handler.
    if (resume.place != location::SizingHandOverGenspecGivenUp) throw;
  }
}

}  // namespace planka
