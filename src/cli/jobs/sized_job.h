#pragma once
// A saved job read and sized as [F10] sizes it after a retrieve: the configuration and loads of
// the file, the loads as the sizing leaves them, the totals and the options. The verbs that
// write a document of one option check the option number against the sizing here.

#include <string>

#include "sizing/engine/job_sizing.h"
#include "sizing/engine/model_data.h"
#include "sizing/documents/configuration_file.h"

namespace planka::cli {

struct SizedJob {
  std::string path;  // as given on the command line, for messages and output
  sizing::SavedJob job;
  sizing::JobSizing sizing;
};

// CommandError naming the file when it cannot be read or is damaged (job_reader.h).
SizedJob readAndSizeJob(const std::string& path, const sizing::ModelData& models);

// The names of the required entries the job lacks ("volts and phase", "voltage dip", "fuel"),
// joined with ", "; empty when all are made.
std::string missingEntries(const sizing::SizingConfiguration& configuration);

// How many options the sizing found, never more than the table holds.
int optionsFound(const SizedJob& sized);

// Option `option` of the sizing. CommandError: status 1 naming the file when the job lacks a
// required entry; a usage error when the number is not one of the options found.
const sizing::SizingOption& chosenOption(const SizedJob& sized, int option);

}  // namespace planka::cli
