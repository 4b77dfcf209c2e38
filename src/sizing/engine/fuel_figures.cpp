/*
 * Works out an option's fuel figures from one rate row: first the load fraction, then the
 * consumption at it, then the tank and class figures that rest on that row. Each optional figure
 * stays empty when its input is missing.
 */
#include "sizing/engine/fuel_figures.h"

#include "sizing/engine/interpolate.h"

namespace planka::sizing {

float consumptionAtLoad(const FuelRate& rate, float loadFraction) {
  // The rate row's load points as fractions of the rated kW (each exact: 0.25, 0.5, 0.75, 1).
  static constexpr std::array<float, 4> Points = [] {
    std::array<float, 4> points{};
    for (std::size_t k = 0; k < points.size(); ++k) {
      points[k] = static_cast<float>(FuelRateLoadPercents[k]) / 100.0f;
    }
    return points;
  }();
  if (!(loadFraction > Points[0])) return rate.perHour[0];  // NaN too: the least it burns
  for (std::size_t k = 1; k < Points.size(); ++k) {
    if (loadFraction <= Points[k]) {
      // A fraction of 0.6 lies between 0.5 and 0.75: with rates of 10 and 14 it gives 14 - 0.15 x
      // 4 / 0.25 = 11.6.
      return interpolate(Points[k], Points[k - 1], rate.perHour[k], rate.perHour[k - 1],
                         loadFraction);
    }
  }
  return rate.perHour[3];
}

float classFuelGallons(const FuelRate& rate, double classHours) {
  return static_cast<float>(ClassFuelMargin * classHours * static_cast<double>(rate.perHour[3]));
}

FuelFigures fuelFiguresOf(const FuelRate* rate, int fuel, float runningKw, float ratedKw,
                          const JobExtras& extras) {
  FuelFigures figures;
  figures.unit = fuelUnitOf(fuel);
  figures.loadFraction = ratedKw > 0 ? runningKw / ratedKw : 0.0f;
  if (rate == nullptr) return figures;
  figures.rate = *rate;
  // Negated like the test in consumptionAtLoad, so a NaN fraction is flagged too; exactly 0.25 is
  // not light.
  figures.lightLoad = !(figures.loadFraction >= 0.25f);
  figures.perHour = consumptionAtLoad(*rate, figures.loadFraction);
  if (!isLiquidFuel(fuel)) return figures;
  // A zero rate leaves the run time empty instead of dividing by it.
  if (extras.tankGallons && *figures.perHour > 0) {
    figures.runHours = static_cast<float>(*extras.tankGallons / static_cast<double>(*figures.perHour));
  }
  if (extras.classHours) figures.classFuelGallons = classFuelGallons(*rate, *extras.classHours);
  return figures;
}

}  // namespace planka::sizing
