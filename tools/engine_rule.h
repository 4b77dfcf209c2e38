#pragma once
// The rule the shipped engine data of the range were drawn up by (data/README.md writes it out):
// the fuel each set model burns at 25, 50, 75 and 100 % of its rating with each fuel it is
// offered with, and the largest load step it takes within frequency class G2, both from the
// model's rating, fuel and kind. The figures are invented but credible; a user puts a maker's
// figures in their place. The committed data/fuel_rates.csv and data/load_acceptance.csv must be
// exactly what this rule writes (a CTest test checks it).

#include "sizing/engine/engine_data.h"
#include "sizing/engine/model_data.h"

namespace planka::tools {

// One row per set model (in the order it first appears in the range) and fuel it is offered
// with (diesel, gasoline, lp, natural-gas), in both tables.
sizing::EngineData engineDataByRule(const sizing::ModelText& text,
                                    const sizing::ModelTable& table);

}  // namespace planka::tools
