#pragma once
// Where the command line reads the generator model data from: the directory given with
// "--data DIR", else the current directory when it holds model data (as the sizing program
// reads it there), else the data shipped with the programs, found beside the running
// executable. A missing or damaged data file is an error naming the file.

#include <string>
#include <vector>

#include "cli/arguments/verb_arguments.h"
#include "sizing/engine/model_data.h"

namespace planka::cli {

// The shipped data for programs in `executableDirectory`: "<dir>/../data" in the build tree
// (build/bin/planka reads build/data), "<dir>/../share/planka" in an installed tree
// (bin/planka reads share/planka). The first of them that holds the model text file; the
// build tree's when neither does, so that the error names a file.
std::string shippedDataDirectory(const std::string& executableDirectory);
// The same for the running executable.
std::string shippedDataDirectory();

// The directory of the running planka (settings.h: executableDirectory); CommandError
// "planka: cannot find the installation: REASON", status 1, when the system cannot tell.
std::string installationDirectory();

// The directory to read: `dataOption` when not empty, else "" (the current directory) when it
// holds any of the three model data files, else the shipped data.
std::string modelDataDirectory(const std::string& dataOption);

// The three tables read from `directory` ("" for the current one), with the engine data files
// there (fuel_rates.csv, load_acceptance.csv; one that is not there is no data); CommandError
// naming the file that is missing, unreadable or damaged, or an engine data file that is
// malformed or names a set model of another range, with its line and the reason.
sizing::ModelData loadModelDataFrom(const std::string& directory);

// The paths of the model data files in `directory` (the three and the two engine data files),
// the files a document is made from besides the job.
std::vector<std::string> modelDataFiles(const std::string& directory);

// Adds "--data DIR" to a verb, bound to `dataOption`.
void addDataOption(VerbArguments& verb, std::string& dataOption);

}  // namespace planka::cli
