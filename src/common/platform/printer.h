#pragma once
// The printer LPT1:, behind an installation setting: a device or file path, or a print command
// ("|lp -s") run without a shell. Unreachable: Failure{68}; a failed write: Failure{57}.
//
// A setting starting with "|" is a command: the rest, split on blanks, is the program (looked up
// on PATH) and its arguments. It reads the output on its standard input; its own output and
// messages are discarded so that they cannot disturb the screen. A command that cannot be
// started is Failure{68}; a command that has gone away makes the next write Failure{57} (never a
// SIGPIPE); close() waits for it, and an exit other than 0 is Failure{57}. After such a failure
// the next write or close starts the command again and gives it the whole job once more, so a
// retry after the user has mended the printer prints the complete document.
// Any other setting is a device or file path opened for appending (a missing file is created,
// but nothing is created under /dev/, and a named pipe without a reader is not waited for);
// it cannot be opened: Failure{68}. A failed write closes it and the next write opens it again
// and goes on from the failed line (a regular file first loses the failed line's partial bytes).
// An empty setting is Failure{68}. Writing after a successful close() is Failure{52}.

#include <memory>
#include <string>

#include "common/platform/files.h"

namespace planka {

std::unique_ptr<OutputSink> openPrinter(const std::string& printerSetting);

}  // namespace planka
