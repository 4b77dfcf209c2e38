// The options menu: drawn afresh before every selection, a selection typed as one digit in a
// one-cell field and taken with Enter.

#include "sizing/screens/options_menu.h"

#include <string>

#include "sizing/screens/option_viewer.h"
#include "sizing/screens/specification_request.h"

namespace planka {

namespace {

constexpr int kSelectionRow = 17;
constexpr int kSelectionColumn = 41;

void drawOptionsMenu(ProgramContext& context) {
  context.select(Role::Normal);
  context.screen().clear();
  context.select(Role::Highlighted);
  context.writeAt(1, 16, " G E N E R A T O R   S I Z I N G   S O F T W A R E");
  context.writeAt(3, 28, "SIZED GENSET OPTIONS MENU");
  context.select(Role::Normal);
  context.writeAt(8, 22, "1. VIEW GENSET OPTIONS");
  context.writeAt(11, 22, "2. PRINT SPECIFICATIONS");
  context.writeAt(14, 22, "3. RETURN TO CONFIGURATION SCREEN");
  context.writeAt(kSelectionRow, 22, "ENTER SELECTION:");
  context.blankRow(20);
}

// The digit shown in the selection cell when Enter is pressed; 0 when the cell is blank.
int readSelection(ProgramContext& context) {
  Screen& screen = context.screen();
  for (;;) {
    screen.locate(kSelectionRow, kSelectionColumn, true);
    const Key key = context.console.waitKey();
    if (key.isCharacter(ch::Enter)) {
      const std::uint8_t shown = screen.charAt(kSelectionRow, kSelectionColumn);
      return shown >= '1' && shown <= '3' ? shown - '0' : 0;
    }
    if (!key.extended && key.code >= '1' && key.code <= '3') {
      context.select(Role::Reversed);
      screen.write(std::string(1, static_cast<char>(key.code)));
      context.select(Role::Normal);
    } else {
      context.console.beep();
    }
  }
}

}  // namespace

void runOptionsMenu(SizingProgram& program) {
  for (;;) {
    drawOptionsMenu(program.context);
    switch (readSelection(program.context)) {
      case 1:
        viewOptions(program);
        break;
      case 2:
        // Ends with the hand-over to PLANKA03; back here only when the user declines.
        runSpecificationRequest(program);
        break;
      case 3:
        return;
      default:
        break;  // Enter with no digit shown: nothing, the menu is drawn again
    }
  }
}

}  // namespace planka
