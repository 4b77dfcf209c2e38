// The option viewer. The labels are drawn once; each option's values are written over the last
// one's in fields of fixed width, so nothing between two options needs blanking but the
// start-mode and 85 % rows, which [Home] clears.

#include "sizing/screens/option_viewer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/format/number_format.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/model_lookup.h"
#include "sizing/screens/option_report.h"
#include "sizing/documents/option_texts.h"

namespace planka {

namespace {

constexpr int kValueColumn = 52;
constexpr int kOptionRow = 3;
constexpr int kOptionColumn = 15;
const std::string kAsterisks(74, '*');

void drawViewerScreen(ProgramContext& context) {
  context.select(Role::Normal);
  context.screen().clear();
  context.select(Role::Highlighted);
  context.writeAt(1, 16, " G E N E R A T O R   S I Z I N G   S O F T W A R E");
  context.writeAt(3, 1, "O P T I O N:");
  context.select(Role::Normal);
  context.writeAt(4, 1, kAsterisks);
  context.writeAt(5, 1, "TARVEK GENERATOR SET .............................");
  context.writeAt(6, 1, "GENERATOR MODEL ..................................");
  context.writeAt(7, 1, "VOLTAGE AND PHASE SELECTED .......................");
  context.writeAt(8, 1, "FUEL SELECTED ....................................");
  context.writeAt(9, 1, "ALTITUDE (in feet) ...............................");
  context.writeAt(10, 1, "TEMPERATURE (F\xF8) .................................");
  context.writeAt(11, 1, "GENERATOR'S KW STANDBY RATING ....................");
  context.writeAt(12, 1, "GENERATOR'S DERATED RUNNING KW'S .................");
  context.writeAt(13, 1, "PERCENT OF AVAILABLE KW'S USED ...................");
  context.writeAt(14, 1, "GENERATOR'S KVA STANDBY RATING ...................");
  context.writeAt(15, 1, "MAXIMUM STARTING KVA AT                 ..........");
  context.writeAt(16, 1, "GENERATOR'S P.F. STANDBY RATING ..................");
  context.writeAt(17, 1, kAsterisks);
}

void showChosenNumber(ProgramContext& context, int option) {
  context.select(Role::Reversed);
  context.writeAt(kOptionRow, kOptionColumn - 1, formatMask("###", static_cast<float>(option)));
  context.select(Role::Normal);
}

// The option number, 1 to the count. An entry ended with a cursor or paging key brings no new
// number: the option already shown stays (its number written back in front of the prompt's
// place), and with none shown yet the number is asked for again.
int askOptionNumber(SizingProgram& program, int shownOption) {
  ProgramContext& context = program.context;
  const int count = sizing::optionsFound(program.options);
  for (;;) {
    context.select(Role::Reversed);
    context.writeAt(kOptionRow, kOptionColumn, "   ");
    context.select(Role::Highlighted);
    context.screen().write(
        formatMask("   ENTER OPTION  ### OPTION(S) ARE AVAILABLE", static_cast<float>(count)));
    context.field.setNumeric(kOptionRow, kOptionColumn, 1, 1, static_cast<float>(count), true,
                             "###");
    context.enter();
    if (context.field.endingKey == 0) {
      return std::clamp<int>(static_cast<int>(std::lround(context.field.value)), 1, count);
    }
    if (shownOption >= 1) {
      showChosenNumber(context, shownOption);
      return shownOption;
    }
  }
}

void writeValue(ProgramContext& context, int row, std::string_view mask, MaskValue value) {
  context.writeAt(row, kValueColumn, formatMask(mask, {std::move(value)}));
}

void showOption(SizingProgram& program, int k) {
  ProgramContext& context = program.context;
  const sizing::SizingConfiguration& job = program.configuration;
  const sizing::SizingOption& option = program.options.options[k];
  const int modelRow = static_cast<int>(option.modelRow);
  const sizing::ModelTextRow& model = program.models->text.row(modelRow);
  const std::string dipText(sizing::voltageDipText(job.voltageDip));

  context.select(Role::Normal);
  context.writeAt(kOptionRow, 17, std::string(60, ' '));
  writeValue(context, 5, "\\      \\", model.setModel);
  context.screen().setCursorVisible(false);
  context.writeAt(
      5, 60, formatMask("\\           \\", {std::string(sizing::coolingText(model.setModel))}));
  writeValue(context, 6, "\\  \\", model.frame);
  context.writeAt(7, kValueColumn, sizing::voltsPhaseText(job.voltsPhase));
  writeValue(context, 8, "\\         \\", std::string(sizing::fuelText(job.fuel)));
  writeValue(context, 9, "##,###", job.altitudeFt);
  writeValue(context, 10, "######", job.temperatureF);
  writeValue(context, 11, "######.#", option.ratedKw);
  writeValue(context, 12, "######.#", option.deratedKw);
  writeValue(context, 13, "###### %", option.percentUsed);
  writeValue(context, 14, "######.#", option.ratedKva);
  context.writeAt(15, 25, dipText);
  writeValue(context, 15, "######.#", option.maxStartingKva);
  writeValue(context, 16, "######.#", option.powerFactor);

  context.writeAt(18, 1, sizing::requirementsText(job.voltageDip));
  if (const std::string_view startMode = sizing::startModeText(option); !startMode.empty()) {
    context.writeAt(19, 1, startMode);
  }
  if (const std::string actualDip = sizing::actualDipText(option); !actualDip.empty()) {
    context.writeAt(20, 1, actualDip);
  }
  if (sizing::carriesOver85Note(option)) {
    context.writeAt(22, 1, sizing::kOver85Note[0]);
    context.writeAt(23, 11, sizing::kOver85Note[1]);
  }
  context.select(Role::Highlighted);
  context.writeAt(
      24, 1, "[ALT]+[P]-> PRINT OPTION    [Home]-> VIEW ANOTHER OPTION    [End]-> END VIEWING");
  context.select(Role::Normal);
}

void blankForAnotherOption(ProgramContext& context) {
  context.select(Role::Normal);
  for (int row = 19; row <= 23; ++row) context.writeAt(row, 1, std::string(78, ' '));
  context.blankRow(24);
}

enum class ViewerAction { ShowAgain, AnotherOption, EndViewing };

// Waits for one of the viewer's three keys; every other key is ignored without a sound.
ViewerAction waitForViewerKey(ProgramContext& context) {
  for (;;) {
    context.screen().locate(kScreenRows, 1, false);
    const Key key = context.console.waitKey();
    if (!key.extended) continue;
    switch (key.code) {
      case scan::AltP:
        return ViewerAction::ShowAgain;
      case scan::Home:
        return ViewerAction::AnotherOption;
      case scan::End:
        return ViewerAction::EndViewing;
      default:
        break;
    }
  }
}

}  // namespace

void viewOptions(SizingProgram& program) {
  ProgramContext& context = program.context;
  if (sizing::optionsFound(program.options) < 1) return;  // nothing to view; the menu comes only after options
  drawViewerScreen(context);
  int viewedOption = 0;
  bool askForOption = true;
  for (;;) {
    if (askForOption) viewedOption = askOptionNumber(program, viewedOption);
    showOption(program, viewedOption);
    switch (waitForViewerKey(context)) {
      case ViewerAction::ShowAgain:
        printOptionReport(program, viewedOption);
        // The destination question used the rows below the option; they are cleared so that
        // none of its text stays beside the option shown again.
        blankForAnotherOption(context);
        askForOption = false;
        break;
      case ViewerAction::AnotherOption:
        blankForAnotherOption(context);
        askForOption = true;
        break;
      case ViewerAction::EndViewing:
        return;
    }
  }
}

}  // namespace planka
