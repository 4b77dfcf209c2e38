#pragma once
// How much fuel an option burns at the job's running load, how long a tank lasts at that rate,
// and how much fuel an NFPA 110 class asks for. Pure arithmetic on one fuel rate row
// (engine_data.h); an option without a row has none of these figures (no data, never a zero).
//
// - Consumption at the running load: the straight line between the 25, 50, 75 and 100 % points
//   of the row at totalRunningKw / ratedKw (the rated kW, not derated: the points are the
//   maker's, at fractions of the nameplate rating). Below 25 % the 25 % rate itself: an engine
//   at light load burns at least that, and the maker's figures say nothing below it. Above
//   100 % (only for model data that derate below zero) the 100 % rate.
// - Run time of a tank (liquid fuels only): tank gallons / consumption at the running load.
// - Fuel of an NFPA 110 class (liquid fuels only): 133 % of the class hours x the consumption at
//   full rated load, in gallons: NFPA 110 asks the class hours at full load, and the third more
//   is the margin usually put on it for the fuel a tank cannot deliver and for testing runs.

#include <optional>

#include "sizing/engine/engine_data.h"
#include "sizing/job/job.h"

namespace planka::sizing {

inline constexpr double ClassFuelMargin = 1.33;

// The consumption of a row at a load fraction (running kW / rated kW), as above.
float consumptionAtLoad(const FuelRate& rate, float loadFraction);

// The fuel of an NFPA 110 class: 1.33 x class hours x the full-load rate.
float classFuelGallons(const FuelRate& rate, double classHours);

struct FuelFigures {
  std::optional<FuelRate> rate;     // the row of the option's set model and the job's fuel
  FuelUnit unit = FuelUnit::GallonsPerHour;  // the unit of the job's fuel
  float loadFraction = 0;           // totalRunningKw / ratedKw
  std::optional<float> perHour;     // at the running load
  bool lightLoad = false;           // below 25 %: the 25 % rate is taken
  std::optional<float> runHours;    // a tank given, a liquid fuel, and a rate
  std::optional<float> classFuelGallons;  // a class given, a liquid fuel, and a rate
};

// The figures of an option of rated kW `ratedKw` burning `fuel` (1 to 4) at `runningKw`, with the
// job's tank and class; `rate` nullptr for no data.
FuelFigures fuelFiguresOf(const FuelRate* rate, int fuel, float runningKw, float ratedKw,
                          const JobExtras& extras);

}  // namespace planka::sizing
