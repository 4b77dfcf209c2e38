#pragma once
// The printer LPT1:, behind an installation setting: a device or file path, or a print command
// ("|lp -s") run without a shell. Unreachable: Failure{68}; a failed write: Failure{57}.
//
// A setting starting with "|" is a command: the rest, split on blanks, is the program (looked up
// on PATH) and its arguments. It reads the output on its standard input; its own output and
// messages are discarded so that they cannot disturb the screen. A command that cannot be
// started is Failure{68}; a command that has gone away makes the next write Failure{57} (never a
// SIGPIPE); close() waits for it, and an exit other than 0 is Failure{57}.
// Any other setting is a device or file path opened for appending (a missing file is created,
// but nothing is created under /dev/, and a named pipe without a reader is not waited for);
// it cannot be opened: Failure{68}. An empty setting is Failure{68}.

#include <memory>
#include <string>

#include "common/platform/files.h"

namespace planka {

std::unique_ptr<OutputSink> openPrinter(const std::string& printerSetting);

}  // namespace planka
