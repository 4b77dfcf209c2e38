#pragma once
// The PDF helper: the program that makes the PDFs of "planka pdf" and "planka report --pdf",
// installed in libexec (libexec/planka/planka-pdf) and kept in the same place relative to
// planka in the build tree (build/libexec/planka beside build/bin). planka replaces itself by
// the helper with its own arguments, so the user has one command, the helper sees exactly what
// planka saw, and standard input, output, error and the exit status are the helper's own. The
// helper is found from planka's own location only, never from PATH or the current folder, so
// that a planka always runs its own installation's helper.

#include <string>

namespace planka::cli {

// The file name of the helper.
inline constexpr const char* PdfHelperName = "planka-pdf";

// Keeps the command line for the hand-over; the command line's entry point calls it first.
void rememberCommandLine(int argc, char** argv);

// Called first by the helper's entry point: the running program is the PDF helper.
void runningAsPdfHelper();

// The directory of planka, from which the verbs find the shipped data, the installation settings
// and the programs: the running program's own, or in the PDF helper that of the planka it
// belongs to, so that the helper reads what planka would have read.
std::string plankaDirectory();

// The helper of the planka in `programDirectory`.
std::string pdfHelperPath(const std::string& programDirectory);

// Replaces this process by the helper of the running planka, with the remembered command line.
// When the helper cannot be started: CommandError, status 1, one line naming it and the reason.
[[noreturn]] void handOverToPdfHelper();

}  // namespace planka::cli
