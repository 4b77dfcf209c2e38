#pragma once
// What the "Fuel and load steps" page of an option report shows, taken as they are from the
// sizing of the job: the set's fuel table at 25, 50, 75 and 100 % of its rating beside the rate
// at the job's load, the run time of the job's tank and the fuel of its NFPA 110 class, and each
// starting step's pick-up in percent of the rated kW against the set's G2 load acceptance.
// Nothing is calculated here a second time.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "sizing/engine/extended_sizing.h"
#include "sizing/engine/model_data.h"
#include "sizing/job/job.h"

namespace planka::pdf {

struct FuelStepsPage {
  std::string project;   // code page 437, as in the report
  std::string setModel;  // code page 437
  std::string fuelText;  // "DIESEL"
  int option = 0;
  float ratedKw = 0;
  float runningKw = 0;     // of the job, the lighting included
  float loadPercent = 0;   // runningKw x 100 / ratedKw
  std::string unit;        // "gal/h" or "ft3/h"
  std::optional<std::array<float, 4>> rates;  // at 25, 50, 75, 100 %; none: no data
  std::optional<float> perHour;               // at the job's load
  bool lightLoad = false;                     // the 25 % rate taken below a quarter load
  bool liquidFuel = true;
  std::optional<double> tankGallons;          // asked by the job
  std::optional<float> runHours;
  std::optional<double> classHours;           // asked by the job
  std::optional<float> classFuelGallons;
  std::vector<int> steps;                     // step numbers, in starting order
  std::vector<float> pickupPercent;           // per step
  std::optional<float> acceptancePercent;     // none: no data
  std::string aspiration;                     // "turbo", "" with no data
  float largestPickupPercent = 0;
  bool frequencyClassG2 = false;              // the steps were a test of the search
};

// The page of option `option` (1 to its option count) of a sized job.
FuelStepsPage fuelStepsPageOf(const sizing::Job& job, const sizing::ExtendedSizing& sizing,
                              int option, const sizing::ModelData& models);

}  // namespace planka::pdf
