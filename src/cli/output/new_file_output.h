#pragma once
// A document written into a directory under a name of its own that never replaces a file: the
// first of "STEM.EXT", "STEM-2.EXT", "STEM-3.EXT", ... that is free when the complete file is
// put in place. The bytes are written whole first (as the programs write documents), so a full
// disk leaves nothing behind, and two jobs of the same second both keep their file.

#include <string>
#include <string_view>

namespace planka::cli {

// Makes the directory when there is nothing of its name (its parent must be there), for an output
// folder that is made at its first use, as the job folder's prints/ of the default printer;
// CommandError "DIR: reason" when it cannot be made.
void makeDirectoryWhenMissing(const std::string& directory);

// The path written ("DIR/STEM.EXT" or with a suffix); CommandError "DIR: reason" when it cannot.
std::string writeNewFileIn(const std::string& directory, const std::string& stem,
                           const std::string& extension, std::string_view bytes);

}  // namespace planka::cli
