#pragma once
// The load lines of a job file's tree ([[load]] tables in TOML, the "load" list in JSON), each
// key checked as the motor loads screen checks its field, and the extension keys (starting
// method, tap, current limit, kind, rectifier, sizing factor, starting power factor) checked
// against each other: a tap only with a method that has one, a rectifier only on a UPS or a
// drive, no starting method on a load given in kW.

#include "sizing/job/job.h"
#include "sizing/job/job_value_reading.h"

namespace planka::sizing::job_reading {

// The lines of `value` (the "load" key at `where`) added to job.loads, at most MaxJobLoadLines.
void readLoads(const Where& where, const JobValue& value, Job& job);

}  // namespace planka::sizing::job_reading
