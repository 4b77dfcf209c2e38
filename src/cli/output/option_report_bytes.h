#pragma once
// The option report of one option of a sized job: exactly the bytes the option viewer's
// [ALT]+[P] writes to a .OPT file for the same job after [F10], with the applications telephone
// number of the installation settings beside the programs.

#include <string>

#include "cli/jobs/sized_job.h"
#include "sizing/engine/model_data.h"
#include "sizing/documents/option_report_document.h"

namespace planka::cli {

// The sized job's lines as the report lists them, each with the starting kVA the sizing used
// (by its starting method); a UPS line shows "@", as a load given in kW. Only for a job sized
// (requiredEntriesMade).
sizing::ReportLoads reportLoadsOf(const SizedJob& sized);

// What the report of option `option` of a sized job is written from, with `applicationsPhone`
// for its telephone line; the report and the chart page of its PDF both take it. It refers into
// `sized`, `models` and `applicationsPhone`, which must outlive it. CommandError as
// chosenOption() (sized_job.h) for an option that is not one of the job's.
sizing::OptionReportInput optionReportInputOf(const SizedJob& sized, int option,
                                              const sizing::ModelData& models,
                                              const std::string& applicationsPhone);

// CommandError as chosenOption() (sized_job.h) for an option that is not one of the job's.
std::string optionReportBytes(const SizedJob& sized, int option, const sizing::ModelData& models);

}  // namespace planka::cli
