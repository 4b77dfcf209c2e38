/*
 * Gathers the figures of a sizing into the plain values a chart is drawn from. Both sizingChartOf
 * forms start from chartWithoutSteps, append the steps from their own source and then mark the
 * worst one, which has to come last because it searches the steps already in the chart.
 */
#include "pdf/sizing_chart.h"

#include <algorithm>

#include "sizing/engine/builtin_tables.h"

namespace planka::pdf {
namespace {

// Everything but the steps.
SizingChart chartWithoutSteps(const sizing::OptionReportInput& input) {
  const sizing::SizingOption& option = input.option;
  const sizing::LoadTotals& totals = input.totals;
  SizingChart chart;
  chart.project = input.configuration.project;
  chart.setModel = input.model.setModel;
  chart.dipText = std::string(sizing::voltageDipText(input.configuration.voltageDip));
  chart.option = input.viewedOption;
  chart.capabilityKva = option.maxStartingKva;
  chart.allAtOnce = option.startMode == sizing::start_mode::AllAtOnce;
  // Outside this mode both fields keep their 0, so a reader must look at allAtOnce before using
  // them.
  if (chart.allAtOnce) {
    chart.allAtOnceKva = totals.totalStartingKva;
    chart.actualDipPercent = option.actualDipPercent;
  }
  chart.runningKw = totals.totalRunningKw;
  chart.lightingKw = input.configuration.lightingKw;
  chart.ratedKw = option.ratedKw;
  chart.deratedKw = option.deratedKw;
  chart.percentUsed = option.percentUsed;
  return chart;
}

// The worst step is the first whose demand the load arithmetic kept as the worst.
void markWorst(SizingChart& chart, float worstStepKva) {
  // The comparison is exact, so the worst figure must be the very float of a step, not a rounded
  // one. Demands of 80, 120 and 120 with a worst of 120 mark the second step only; with no match
  // no step is marked.
  for (ChartStep& step : chart.steps) {
    if (step.demandKva == worstStepKva) {
      step.worst = true;
      return;
    }
  }
}

}  // namespace

bool SizingChart::startersSave() const {
  if (!lockedRotorKnown) return false;
  return std::any_of(steps.begin(), steps.end(), [](const ChartStep& step) {
    return step.lockedRotorDemandKva != step.demandKva;
  });
}

SizingChart sizingChartOf(const sizing::OptionReportInput& input) {
  SizingChart chart = chartWithoutSteps(input);
  chart.lockedRotorKnown = true;
  // Keeps the loop inside the fixed array of steps, and a negative count gives a chart without
  // steps.
  const int stepCount = std::clamp(input.totals.stepCount, 0, sizing::MaxStepDemands);
  for (int i = 0; i < stepCount; ++i) {
    const sizing::StepDemand& step = input.totals.steps[static_cast<std::size_t>(i)];
    chart.steps.push_back({static_cast<int>(step.step), step.demandKva, step.demandKva, false});
  }
  markWorst(chart, input.totals.worstStepKva);
  return chart;
}

SizingChart sizingChartOf(const sizing::OptionReportInput& input,
                          const sizing::ExtendedLoadFigures& figures) {
  SizingChart chart = chartWithoutSteps(input);
  chart.lockedRotorKnown = true;
  // A requirement of 120 kW over 100 kW running is kept; one of 100 leaves the field at 0, which
  // means nothing to show.
  if (figures.alternatorKwRequired > figures.totals.totalRunningKw) {
    chart.alternatorKw = figures.alternatorKwRequired;
  }
  for (const sizing::StepFigures& step : figures.steps) {
    chart.steps.push_back(
        {static_cast<int>(step.step), step.demandKva, step.lockedRotorDemandKva, false});
  }
  // The steps come from figures but the worst demand from input, so both must stem from the same
  // calculation for the exact match to succeed.
  markWorst(chart, input.totals.worstStepKva);
  return chart;
}

}  // namespace planka::pdf
