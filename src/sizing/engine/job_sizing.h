#pragma once
// One sizing of a job from start to end, as [F10] runs it: the required entries checked, the
// load figures computed (the load list sorted and every line's kVA and kW filled), then the
// option search. Shared by the sizing screen, which shows the count as it grows, and the
// command line, so that both size a job the same way.

#include "sizing/engine/model_data.h"
#include "sizing/engine/motor_load.h"
#include "sizing/engine/option_search.h"
#include "sizing/engine/sizing_configuration.h"
#include "sizing/engine/sizing_option.h"

namespace planka::sizing {

struct JobSizing {
  bool requiredEntriesMade = false;  // false: nothing was computed, loads are as given
  MotorLoadList loads;               // as the sizing leaves them: sorted, with their figures
  LoadTotals totals;
  OptionList options;
};

JobSizing sizeJob(const SizingConfiguration& configuration, const MotorLoadList& loads,
                  const ModelData& models, const OptionProgress& progress = {});

}  // namespace planka::sizing
