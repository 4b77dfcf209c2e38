#pragma once
// The load arithmetic that opens every sizing.

#include "sizing/engine/model_data.h"
#include "sizing/engine/motor_load.h"

namespace planka::sizing {

// Sorts lines 1 to loadCount by horsepower and then (stably) by step, in place; fills runningKw
// and startingKva of every line; returns the three totals, the lighting load (a unity power
// factor load on from step 1) included, and the demand of each step the worst one was taken from.
//
// Hardening for data that no screen can produce: a loadCount outside 0 to 18 is taken as the
// nearest of them; the running kW lookup never walks past the last table row (a horsepower above
// it is extrapolated from the last two rows); a code letter found in no row starts with 0 kVA.
LoadTotals computeLoadFigures(MotorLoadList& loads, float lightingKw,
                              const RunningKwTable& runningKwTable);

}  // namespace planka::sizing
