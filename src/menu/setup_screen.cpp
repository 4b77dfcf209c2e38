#include "menu/setup_screen.h"

#include "common/ui/location_numbers.h"
#include "common/ui/setup_file.h"
#include "menu/colour_choices.h"

namespace planka {

namespace {

void drawChoices(ProgramContext& context) {
  context.screen().clear();
  context.screen().setCursorVisible(false);
  context.select(Role::Highlighted);
  context.writeAt(1, 29, "SETUP FILE MODIFICATION");
  context.select(Role::Normal);
  context.writeAt(3, 22, "[F1] MONOCHROME DISPLAY CARD");
  context.writeAt(5, 22, "[F2] COLOR/GRAPHICS CARD B&W MONITOR");
  context.writeAt(7, 22, "[F3] COLOR/GRAPHICS CARD COLOR MONITOR");
}

void writeIn(ProgramContext& context, ColourPair colours, int row, int column,
             std::string_view text) {
  context.screen().setColours(colours.foreground, colours.background);
  context.writeAt(row, column, text);
}

void drawColourSamples(ProgramContext& context) {
  constexpr ColourPair green{2, 0};
  writeIn(context, green, 14, 1, "[F1]");
  writeIn(context, green, 14, 20, "[F2]");
  writeIn(context, green, 14, 40, "[F3]");
  writeIn(context, green, 14, 60, "[F4]");
  // The fourth set has a cyan background of its own; its block shows it.
  for (int row = 14; row <= 18; ++row) writeIn(context, {0, 3}, row, 67, std::string(11, ' '));
  for (const ColourChoice& choice : kColourChoices) {
    writeIn(context, choice.normal, 14, choice.column, "NORMAL");
    writeIn(context, choice.highlighted, 16, choice.column, "HIGHLIGHTED");
    writeIn(context, choice.reversed, 18, choice.column, "REVERSED");
  }
}

// Keys other than F1 to F4 are ignored.
const ColourChoice& takeColourChoice(ProgramContext& context) {
  drawColourSamples(context);
  context.select(Role::Normal);
  for (;;) {
    const Key key = context.console.waitKey();
    if (key.extended && key.code >= scan::F1 && key.code <= scan::F4) {
      return kColourChoices[key.code - scan::F1];
    }
  }
}

// There is no way out without a choice; keys other than F1, F2 and F3 are ignored.
const ColourChoice& takeChoice(ProgramContext& context) {
  for (;;) {
    const Key key = context.console.waitKey();
    if (!key.extended) continue;
    if (key.code == scan::F1 || key.code == scan::F2) return kMonochromeChoice;
    if (key.code == scan::F3) return takeColourChoice(context);
  }
}

}  // namespace

void runSetupScreen(ProgramContext& context) {
  const ColourScheme inForce = context.colours;
  for (;;) {
    drawChoices(context);
    context.colours = withColours(inForce, takeChoice(context));
    try {
      // [Esc] at a message of the write gives it up: the file is as it was, and so is the
      // scheme, and the user chooses again.
      ErrorHandler::EscapeTo giveUp(context.errors, location::MenuSetupChoice);
      writeSetupFile(context.errors, context.colours, location::MenuWriteSetup);
      return;
    } catch (const ResumeAt& resume) {
      if (resume.place != location::MenuSetupChoice) throw;
      context.colours = inForce;
      context.select(Role::Normal);
    }
  }
}

}  // namespace planka
