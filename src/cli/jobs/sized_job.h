#pragma once
// A job read and sized: the configuration and loads of the file, the loads as the sizing leaves
// them, the totals and the options, with the figures of what the job asks beyond the screens
// (starting methods, non-linear loads). A job that asks nothing beyond them (a saved
// configuration always) is sized exactly as [F10] sizes it after a retrieve. The verbs that
// write a document of one option check the option number against the sizing here.

#include <string>
#include <vector>

#include "sizing/engine/extended_sizing.h"
#include "sizing/engine/model_data.h"
#include "sizing/job/job.h"

namespace planka::cli {

struct SizedJob {
  std::string path;  // as given on the command line, for messages and output
  sizing::Job job;
  sizing::ExtendedSizing sizing;
};

// The job sized; CommandError naming the file when the job cannot be sized as written.
SizedJob sizeJobOf(const std::string& path, sizing::Job job, const sizing::ModelData& models);

// CommandError naming the file when it cannot be read or is damaged (job_reader.h).
SizedJob readAndSizeJob(const std::string& path, const sizing::ModelData& models);

// The names of the required entries the job lacks ("volts and phase", "voltage dip", "fuel"),
// joined with ", "; empty when all are made.
std::string missingEntries(const sizing::SizingConfiguration& configuration);

// The job's lines as the sizing leaves them (sorted, with their figures), or, when a required
// entry is missing and nothing was computed, as written with no figures.
std::vector<sizing::LineFigures> sizedLines(const SizedJob& sized);

// How many options the sizing found, never more than the table holds (sizing::optionsFound).
int optionsFound(const SizedJob& sized);

// Option `option` of the sizing. CommandError: status 1 naming the file when the job lacks a
// required entry; a usage error when the number is not one of the options found.
const sizing::SizingOption& chosenOption(const SizedJob& sized, int option);

}  // namespace planka::cli
