#pragma once
// What the chart page of an option report shows, taken as they are from the values the report
// prints and the load arithmetic decided by: the starting demand of every step (the worst one
// marked) against the set's starting capability at the job's voltage dip, the all-at-once
// demand when the set meets the dip that way, and the job's running kW against the set's rated
// and derated kW. Nothing is calculated here a second time.

#include <string>
#include <vector>

#include "sizing/documents/option_report_document.h"

namespace planka::pdf {

struct ChartStep {
  int step = 0;
  float demandKva = 0;
  bool worst = false;
};

struct SizingChart {
  std::string project;   // code page 437, as in the report
  std::string setModel;  // code page 437
  std::string dipText;   // "25% VOLTAGE DIP"
  int option = 0;        // the option's number in the list
  std::vector<ChartStep> steps;
  float capabilityKva = 0;  // the set's maximum starting kVA at the dip
  bool allAtOnce = false;   // the set meets the dip with every load started at once
  float allAtOnceKva = 0;   // the total starting kVA, when allAtOnce
  float actualDipPercent = 0;
  float runningKw = 0;   // of the job, the lighting load included
  float lightingKw = 0;  // the part of it that is lighting
  float ratedKw = 0;
  float deratedKw = 0;
  float percentUsed = 0;
};

// The chart of the report that `input` writes.
SizingChart sizingChartOf(const sizing::OptionReportInput& input);

}  // namespace planka::pdf
