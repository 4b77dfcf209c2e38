#pragma once
// The option report of one option of a sized job: exactly the bytes the option viewer's
// [ALT]+[P] writes to a .OPT file for the same job after [F10], with the applications telephone
// number of the installation settings beside the programs.

#include <string>

#include "cli/sized_job.h"
#include "sizing/engine/model_data.h"

namespace planka::cli {

// CommandError as chosenOption() (sized_job.h) for an option that is not one of the job's.
std::string optionReportBytes(const SizedJob& sized, int option, const sizing::ModelData& models);

}  // namespace planka::cli
