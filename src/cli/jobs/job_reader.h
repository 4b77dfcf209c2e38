#pragma once
// A saved job (.GSC) read for the command line with the same reader and the same refusals as
// the file utility's retrieve: the whole file is read, and a file that does not hold a whole
// configuration is refused as damaged.

#include <string>

#include "sizing/documents/configuration_file.h"

namespace planka::cli {

// The job in the file at `path`; CommandError "PATH: reason" (status 1) when the file is
// missing, not a regular file, unreadable or damaged.
sizing::SavedJob readJob(const std::string& path);

}  // namespace planka::cli
