#pragma once
// The six-page generator set specification of one option of a sized job: exactly the bytes
// PLANKA03 writes for the same job, option and answers to the specification request. The
// answers are checked as the request asks them: the cooling system only for a liquid-cooled
// set, the governor always, the day tank only for a diesel set.

#include <optional>
#include <string>

#include "cli/jobs/sized_job.h"
#include "sizing/engine/model_data.h"

namespace planka::cli {

// The answers as typed: whole numbers as number_arguments.h reads them, the day tank as
// day_tank_argument.h does.
struct SpecificationAnswers {
  std::optional<std::string> cooling;   // 1 to 3
  std::optional<std::string> governor;  // 1 to 2
  std::optional<std::string> dayTank;   // 1 to 16, or the capacity: "150gal"
};

// CommandError as chosenOption() (sized_job.h); a usage error naming the answer that is
// missing where the request asks it, given where it does not, or not one it accepts (named as
// typed).
std::string gensetSpecificationBytes(const SizedJob& sized, int option,
                                     const sizing::ModelData& models,
                                     const SpecificationAnswers& answers);

}  // namespace planka::cli
