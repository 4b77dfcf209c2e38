#include "sizing/engine/load_figures.h"

#include <algorithm>
#include <utility>

#include "common/format/number_format.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/interpolate.h"

namespace planka::sizing {
namespace {

// Bubble sort of lines 1 to count on a key, repeated until a pass makes no swap; equal keys keep
// their order. `swapLines` moves the fields that travel with a line at this stage.
template <typename Key, typename Swap>
void bubbleSort(MotorLoadList& loads, int count, Key key, Swap swapLines) {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int i = 1; i <= count - 1; ++i) {
      MotorLoad& a = loads.lines[static_cast<std::size_t>(i)];
      MotorLoad& b = loads.lines[static_cast<std::size_t>(i) + 1];
      if (key(a) > key(b)) {
        swapLines(a, b);
        swapped = true;
      }
    }
  }
}

void swapEnteredFields(MotorLoad& a, MotorLoad& b) {
  std::swap(a.step, b.step);
  std::swap(a.quantity, b.quantity);
  std::swap(a.horsepower, b.horsepower);
  std::swap(a.codeLetter, b.codeLetter);
  std::swap(a.description, b.description);
}

void fillRunningKw(MotorLoadList& loads, int count, const RunningKwTable& table) {
  // One forward walk: the lines are sorted by horsepower, so the row pointer never goes back.
  int j = 1;
  for (int i = 1; i <= count; ++i) {
    MotorLoad& line = loads.lines[static_cast<std::size_t>(i)];
    while (line.horsepower > table.hp(j) && j < RunningKwRows - 1) ++j;
    if (line.horsepower == table.hp(j)) {
      line.runningKw = table.kwPerMotor(j) * line.quantity;
    } else {
      line.runningKw = interpolate(table.hp(j), table.hp(j - 1), table.kwPerMotor(j),
                                   table.kwPerMotor(j - 1), line.horsepower) *
                       line.quantity;
    }
  }
}

float startingKvaOf(const MotorLoad& line) {
  const int row = findCodeLetter(line.codeLetter);
  if (row == 0) return 0.0f;
  const double kvaPerHp = readAsNumber(codeLetterRow(row).kvaPerHp);
  return static_cast<float>(static_cast<double>(line.horsepower) * kvaPerHp *
                            static_cast<double>(line.quantity));
}

}  // namespace

LoadTotals computeLoadFigures(MotorLoadList& loads, float lightingKw,
                              const RunningKwTable& runningKwTable) {
  const int count = std::clamp<int>(loads.loadCount, 0, MaxLoadLines);
  LoadTotals totals;

  bubbleSort(
      loads, count, [](const MotorLoad& m) { return m.horsepower; }, swapEnteredFields);

  fillRunningKw(loads, count, runningKwTable);

  totals.totalRunningKw = 0;
  for (int i = 1; i <= count; ++i) {
    MotorLoad& line = loads.lines[static_cast<std::size_t>(i)];
    // A load given in kW is its own running kW; its quantity counts only for starting.
    if (line.codeLetter == "@") line.runningKw = line.horsepower;
    totals.totalRunningKw = totals.totalRunningKw + line.runningKw;
  }

  bubbleSort(
      loads, count, [](const MotorLoad& m) { return m.step; },
      [](MotorLoad& a, MotorLoad& b) {
        swapEnteredFields(a, b);
        std::swap(a.runningKw, b.runningKw);
      });

  // The demand of a step is its own starting kVA plus the running kW of all earlier steps; the
  // lighting load starts with step 1.
  float currentStep = 1;
  float stepStartingSum = lightingKw;
  float stepRunningSum = lightingKw;
  float earlierRunningKw = 0;
  totals.worstStepKva = 0;
  totals.totalStartingKva = 0;
  totals.stepCount = 0;
  auto closeStep = [&] {
    const float demand = stepStartingSum + earlierRunningKw;
    if (demand > totals.worstStepKva) totals.worstStepKva = demand;
    if (totals.stepCount < MaxStepDemands) {
      totals.steps[static_cast<std::size_t>(totals.stepCount++)] = {currentStep, demand};
    }
    stepStartingSum = 0;
    earlierRunningKw = earlierRunningKw + stepRunningSum;
    stepRunningSum = 0;
  };
  for (int i = 1; i <= count; ++i) {
    MotorLoad& line = loads.lines[static_cast<std::size_t>(i)];
    if (line.step != currentStep) {
      closeStep();
      currentStep = line.step;
    }
    line.startingKva = startingKvaOf(line);
    stepStartingSum = stepStartingSum + line.startingKva;
    totals.totalStartingKva = totals.totalStartingKva + line.startingKva;
    stepRunningSum = stepRunningSum + line.runningKw;
  }
  closeStep();

  totals.totalRunningKw = totals.totalRunningKw + lightingKw;
  totals.totalStartingKva = totals.totalStartingKva + lightingKw;
  return totals;
}

}  // namespace planka::sizing
