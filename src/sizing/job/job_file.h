#pragma once
// A job file of any form, told by its content: a saved configuration (.GSC), a TOML job or a
// JSON job, read into one Job; and a job written in any of the three forms. The name of the file
// only decides for content that tells nothing by itself (an empty or cut .GSC is a damaged
// configuration, as the file utility's retrieve finds it); content that is none of the three (a
// password file, a README, a JSON document of something else) is refused as no job at all.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "sizing/job/job.h"

namespace planka::sizing {

enum class JobFileFormat { Configuration, Toml, Json };

// "GSC", "TOML", "JSON".
std::string_view jobFileFormatName(JobFileFormat format);
// The form a file name's extension names (.GSC, .toml, .json, in any case), if any.
std::optional<JobFileFormat> jobFileFormatOfName(std::string_view fileName);

// A job file of 200 load lines with comments is some 40 KB; far larger is no job file.
inline constexpr std::size_t kJobFileLimit = std::size_t{1} << 20;

struct JobFileContent {
  Job job;
  JobFileFormat format = JobFileFormat::Configuration;
};

// The job in a file's content. JobFileError when it holds none: NotAJob, DamagedConfiguration
// (the reason as the configuration reader gives it, "line 15: ..."), or BadInput for a TOML or
// JSON job with a fault (job_from_tree.h).
JobFileContent readJobFileContent(std::string content, std::string_view fileName);

// The file's bytes for the job. For the .GSC form the job's first 18 lines without extensions
// (saved_job_conversion.h): the caller decides first whether that may be.
std::string jobFileBytes(const Job& job, JobFileFormat format);

}  // namespace planka::sizing
