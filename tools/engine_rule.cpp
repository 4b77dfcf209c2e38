#include "engine_rule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace planka::tools {
namespace {

using sizing::Aspiration;

constexpr int Diesel = 1;
constexpr int Gasoline = 2;
constexpr int LpGas = 3;
constexpr int NaturalGas = 4;

// Heating values of the gaseous fuels, Btu per cubic foot of vapour: LP vapour burns the same
// heat rate as natural gas in fewer cubic feet.
constexpr double NaturalGasBtuPerFt3 = 1030;
constexpr double LpVapourBtuPerFt3 = 2516;

// Specific consumption at 25, 50, 75 and 100 % load relative to full load: an unthrottled
// diesel loses less at light load than a throttled spark-ignited engine.
constexpr std::array<double, 4> DieselPartLoad{1.40, 1.14, 1.04, 1.0};
constexpr std::array<double, 4> SparkIgnitedPartLoad{1.60, 1.22, 1.06, 1.0};

// The straight line in log(x) from (x1, y1) to (x2, y2), held at its ends outside them.
double logLine(double x, double x1, double y1, double x2, double y2) {
  const double t = std::clamp(std::log(x / x1) / std::log(x2 / x1), 0.0, 1.0);
  return y1 + t * (y2 - y1);
}

double roundTo(double value, double step) { return std::round(value / step) * step; }

// Full-load specific consumption of a set of rated kW `kw` with a fuel: gal/kWh for diesel and
// gasoline, ft3/kWh for natural gas and LP vapour; a little higher for smaller engines.
double fullLoadSpecific(int fuel, double kw) {
  switch (fuel) {
    case Diesel:
      return 0.07 * std::pow(100 / kw, 0.03);
    case Gasoline:
      return 0.105 * std::pow(100 / kw, 0.05);
    case NaturalGas:
      return 12.6 * std::pow(50 / kw, 0.025);
    default:  // LP vapour
      return 12.6 * std::pow(50 / kw, 0.025) * NaturalGasBtuPerFt3 / LpVapourBtuPerFt3;
  }
}

Aspiration dieselAspiration(double nominalKw) {
  if (nominalKw <= 40) return Aspiration::Natural;
  if (nominalKw <= 400) return Aspiration::Turbo;
  return Aspiration::TurboAftercooled;
}

// The largest G2 load step, percent of the rated kW, by fuel, size and kind.
double g2StepPercent(int fuel, double nominalKw, bool airCooled) {
  switch (fuel) {
    case Diesel:
      switch (dieselAspiration(nominalKw)) {
        case Aspiration::Natural:
          return logLine(nominalKw, 15, 100, 40, 95);
        case Aspiration::Turbo:
          return logLine(nominalKw, 50, 85, 400, 70);
        case Aspiration::TurboAftercooled:
          return logLine(nominalKw, 450, 70, 2000, 50);
      }
      return 0;
    case Gasoline:
      return airCooled ? 100 : logLine(nominalKw, 27.5, 100, 150, 85);
    case LpGas:
      return (airCooled ? 100 : logLine(nominalKw, 27.5, 100, 150, 85)) - 5;
    default:  // natural gas
      return logLine(nominalKw, 12, 40, 150, 25);
  }
}

}  // namespace

sizing::EngineData engineDataByRule(const sizing::ModelText& text,
                                    const sizing::ModelTable& table) {
  sizing::EngineData data;
  std::vector<std::string> seen;
  for (int r = 1; r <= sizing::ModelCount; ++r) {
    const std::string& setModel = text.row(r).setModel;
    if (setModel.empty() || std::find(seen.begin(), seen.end(), setModel) != seen.end()) continue;
    seen.push_back(setModel);
    const sizing::ModelRow model = table.row(r);
    double nominalKw = 0;
    for (int fuel = 1; fuel <= sizing::FuelCount; ++fuel) {
      nominalKw = std::max(nominalKw, static_cast<double>(model.kwByFuel(fuel)));
    }
    const bool airCooled = setModel.size() >= 4 && setModel[3] == 'M';
    for (int fuel = 1; fuel <= sizing::FuelCount; ++fuel) {
      const double kw = model.kwByFuel(fuel);
      if (!(kw > 0)) continue;
      sizing::FuelRate rate;
      rate.setModel = setModel;
      rate.fuel = fuel;
      rate.unit = sizing::fuelUnitOf(fuel);
      const auto& partLoad = fuel == Diesel ? DieselPartLoad : SparkIgnitedPartLoad;
      const double step = rate.unit == sizing::FuelUnit::GallonsPerHour ? 0.01 : 0.1;
      for (std::size_t k = 0; k < 4; ++k) {
        rate.perHour[k] = static_cast<float>(
            roundTo(kw * (sizing::FuelRateLoadPercents[k] / 100.0) * fullLoadSpecific(fuel, kw) * partLoad[k], step));
      }
      data.fuelRates.add(rate);

      sizing::LoadAcceptance acceptance;
      acceptance.setModel = setModel;
      acceptance.fuel = fuel;
      acceptance.aspiration = fuel == Diesel ? dieselAspiration(nominalKw) : Aspiration::Natural;
      acceptance.g2StepPercent =
          static_cast<float>(std::round(g2StepPercent(fuel, nominalKw, airCooled)));
      data.loadAcceptance.add(acceptance);
    }
  }
  return data;
}

}  // namespace planka::tools
