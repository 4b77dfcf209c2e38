/*
 * Holds at most one print failure for the running program: a new one replaces it, and a success
 * empties the slot. To cross into the next program, the slot is packed into one environment
 * variable and unpacked there into that program's own slot. The advice text is built from its
 * arguments alone.
 */
#include "common/platform/printer_failure_note.h"

#include <cstdlib>

namespace planka {
namespace {

std::optional<PrinterFailure> lastFailure;

}  // namespace

void notePrinterFailure(const std::string& printer, const std::string& reason) {
  lastFailure = PrinterFailure{printer, reason};
}

void notePrinterSuccess() { lastFailure.reset(); }

std::optional<PrinterFailure> printerFailureToReport() { return lastFailure; }

void forgetPrinterFailure() { lastFailure.reset(); }

void passPrinterFailureOn() {
  if (!lastFailure) {
    ::unsetenv(PrinterFailureVariable);
    return;
  }
  // The printer setting holds no line end (a settings line cannot); the reason follows it.
  ::setenv(PrinterFailureVariable, (lastFailure->printer + "\n" + lastFailure->reason).c_str(), 1);
}

void takePrinterFailureOver() {
  const char* value = std::getenv(PrinterFailureVariable);
  if (value == nullptr) return;
  // Copied before the variable is cleared, since unsetenv may invalidate the pointer getenv gave.
  const std::string text(value);
  ::unsetenv(PrinterFailureVariable);
  // The first line end divides the two, so a reason may hold more of them: "|lp\nno paper" gives
  // "|lp" and "no paper".
  const std::size_t end = text.find('\n');
  if (end == std::string::npos) return;
  lastFailure = PrinterFailure{text.substr(0, end), text.substr(end + 1)};
}

std::string printerFailureAdvice(const std::string& programName, const PrinterFailure& failure,
                                 const std::string& settingsFile) {
  const std::string printer = failure.printer.empty() ? "(none)" : failure.printer;
  return programName + ": printing to " + printer + " failed (" + failure.reason +
         "); set PLANKA_PRINTER in " + settingsFile +
         " or the environment to a print command (|lp -d QUEUE), a device or file, or "
         "|planka pdf --out-dir DIR - for PDF files";
}

}  // namespace planka
