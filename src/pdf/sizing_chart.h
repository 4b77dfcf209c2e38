#pragma once
// What the chart page of an option report shows, taken as they are from the values the report
// prints and the load arithmetic decided by: the demand of every step the option search compared
// (the step's starting kVA plus the running kW of every earlier step, the worst one marked)
// against the set's starting capability at the job's voltage dip, beside it the demand the same
// step would make with every motor started across the line (so the engineer sees what the
// starters save), the all-at-once demand when the set meets the dip that way, and the job's
// running kW against the set's rated and derated kW. Nothing is calculated here a second time.

#include <string>
#include <vector>

#include "sizing/documents/option_report_document.h"
#include "sizing/engine/extended_load_figures.h"

namespace planka::pdf {

struct ChartStep {
  int step = 0;
  float demandKva = 0;             // the demand the search compared
  float lockedRotorDemandKva = 0;  // the same with every motor across the line
  bool worst = false;
};

struct SizingChart {
  std::string project;   // code page 437, as in the report
  std::string setModel;  // code page 437
  std::string dipText;   // "25% VOLTAGE DIP"
  int option = 0;        // the option's number in the list
  std::vector<ChartStep> steps;
  // The steps' locked-rotor demands are known (a sizing, not a report read back from its text,
  // which prints only the starting kVA the search used).
  bool lockedRotorKnown = false;
  float capabilityKva = 0;  // the set's maximum starting kVA at the dip
  bool allAtOnce = false;   // the set meets the dip with every load started at once
  float allAtOnceKva = 0;   // the total starting kVA, when allAtOnce
  float actualDipPercent = 0;
  float runningKw = 0;   // of the job, the lighting load included
  float lightingKw = 0;  // the part of it that is lighting
  float ratedKw = 0;
  float deratedKw = 0;
  float percentUsed = 0;
  // The alternator kW the job requires (its linear running kW plus each non-linear load's running
  // kW times its sizing factor), when non-linear loads make it more than the running kW; 0 when
  // they do not or when it is not known (a report read back from its text).
  float alternatorKw = 0;

  // Some step would demand more with its motors across the line: the lighter bars are drawn.
  bool startersSave() const;
};

// The chart of the report that `input` writes, for the screens' sizing: every motor starts
// across the line, so each step's locked-rotor demand is its demand.
SizingChart sizingChartOf(const sizing::OptionReportInput& input);

// The same with the figures of a job's sizing: its steps, each with its locked-rotor demand
// beside the demand the search compared, and the alternator kW its non-linear loads require.
SizingChart sizingChartOf(const sizing::OptionReportInput& input,
                          const sizing::ExtendedLoadFigures& figures);

}  // namespace planka::pdf
