#include "sizing/engine/load_figures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/format/number_format.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/interpolate.h"

namespace planka::sizing {
namespace {

// The lines 1 to count in sorted order, as line numbers: order[k] is the line that goes to
// place k. The two sorts work on these and the lines move once, at the end, instead of moving
// their texts at every swap.
using LineOrder = std::array<std::uint8_t, MaxLoadLines + 1>;

// Rising keys, equal keys in their present order: what the bubble sort of the lines gives
// (passes over the adjacent pairs, swapping when key(i) > key(i + 1), until a pass makes no
// swap), done by insertion. Both are the stable sort; a NaN, which only a damaged job could
// hold, compares with nothing and so stays in its place in both, each side sorted apart.
template <typename Key>
void sortOrder(LineOrder& order, int count, Key key) {
  std::array<float, MaxLoadLines + 1> keys{};
  for (int k = 1; k <= count; ++k) {
    keys[static_cast<std::size_t>(k)] = key(order[static_cast<std::size_t>(k)]);
  }
  for (int k = 2; k <= count; ++k) {
    const float moving = keys[static_cast<std::size_t>(k)];
    const std::uint8_t line = order[static_cast<std::size_t>(k)];
    int place = k;
    for (; place > 1 && keys[static_cast<std::size_t>(place - 1)] > moving; --place) {
      keys[static_cast<std::size_t>(place)] = keys[static_cast<std::size_t>(place - 1)];
      order[static_cast<std::size_t>(place)] = order[static_cast<std::size_t>(place - 1)];
    }
    keys[static_cast<std::size_t>(place)] = moving;
    order[static_cast<std::size_t>(place)] = line;
  }
}

// The kVA per horsepower of each code letter row, read from the table's texts once.
const std::array<double, CodeLetterCount + 1>& kvaPerHpByRow() {
  static const std::array<double, CodeLetterCount + 1> numbers = [] {
    std::array<double, CodeLetterCount + 1> n{};
    for (int r = 1; r <= CodeLetterCount; ++r) {
      n[static_cast<std::size_t>(r)] = readAsNumber(codeLetterRow(r).kvaPerHp);
    }
    return n;
  }();
  return numbers;
}

// The first code letter row of each one-character code (0 for none), built from the table: the
// rows are entered from the last to the first, so that the first row holding a letter keeps it.
const std::array<std::uint8_t, 256>& rowOfCode() {
  static const std::array<std::uint8_t, 256> rows = [] {
    std::array<std::uint8_t, 256> r{};
    for (int row = CodeLetterCount; row >= 1; --row) {
      for (std::string_view letter : {codeLetterRow(row).upper, codeLetterRow(row).lower}) {
        if (letter.size() == 1) {
          r[static_cast<unsigned char>(letter[0])] = static_cast<std::uint8_t>(row);
        }
      }
    }
    return r;
  }();
  return rows;
}

// The row of CodeLetterTable of a line's code: the first whose upper- or lower-case letter is
// the code. Every letter of the table is one character, so a longer or empty code is in none.
int codeLetterRowOf(const MotorLoad& line) {
  if (line.codeLetter.size() != 1) return 0;
  return rowOfCode()[static_cast<unsigned char>(line.codeLetter[0])];
}

void fillRunningKw(MotorLoadList& loads, const LineOrder& order, int count,
                   const RunningKwTable& table) {
  // The row pointer stays within rows 1 to 99, so both columns are read straight from the table.
  const auto& values = table.values();
  const auto hp = [&](int row) { return values[static_cast<std::size_t>(RunningKwRows + row)]; };
  const auto kwPerMotor = [&](int row) {
    return values[static_cast<std::size_t>(2 * RunningKwRows + row)];
  };
  // One forward walk: the lines are taken by horsepower, so the row pointer never goes back.
  int j = 1;
  for (int k = 1; k <= count; ++k) {
    MotorLoad& line = loads.lines[order[static_cast<std::size_t>(k)]];
    while (line.horsepower > hp(j) && j < RunningKwRows - 1) ++j;
    if (line.horsepower == hp(j)) {
      line.runningKw = kwPerMotor(j) * line.quantity;
    } else {
      line.runningKw =
          interpolate(hp(j), hp(j - 1), kwPerMotor(j), kwPerMotor(j - 1), line.horsepower) *
          line.quantity;
    }
  }
}

// Lines 1 to count take their places in the order: place k gets line order[k]. Each cycle of
// the permutation is followed once, so every line moves once.
void moveLinesInto(MotorLoadList& loads, const LineOrder& order, int count) {
  std::array<bool, MaxLoadLines + 1> placed{};
  for (int start = 1; start <= count; ++start) {
    if (placed[static_cast<std::size_t>(start)]) continue;
    placed[static_cast<std::size_t>(start)] = true;
    std::size_t place = static_cast<std::size_t>(start);
    if (order[place] == place) continue;
    MotorLoad first = std::move(loads.lines[place]);
    while (order[place] != start) {
      const std::size_t from = order[place];
      loads.lines[place] = std::move(loads.lines[from]);
      placed[from] = true;
      place = from;
    }
    loads.lines[place] = std::move(first);
  }
}

}  // namespace

LoadTotals computeLoadFigures(MotorLoadList& loads, float lightingKw,
                              const RunningKwTable& runningKwTable) {
  const int count = std::clamp<int>(loads.loadCount, 0, MaxLoadLines);
  LoadTotals totals;

  // The horsepower order first; the running kW are found walking it, and summed in it.
  LineOrder order{};
  for (int k = 0; k <= MaxLoadLines; ++k)
    order[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k);
  sortOrder(order, count, [&](std::uint8_t i) { return loads.lines[i].horsepower; });

  fillRunningKw(loads, order, count, runningKwTable);

  totals.totalRunningKw = 0;
  for (int k = 1; k <= count; ++k) {
    MotorLoad& line = loads.lines[order[static_cast<std::size_t>(k)]];
    // A load given in kW is its own running kW; its quantity counts only for starting.
    if (line.codeLetter == "@") line.runningKw = line.horsepower;
    totals.totalRunningKw = totals.totalRunningKw + line.runningKw;
  }

  // Then by step, stably, so that within a step the horsepower order stays; the lines move once,
  // their running kW with them.
  sortOrder(order, count, [&](std::uint8_t i) { return loads.lines[i].step; });
  moveLinesInto(loads, order, count);

  // The demand of a step is its own starting kVA plus the running kW of all earlier steps; the
  // lighting load starts with step 1.
  const auto& kvaPerHp = kvaPerHpByRow();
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
    const int row = codeLetterRowOf(line);
    line.startingKva = row == 0 ? 0.0f
                                : static_cast<float>(static_cast<double>(line.horsepower) *
                                                     kvaPerHp[static_cast<std::size_t>(row)] *
                                                     static_cast<double>(line.quantity));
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
