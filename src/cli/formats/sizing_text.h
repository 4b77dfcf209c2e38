#pragma once
// A sized job as a readable table for a person: one block per job with its configuration, its
// loads as the sizing leaves them, the totals, and every option with the option viewer's
// figures and texts.

#include <string>

#include "cli/jobs/sized_job.h"
#include "sizing/engine/model_data.h"

namespace planka::cli {

std::string sizedJobText(const SizedJob& sized, const sizing::ModelData& models);

}  // namespace planka::cli
