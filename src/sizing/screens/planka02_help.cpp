/*
 * Supplies the complete help screen as one constant text, so showing it needs no file, console
 * state or job data.
 */
#include "sizing/screens/planka02_help.h"

namespace planka {

// The view points into a string literal, which lasts as long as the program, so a caller may keep
// it without copying.
std::string_view planka02HelpText() {
  // Line breaks, spaces and quotes appear exactly as typed here. The text begins right after the
  // opening parenthesis, which avoids a blank first line, and it ends with a line break.
  return R"(PLANKA02 - generator set sizing: the configuration, the motor loads, the sized
options and their report, the specification request and the file utility.

Usage: PLANKA02 [--help | --version]
PLANKA01 starts it ([F1] on the main menu); "planka start [DIR]" starts
PLANKA01 in a job folder filled with the shipped data files.

Keys of the configuration screen:
  [F1]-[F6]  volts/phase, voltage dip, fuel, altitude, temperature, lighting kW
  [F9] project, date and time    [Shift+F2] date and time from the clock
  [F8] motor loads               [F10] size: the options menu and viewer,
  [Shift+F1] file utility             [Alt+P] in the viewer writes the report
  [End] back to the main menu    Ctrl-C ends the program at any time.
  F11 and F12 act as Shift+F1 and Shift+F2.

Files in the current folder: SETUP.INT, MODELDAT.DAT, MODEL.BIN, RUNKW.BIN
  (read), *.GSC (sizing configurations, written and read), *.OPT (reports).
Settings, from planka.ini (beside the programs, else share/planka/ of the
installation) or the environment: PLANKA_PRINTER (without a setting |lp, else
|lpr, else PDFs in prints/), PLANKA_APPLICATIONS_PHONE, PLANKA_SUPPORT_PHONE,
PLANKA_SUPPORT_EXTENSION.

See PLANKA02(1), planka(1) and planka(5).
)";
}

}  // namespace planka
