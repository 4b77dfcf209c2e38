#pragma once
// A job read for the command line from a file of any of its forms, told by its content: a saved
// configuration (.GSC) with the same reader and the same refusals as the file utility's
// retrieve, or a job file in TOML or JSON (sizing/job/job_file.h). The whole file is read; a
// file that is no job at all is refused as such.

#include <string>

#include "sizing/job/job.h"
#include "sizing/job/job_file.h"

namespace planka::cli {

struct JobFromFile {
  sizing::Job job;
  sizing::JobFileFormat format;
};

// The job in the file at `path`. CommandError "PATH: reason": status 1 when the file is
// missing, not a regular file, unreadable, no job file at all or a damaged configuration;
// status 2 (no usage line) for a TOML or JSON job with a fault, its line or key path named.
JobFromFile readJobFile(const std::string& path);

}  // namespace planka::cli
