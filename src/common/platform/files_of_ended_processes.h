#pragma once
// Removing the files a killed process left behind. The output files' temporaries and the shared
// block handed between the programs carry the number of the process that made them in their
// names; a process killed before it finished leaves its file, which the next run removes once
// that process no longer runs. One clean-up for both, so that both take only what is plainly
// theirs: a regular file of this user, named by its owner, whose owner has ended.

#include <optional>
#include <string>
#include <string_view>

namespace planka {

// The process number a file's name gives its owner, or nothing when the name is none of the
// kind looked for.
using FileOwnerOf = std::optional<long> (*)(std::string_view name);

// Removes the regular files of this user in `directory` ("" is the current one) whose owner,
// by `ownerOf`, is a process that no longer runs. Best effort: what cannot be read or removed
// stays.
void removeFilesOfEndedProcesses(const std::string& directory, FileOwnerOf ownerOf);

}  // namespace planka
