#include "pdf/sizing_chart.h"

#include <algorithm>

#include "sizing/engine/builtin_tables.h"

namespace planka::pdf {

SizingChart sizingChartOf(const sizing::OptionReportInput& input) {
  const sizing::SizingOption& option = input.option;
  const sizing::LoadTotals& totals = input.totals;
  SizingChart chart;
  chart.project = input.configuration.project;
  chart.setModel = input.model.setModel;
  chart.dipText = std::string(sizing::voltageDipText(input.configuration.voltageDip));
  chart.option = input.viewedOption;

  const int stepCount = std::clamp(totals.stepCount, 0, sizing::MaxStepDemands);
  bool worstMarked = false;
  for (int i = 0; i < stepCount; ++i) {
    const sizing::StepDemand& step = totals.steps[static_cast<std::size_t>(i)];
    // The worst step is the first whose demand the load arithmetic kept as the worst.
    const bool worst = !worstMarked && step.demandKva == totals.worstStepKva;
    worstMarked = worstMarked || worst;
    chart.steps.push_back({static_cast<int>(step.step), step.demandKva, worst});
  }

  chart.capabilityKva = option.maxStartingKva;
  chart.allAtOnce = option.startMode == sizing::start_mode::AllAtOnce;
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

}  // namespace planka::pdf
