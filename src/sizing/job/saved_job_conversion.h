#pragma once
// A job and the saved configuration (.GSC) that holds it: a .GSC job is a job with no
// extension, and a job with no extension and at most 18 lines is exactly a .GSC job, the same
// lines in the same order. What a .GSC cannot hold is named, line and key, so that a conversion
// can refuse it or say what it leaves out.

#include <string>
#include <vector>

#include "sizing/documents/configuration_file.h"
#include "sizing/job/job.h"

namespace planka::sizing {

Job jobOfSavedJob(const SavedJob& saved);

// What of the job a .GSC cannot hold, in the order of the job: each extension key of each line
// (start, tap, current-limit, rectifier, sizing-factor, starting-pf, kind = "ups"), then tank,
// class and frequency. Lines past the 18th are not listed here (see MaxLoadLines).
std::vector<std::string> extensionItems(const Job& job);

// The saved configuration of the job's first 18 lines without their extensions (a UPS becomes
// the load in kW it is sized as). The caller checks the job first (isPlainConfiguration, or
// extensionItems for what is dropped).
SavedJob savedJobOf(const Job& job);

}  // namespace planka::sizing
