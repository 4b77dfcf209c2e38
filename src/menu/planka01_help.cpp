/*
 * Supplies the PLANKA01 help screen as a view of one string literal, which lasts as long as the
 * program, so nothing is copied or freed.
 */
#include "menu/planka01_help.h"

namespace planka {

std::string_view planka01HelpText() {
  // The text starts right after the opening bracket, so no empty line comes first. A change to the
  // keys in runMainMenu has to be repeated here by hand, as nothing ties the two together.
  return R"(PLANKA01 - standby power engineering tool: the title screen and main menu, the
display setup and the transfer switch specifications.

Usage: PLANKA01 [--help | --version]
Best started by "planka start [DIR]", which fills the job folder DIR (by default
the current one) with the shipped data files it lacks and starts PLANKA01 there.
The programs work in the current folder, on a terminal of 80 x 25 or more.

Keys of the main menu:
  [F1]   size a generator set (hands over to PLANKA02)
  [F2]   transfer switch specifications, to the printer or a .TSP file
  [F3]   display colours, kept in SETUP.INT
  [End]  quit                      Ctrl-C ends the program at any time.

Files in the current folder: SETUP.INT (display colours, read and written),
  *.TSP (transfer switch specifications, written).
Settings, from planka.ini (beside the programs, else share/planka/ of the
installation) or the environment: PLANKA_PRINTER (the printer LPT1:; without a
setting |lp, else |lpr, else PDFs in prints/), PLANKA_SUPPORT_PHONE,
PLANKA_SUPPORT_EXTENSION.

See PLANKA01(1), planka(1) and planka(5).
)";
}

}  // namespace planka
