#pragma once
// The print that failed. The screens show only the old PC messages ("Device unavailable",
// "Device I/O error"), which name neither the printer setting nor where it is made; a user
// without the print command it names learns nothing from them. This note keeps the printer and
// the reason, so that once the program has ended and the terminal is given back, one line on
// stderr says which printer failed and how to set PLANKA_PRINTER, as the missing-file note does
// for a missing file. A job that later goes out whole clears the note: then nothing is wrong.

#include <optional>
#include <string>

namespace planka {

struct PrinterFailure {
  std::string printer;  // the setting: "|lp", "/dev/usb/lp0"
  std::string reason;   // "print command lp: No such file or directory"
};

// Notes that printing to `printer` failed for `reason`.
void notePrinterFailure(const std::string& printer, const std::string& reason);
// A job printed whole: the last failure is no longer one to report.
void notePrinterSuccess();
// The failure to report at the end of the run, if any.
std::optional<PrinterFailure> printerFailureToReport();
// Forgets the note (tests).
void forgetPrinterFailure();

// The note crosses a hand-over in the environment variable below, so that the line is said when
// the user ends the system in another program: passed on just before the hand-over (the variable
// cleared when there is nothing to say), taken (and cleared) when a program starts.
inline constexpr const char* PrinterFailureVariable = "PLANKA_PRINTER_FAILURE";
void passPrinterFailureOn();
void takePrinterFailureOver();

// The line for stderr, without its line end, naming the settings file to set PLANKA_PRINTER in.
std::string printerFailureAdvice(const std::string& programName, const PrinterFailure& failure,
                                 const std::string& settingsFile);

}  // namespace planka
