#include "cli/arguments/error_line.h"

#include <unistd.h>

#include "common/platform/write_all.h"
#include "common/text/escaped_controls.h"

namespace planka::cli {
namespace {

void writeStandardError(const std::string& bytes) {
  // Nothing more can be said when standard error itself refuses the message.
  (void)writeAll(STDERR_FILENO, bytes);
}

}  // namespace

void writeErrorLine(std::string_view line) { writeStandardError(escapedControls(line) + "\n"); }

}  // namespace planka::cli
