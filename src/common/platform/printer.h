#pragma once
// The printer LPT1:, behind an installation setting: a device or file path, or a print command
// ("|lp -s") run without a shell. Unreachable: Failure{68}; a failed write: Failure{57}.
//
// A setting starting with "|" is a command: the rest, split on blanks, is the program (looked up
// on PATH) and its arguments; a part in double quotes keeps its blanks ("|\"/opt/my tools/lp\""). It reads the output on its standard input; its own output and
// messages are discarded so that they cannot disturb the screen. A command that cannot be
// started is Failure{68}; a command that has gone away makes the next write Failure{57} (never a
// SIGPIPE); close() waits for it, and an exit other than 0 is Failure{57}. After such a failure
// the next write or close starts the command again and gives it the whole job once more, so a
// retry after the user has mended the printer prints the complete document.
// The command runs in a process group of its own. While the program waits for it (to take more
// of the job, or to end) it waits through `ready`, which lets the user give up: then the
// command's process group is ended and the step fails with Failure{24}, the printer that did not
// answer; the next attempt starts the command afresh with the whole job. A command that is still
// running when the output is dropped (the program ends, a signal) is ended the same way.
// Any other setting is a device or file path opened for appending (a missing file is created,
// but nothing is created under /dev/, and a named pipe without a reader is not waited for);
// it cannot be opened: Failure{68}. In a directory that others may write to (a shared job
// directory, /tmp), where anyone can plant a name, a symbolic link there is not followed and
// only a file or pipe of this user (or a device) is written to; anything else is Failure{68}.
// A failed write closes it and the next write opens it again and goes on from the failed line
// (a regular file first loses the failed line's partial bytes).
// An empty setting is Failure{68}. Writing after a successful close() is Failure{52}.
// Every failure is noted for the line at the end of the run (printer_failure_note.h).

#include <functional>
#include <memory>
#include <string>

#include "common/platform/output_file.h"

namespace planka {

// Waits until a descriptor is ready for the poll events given; false when the user gave up
// (Console::waitReady). When empty, the printer waits for as long as it takes.
using ReadyWait = std::function<bool(int fd, short events)>;

std::unique_ptr<OutputSink> openPrinter(const std::string& printerSetting, ReadyWait ready = {});

}  // namespace planka
