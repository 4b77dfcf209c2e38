#pragma once
// A sized job as CSV for a spreadsheet: one row per job and option (a job with no option found
// has one row with empty option columns), the job's configuration and totals repeated on each
// row. The header row names every column.

#include <string>

#include "cli/jobs/sized_job.h"
#include "sizing/engine/model_data.h"

namespace planka::cli {

std::string sizingCsvHeader();
std::string sizedJobCsvRows(const SizedJob& sized, const sizing::ModelData& models);

}  // namespace planka::cli
