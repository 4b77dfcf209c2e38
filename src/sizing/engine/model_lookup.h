#pragma once
// Small questions the sizing screens and reports ask of the model data and the fixed tables.

#include <string_view>

#include "sizing/engine/model_data.h"

namespace planka::sizing {

// Standby kW of model `row` with fuel choice `fuel`; 0 when the model is not offered with it
// (and for a row or fuel outside the tables).
float kwForFuel(const ModelTable& table, int row, int fuel);

// A set is air cooled when the 4th character of its model designation is an upper-case "M".
bool isAirCooled(std::string_view setModel);

// The dip percentage of voltage dip choice d (10 to 35), read from the first two characters of
// its text; 0 for a choice outside 1 to 6.
double voltageDipPercent(int choice);

}  // namespace planka::sizing
