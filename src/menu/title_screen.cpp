/*
 * Paints the logo, the spaced title and the menu lines at fixed positions, and reads no keys
 * itself.
 */
#include "menu/title_screen.h"

#include "menu/title_logo.h"

namespace planka {

void drawTitleScreen(ProgramContext& context) {
  context.select(Role::Highlighted);
  context.screen().clear();
  const auto& logo = titleLogo();
  // Screen rows count from 1 and the array from 0, so row 17 takes logo[16]. The logo ends at
  // column 47, clear of the title at 54.
  for (int row = 1; row <= kLogoRows; ++row) context.writeAt(row, 1, logo[row - 1]);
  context.writeAt(1, 54, "G  E  N  E  R  A  T  O  R");
  context.writeAt(3, 54, "S  I  Z  I  N  G");
  context.writeAt(5, 54, "S  O  F  T  W  A  R  E");
  context.writeAt(16, 58, "Version 3.0");

  context.select(Role::Normal);
  context.writeAt(21, 1, " [F1]-> SIZE GENERATOR                          [F3]-> MODIFY SETUP FILE");
  context.writeAt(23, 1, " [F2]-> SPECIFICATIONS FOR TRANSFER SWITCHES    [End]-> QUIT");
}

}  // namespace planka
