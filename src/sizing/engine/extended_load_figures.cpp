#include "sizing/engine/extended_load_figures.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "common/format/number_format.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/interpolate.h"
#include "sizing/engine/starting_method.h"

namespace planka::sizing {
namespace {

struct SortEntry {
  float key;
  std::size_t line;
};

// Rising keys, equal keys in their present order: the bubble sort of the screens' arithmetic,
// done by insertion as computeLoadFigures does it (a NaN compares with nothing and stays where
// it is, each side sorted apart), for any number of lines. order[0] is unused.
template <typename Key>
void sortOrder(std::vector<std::size_t>& order, Key key) {
  const std::size_t count = order.size() - 1;
  std::vector<SortEntry> entries(order.size());
  entries[0] = {-std::numeric_limits<float>::infinity(), 0};
  for (std::size_t k = 1; k <= count; ++k) entries[k] = {key(order[k]), order[k]};
  for (std::size_t k = 2; k <= count; ++k) {
    SortEntry* place = &entries[k];
    const SortEntry moving = *place;
    for (; place[-1].key > moving.key; --place) *place = place[-1];
    *place = moving;
  }
  for (std::size_t k = 1; k <= count; ++k) order[k] = entries[k].line;
}

// The kVA per horsepower of a code letter row (0 for row 0), read from the table's text.
double kvaPerHpOfRow(int row) {
  return row < 1 ? 0.0 : readAsNumber(codeLetterRow(row).kvaPerHp);
}

// The code letter table row of a line: the first whose letter is its code (0 for none). A UPS is
// given by its input kW and takes its load without inrush: it is sized as a "@" line.
int codeRowOf(const JobLoad& line) {
  if (line.extension.kind == LoadKind::Ups) return findCodeLetter("@");
  if (line.load.codeLetter.size() != 1) return 0;
  return findCodeLetter(line.load.codeLetter);
}

}  // namespace

ExtendedLoadFigures computeExtendedLoadFigures(const std::vector<JobLoad>& loads,
                                               float lightingKw,
                                               const RunningKwTable& runningKwTable) {
  const std::size_t count = std::min<std::size_t>(loads.size(), MaxJobLoadLines);
  ExtendedLoadFigures figures;
  LoadTotals& totals = figures.totals;

  // Lines are taken by their index into `loads`, plus one: place 0 is unused, as in the screens'.
  std::vector<std::size_t> order(count + 1);
  for (std::size_t k = 0; k <= count; ++k) order[k] = k;
  auto lineAt = [&](std::size_t number) -> const JobLoad& { return loads[number - 1]; };

  // The horsepower order first; the running kW are found walking it, and summed in it.
  sortOrder(order, [&](std::size_t n) { return lineAt(n).load.horsepower; });

  std::vector<LineFigures> byNumber(count + 1);
  const float* const hp = runningKwTable.values().data() + RunningKwRows;
  const float* const kwPerMotor = runningKwTable.values().data() + 2 * RunningKwRows;
  totals.totalRunningKw = 0;
  float alternatorKw = 0;
  int j = 1;
  for (std::size_t k = 1; k <= count; ++k) {
    const std::size_t number = order[k];
    const JobLoad& line = lineAt(number);
    LineFigures& f = byNumber[number];
    f.line = line;
    f.jobIndex = static_cast<int>(number - 1);
    const float horsepower = line.load.horsepower;
    const float quantity = line.load.quantity;
    while (j < RunningKwRows - 1 && horsepower > hp[j]) ++j;
    if (line.extension.kind == LoadKind::Ups) {
      // A UPS is given by the input kW of one unit: the line runs at that times the quantity,
      // as it starts at that times the quantity. (A "@" line keeps the screens' rule below.)
      f.runningKw = horsepower * quantity;
    } else if (isGivenInKw(line)) {
      // A load given in kW is its own running kW; its quantity counts only for starting.
      f.runningKw = horsepower;
    } else if (horsepower == hp[j]) {
      f.runningKw = kwPerMotor[j] * quantity;
    } else {
      f.runningKw =
          interpolate(hp[j], hp[j - 1], kwPerMotor[j], kwPerMotor[j - 1], horsepower) * quantity;
    }
    totals.totalRunningKw = totals.totalRunningKw + f.runningKw;

    // The alternator heating: a linear line counts its running kW, a non-linear one its sizing
    // factor times that, in the same order as the running total, so that with no non-linear
    // line the two sums are the same to the last bit.
    f.sizingFactor = sizingFactorOf(line.extension);
    const float heating =
        f.sizingFactor ? static_cast<float>(*f.sizingFactor * static_cast<double>(f.runningKw))
                       : f.runningKw;
    alternatorKw = alternatorKw + heating;

    f.method = startingMethodOf(line.extension);
    f.tapPercent = tapOf(line.extension);
    f.currentLimit = currentLimitOf(line.extension);
  }

  // Then by step, stably, so that within a step the horsepower order stays.
  sortOrder(order, [&](std::size_t n) { return lineAt(n).load.step; });

  // The demand of a step is its own starting kVA plus the running kW of all earlier steps; the
  // lighting load starts with step 1. The same walk sums the locked-rotor figures beside.
  float currentStep = 1;
  float stepStartingSum = lightingKw;
  float stepLockedRotorSum = lightingKw;
  float stepRunningSum = lightingKw;
  float earlierRunningKw = 0;
  totals.worstStepKva = 0;
  totals.totalStartingKva = 0;
  totals.stepCount = 0;
  figures.lockedRotorStartingKva = 0;
  figures.lockedRotorWorstStepKva = 0;
  auto closeStep = [&] {
    const float demand = stepStartingSum + earlierRunningKw;
    const float lockedRotorDemand = stepLockedRotorSum + earlierRunningKw;
    if (demand > totals.worstStepKva) totals.worstStepKva = demand;
    if (lockedRotorDemand > figures.lockedRotorWorstStepKva) {
      figures.lockedRotorWorstStepKva = lockedRotorDemand;
    }
    if (totals.stepCount < MaxStepDemands) {
      totals.steps[static_cast<std::size_t>(totals.stepCount++)] = {currentStep, demand};
    }
    figures.steps.push_back(
        {currentStep, stepStartingSum, stepRunningSum, demand, lockedRotorDemand});
    stepStartingSum = 0;
    stepLockedRotorSum = 0;
    earlierRunningKw = earlierRunningKw + stepRunningSum;
    stepRunningSum = 0;
  };
  figures.lines.reserve(count);
  for (std::size_t k = 1; k <= count; ++k) {
    LineFigures& f = byNumber[order[k]];
    const MotorLoad& load = f.line.load;
    if (load.step != currentStep) {
      closeStep();
      currentStep = load.step;
    }
    const int row = codeRowOf(f.line);
    f.lockedRotorKva = row == 0 ? 0.0f
                                : static_cast<float>(static_cast<double>(load.horsepower) *
                                                     kvaPerHpOfRow(row) *
                                                     static_cast<double>(load.quantity));
    f.startingKva = startingKvaByMethod(f.line.extension, f.lockedRotorKva, f.runningKw);
    f.line.load.runningKw = f.runningKw;
    f.line.load.startingKva = f.startingKva;
    stepStartingSum = stepStartingSum + f.startingKva;
    stepLockedRotorSum = stepLockedRotorSum + f.lockedRotorKva;
    totals.totalStartingKva = totals.totalStartingKva + f.startingKva;
    figures.lockedRotorStartingKva = figures.lockedRotorStartingKva + f.lockedRotorKva;
    stepRunningSum = stepRunningSum + f.runningKw;
    figures.lines.push_back(std::move(f));
  }
  closeStep();

  totals.totalRunningKw = totals.totalRunningKw + lightingKw;
  totals.totalStartingKva = totals.totalStartingKva + lightingKw;
  figures.lockedRotorStartingKva = figures.lockedRotorStartingKva + lightingKw;
  figures.alternatorKwRequired = alternatorKw + lightingKw;
  return figures;
}

}  // namespace planka::sizing
