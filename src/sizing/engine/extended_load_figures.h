#pragma once
// The load arithmetic of a job that may ask more than the screens: any number of lines up to
// MaxJobLoadLines (steps still 1 to 18), each motor started by its own method, non-linear loads
// with their sizing factors, and the alternator kW they require. It is the screens' arithmetic
// (computeLoadFigures) generalised: the same sorts, the same single forward walk of the running
// kW table, the same sums in the same order, with each line's starting kVA by its method in place
// of the locked-rotor one. For a job of at most 18 lines that asks nothing beyond the screens,
// every figure is bit for bit the one computeLoadFigures gives (the tests prove it on random jobs).
//
// Who fills what: the engine (this unit) fills every field declared here. The fuel and load step
// figures are added beside it by their own unit (they read `lines` and `steps`).

#include <optional>
#include <vector>

#include "sizing/engine/model_data.h"
#include "sizing/engine/motor_load.h"
#include "sizing/job/job.h"

namespace planka::sizing {

// One line as the sizing leaves it.
struct LineFigures {
  JobLoad line;                // the job's line; line.load.runningKw and .startingKva are filled
  int jobIndex = 0;            // its place in Job::loads (0-based), before the sorts
  float runningKw = 0;         // as the screens compute it
  float lockedRotorKva = 0;    // hp x code letter factor x quantity, as the screens compute it
  float startingKva = 0;       // by its starting method (= lockedRotorKva across the line)
  StartingMethod method = StartingMethod::AcrossTheLine;
  std::optional<int> tapPercent;        // autotransformer and reactor
  std::optional<double> currentLimit;   // soft starter and drive, the default when not given
  std::optional<double> sizingFactor;   // a non-linear line (UPS, drive); none for a linear one
};

// One starting step, in starting order. The lighting load is on from the first step.
struct StepFigures {
  float step = 0;
  float startingKva = 0;           // the starting kVA of its own lines (the first with lighting)
  float runningKw = 0;             // the running kW of its own lines (the first with lighting)
  float demandKva = 0;             // its starting kVA + the running kW of every earlier step:
                                   // the demand the search compares
  float lockedRotorDemandKva = 0;  // the same with every motor across the line
};

struct ExtendedLoadFigures {
  std::vector<LineFigures> lines;  // by step, within a step by horsepower (the screens' order)
  std::vector<StepFigures> steps;
  // The totals the search takes, built as computeLoadFigures builds them (steps[] included,
  // at most MaxStepDemands of them).
  LoadTotals totals;
  float lockedRotorStartingKva = 0;   // totalStartingKva with every motor across the line
  float lockedRotorWorstStepKva = 0;  // worstStepKva with every motor across the line
  // Linear running kW (lighting included) + the sum of sizing factor x running kW of the
  // non-linear lines; equal to totals.totalRunningKw, bit for bit, when there is no such line.
  float alternatorKwRequired = 0;
};

// The job's lines (at most MaxJobLoadLines are taken) with the lighting load. The lines must
// pass lineRefusal; one that does not is sized across the line and linear.
ExtendedLoadFigures computeExtendedLoadFigures(const std::vector<JobLoad>& loads,
                                               float lightingKw,
                                               const RunningKwTable& runningKwTable);

}  // namespace planka::sizing
