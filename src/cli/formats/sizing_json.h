#pragma once
// A sized job as JSON: the configuration, the loads as the sizing leaves them, the totals and
// every option with all the figures the option viewer shows, each figure as a number and the
// viewer's texts (cooling, start mode, requirement, note) beside them.

#include <nlohmann/json.hpp>

#include "cli/jobs/sized_job.h"
#include "sizing/engine/model_data.h"

namespace planka::cli {

nlohmann::ordered_json sizedJobJson(const SizedJob& sized, const sizing::ModelData& models);

// The document of a whole call: {"jobs": [...]} with the jobs in the order given.
nlohmann::ordered_json sizingDocument(nlohmann::ordered_json jobs);

}  // namespace planka::cli
