#pragma once
// A sized job as CSV for a spreadsheet, one table at a time (a CSV file holds one table): the
// options (one row per job and option, a job with no option found has one row with empty option
// columns, the job's configuration and totals repeated on each row), the loads (one row per line
// as the sizing leaves it, with its starting method and figures) or the steps (one row per
// starting step with its demand). The header row names every column.

#include <string>

#include "cli/jobs/sized_job.h"
#include "sizing/engine/model_data.h"

namespace planka::cli {

enum class CsvTable { Options, Loads, Steps };

std::string sizingCsvHeader(CsvTable table = CsvTable::Options);
std::string sizedJobCsvRows(const SizedJob& sized, const sizing::ModelData& models,
                            CsvTable table = CsvTable::Options);
// The same rows written at the end of `out`, with no string for each field.
void appendSizedJobCsvRows(std::string& out, const SizedJob& sized,
                           const sizing::ModelData& models, CsvTable table = CsvTable::Options);

}  // namespace planka::cli
