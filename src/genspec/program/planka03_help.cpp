/*
 * Supplies the PLANKA03 help screen as a view of one string literal, which lasts as long as the
 * program, so a caller may keep the view.
 */
#include "genspec/program/planka03_help.h"

namespace planka {

std::string_view planka03HelpText() {
  // Line breaks and blanks inside the raw literal are shown as typed. A closing bracket followed
  // directly by a double quote would end the text early.
  return R"(PLANKA03 - the six-page contract specification of the generator set option
chosen in PLANKA02, to the printer or a .GSP file.

Usage: PLANKA03 [--help | --version]
PLANKA02 starts it at the end of the specification request (choice 2 of the
options menu) and hands it the job; PLANKA03 writes the document and hands the
job back to PLANKA02. Started on its own it has no job, and its document has no
figures. "planka start [DIR]" starts the system in a job folder.

The one question: where the document goes, P for the printer LPT1:, D for a
disk file (the name is asked for), A to abort; Ctrl-C ends the program.

Files in the current folder: SETUP.INT (read), *.GSP (specifications, written).
Settings, from planka.ini (beside the programs, else share/planka/ of the
installation) or the environment: PLANKA_PRINTER (without a setting |lp, else
|lpr, else PDFs in prints/), PLANKA_SUPPORT_PHONE, PLANKA_SUPPORT_EXTENSION.

See PLANKA03(1), planka(1) and planka(5).
)";
}

}  // namespace planka
