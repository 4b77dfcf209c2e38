#pragma once
// The job a job file's tree holds (TOML or JSON alike), every key checked as the screens check
// their fields: its type, its range, its unit, its words. The first fault found, in the order of
// the file, is a JobFileError (BadInput) naming its place: "line 12: tap = 70: not offered (50,
// 65 or 80)" in TOML, "load[3].tap = 70: not offered (50, 65 or 80)" in JSON (loads counted
// from 1). An unknown key is named with the nearest known one. A tree that holds none of the job
// keys is not a job at all (JobFileError NotAJob).

#include <string>
#include <vector>

#include "sizing/job/job.h"
#include "sizing/job/job_tree.h"

namespace planka::sizing {

Job jobFromTree(const JobValue& root);

// The keys a job file knows, at the top and in a [[load]] table, in the order they are written.
const std::vector<std::string>& jobKeys();
const std::vector<std::string>& loadKeys();

// The width of the screens' text fields, as a job file's texts are held: a project or a
// description shorter than its field is filled with blanks to it, as a typed one is.
inline constexpr std::size_t kProjectWidth = 30;
inline constexpr std::size_t kDescriptionWidth = 30;
inline constexpr std::size_t kDateWidth = 11;
inline constexpr std::size_t kTimeWidth = 9;

// Ranges of the job-level figures that have no screen.
inline constexpr double kLowestTankGallons = 1;
inline constexpr double kHighestTankGallons = 100000;
inline constexpr double kLowestClassHours = 0.083;
inline constexpr double kHighestClassHours = 8760;

}  // namespace planka::sizing
