/*
 * Sizes a job on its own copy of the load list, since the load arithmetic sorts and fills that
 * list in place. The totals it returns then drive the option search.
 */
#include "sizing/engine/job_sizing.h"

#include "sizing/engine/load_figures.h"

namespace planka::sizing {

JobSizing sizeJob(const SizingConfiguration& configuration, const MotorLoadList& loads,
                  const ModelData& models, const OptionProgress& progress) {
  JobSizing sizing;
  sizing.loads = loads;
  if (!hasRequiredEntries(configuration)) return sizing;
  sizing.requiredEntriesMade = true;
  sizing.totals = computeLoadFigures(sizing.loads, configuration.lightingKw, models.runningKw);
  sizing.options = searchOptions(configuration, sizing.totals, models.text, models.table, progress);
  return sizing;
}

}  // namespace planka::sizing
