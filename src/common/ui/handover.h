#pragma once
// The hand-over: this program ends and a sibling program of the system starts from its
// beginning. The sibling is looked for only beside the running executable, never on PATH or in
// the current directory.
//
// The shared block crosses a hand-over in a private temporary file (mode 0600, created
// exclusively in $TMPDIR or /tmp) whose path travels in the environment variable named below.
// A hand-over without a block clears the variable, so no block outlives the programs that hold
// it.

#include <optional>
#include <string>

#include "common/platform/console.h"
#include "common/ui/shared_block.h"

namespace planka {

inline constexpr const char* SharedBlockVariable = "PLANKA_SHARED_BLOCK";

// Replaces the running program by `programName` from the executable's own directory. Returns
// only by throwing Failure{53} when the program is not there or cannot be started, or when the
// system cannot tell where the running program is (then nothing is looked for elsewhere); the
// running program then goes on as it was (the console takes the terminal back on its next use).
void handOver(Console& console, const std::string& programName);

// The same from a given directory (tests, and callers that know where the programs are).
void handOver(Console& console, const std::string& directory, const std::string& programName);

// The same, carrying the shared block. A program that is missing is found out before any file
// is written; a block that cannot be written fails as writeSharedBlockFile says; an exec that
// fails removes the file and clears the variable again before Failure{53}, so a failed attempt
// changes nothing.
void handOver(Console& console, const std::string& directory, const std::string& programName,
              const SharedBlock& block);

// Writes the block to a new private temporary file, "planka-shared-<pid>-XXXXXX", and returns its
// path; block files of this user that a process which no longer runs left there (killed before
// the next program took the job) are removed first. When it cannot be written in full nothing is
// left behind, and the failure names the trouble with the temporary
// directory: Failure{71} (disk not ready) when it is missing, {70} when it refuses writing, {61}
// when it is full.
std::string writeSharedBlockFile(const SharedBlock& block);

// Reads the block from `path` and removes the file. Nothing when the file is missing,
// unreadable, not a regular file of this user, short, damaged or foreign; such a file is
// removed only when it carries the name this system gives its block files.
std::optional<SharedBlock> takeSharedBlockFile(const std::string& path);

// The block this program was started with: the file named by the variable, which is cleared.
// Nothing when the variable is not set or the file is not a good block.
std::optional<SharedBlock> receiveSharedBlock();

}  // namespace planka
