#pragma once
// The job folder the system starts in. The programs read their data files from the current
// folder, as they always did; a folder that lacks some of them gets copies of the shipped ones,
// while files already there stay as they are, so that a job folder can keep its own model range
// or display colours.

#include <string>
#include <vector>

namespace planka::cli {

// The files the programs read from the folder they run in, in the order they are copied.
const std::vector<std::string>& jobFolderDataFiles();

// Makes `folder` (and its parents) when it is missing, then copies into it from
// `shippedDirectory` each data file that has no entry of its name there. Each copy is whole or
// not made at all. The names copied, in order; CommandError naming the folder or the file that
// cannot be made, read or written.
std::vector<std::string> seedJobFolder(const std::string& folder,
                                       const std::string& shippedDirectory);

// "planka: copied SETUP.INT, MODEL.BIN from /usr/share/planka to /home/ann/job", or "" when
// nothing was copied.
std::string seedingReport(const std::vector<std::string>& copied, const std::string& from,
                          const std::string& to);

}  // namespace planka::cli
