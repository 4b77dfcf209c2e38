#include "sizing/engine/load_figures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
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

// Place k holds line k: the order before the sorts.
constexpr LineOrder InEnteredOrder = [] {
  LineOrder order{};
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<std::uint8_t>(k);
  return order;
}();

// A line number with its sort key beside it, so that one move shifts both.
struct SortEntry {
  float key;
  std::uint8_t line;
};

// Rising keys, equal keys in their present order: what the bubble sort of the lines gives
// (passes over the adjacent pairs, swapping when key(i) > key(i + 1), until a pass makes no
// swap), done by insertion. Both are the stable sort; a NaN, which only a damaged job could
// hold, compares with nothing and so stays in its place in both, each side sorted apart.
template <typename Key>
void sortOrder(LineOrder& order, int count, Key key) {
  std::array<SortEntry, MaxLoadLines + 1> entries;
  // No key is below minus infinity (nor is a NaN), so every insertion stops at place 1 without
  // a test of the place.
  entries[0] = {-std::numeric_limits<float>::infinity(), 0};
  for (int k = 1; k <= count; ++k) {
    const std::uint8_t line = order[static_cast<std::size_t>(k)];
    entries[static_cast<std::size_t>(k)] = {key(line), line};
  }
  for (int k = 2; k <= count; ++k) {
    SortEntry* place = &entries[static_cast<std::size_t>(k)];
    const SortEntry moving = *place;
    for (; place[-1].key > moving.key; --place) *place = place[-1];
    *place = moving;
  }
  for (int k = 1; k <= count; ++k) {
    order[static_cast<std::size_t>(k)] = entries[static_cast<std::size_t>(k)].line;
  }
}

// The same stable sort by step, by counting, for steps as the load screen takes them: whole
// numbers from 1 to 18. Each line goes straight to its place, the lines of one step
// in their present order. Returns false, having changed nothing, when a step is anything else
// (a damaged job); the insertion sort then takes the list.
bool sortOrderByWholeSteps(LineOrder& order, int count, const MotorLoadList& loads) {
  std::array<std::uint8_t, MaxLoadLines + 1> stepOf;  // by place
  // firstPlace[s + 1] counts the lines of step s first; summed up, firstPlace[s] is the place
  // of the first line of step s.
  std::array<std::uint8_t, MaxLoadLines + 2> firstPlace{};
  for (int k = 1; k <= count; ++k) {
    const float step = loads.lines[order[static_cast<std::size_t>(k)]].step;
    if (!(step >= 1 && step <= static_cast<float>(MaxLoadLines))) return false;
    const auto whole = static_cast<std::uint8_t>(step);
    if (static_cast<float>(whole) != step) return false;
    stepOf[static_cast<std::size_t>(k)] = whole;
    ++firstPlace[static_cast<std::size_t>(whole) + 1];
  }
  firstPlace[1] = 1;
  for (std::size_t s = 2; s <= MaxLoadLines; ++s) {
    firstPlace[s] = static_cast<std::uint8_t>(firstPlace[s] + firstPlace[s - 1]);
  }
  LineOrder sorted;
  for (int k = 1; k <= count; ++k) {
    std::uint8_t& place = firstPlace[stepOf[static_cast<std::size_t>(k)]];
    sorted[place++] = order[static_cast<std::size_t>(k)];
  }
  std::copy(sorted.begin() + 1, sorted.begin() + 1 + count, order.begin() + 1);
  return true;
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

// What a line's code letter says, read from it once: the row of CodeLetterTable (the first
// whose upper- or lower-case letter is the code; 0 for none: every letter of the table is one
// character, so a longer or empty code is in none), and whether the line is given in kW ("@").
struct LineCode {
  std::uint8_t row = 0;
  bool givenInKw = false;
};

LineCode codeOf(const MotorLoad& line, const std::array<std::uint8_t, 256>& rowOfCode) {
  if (line.codeLetter.size() != 1) return {};
  const char letter = line.codeLetter[0];
  return {rowOfCode[static_cast<unsigned char>(letter)], letter == '@'};
}

// Lines 1 to count take their places in the order: place k gets line order[k]. Each cycle of
// the permutation is followed once, so that only the lines that change place move, each once,
// and one line per cycle twice (through `moving`). The order is used up: each place is marked
// as its own once it holds its line.
void moveLinesInto(MotorLoadList& loads, LineOrder& order, int count) {
  MotorLoad moving;
  for (std::size_t start = 1; start <= static_cast<std::size_t>(count); ++start) {
    if (order[start] == start) continue;  // in its place from the start, or moved there
    moving = std::move(loads.lines[start]);
    std::size_t place = start;
    while (order[place] != start) {
      const std::size_t from = order[place];
      loads.lines[place] = std::move(loads.lines[from]);
      order[place] = static_cast<std::uint8_t>(place);
      place = from;
    }
    loads.lines[place] = std::move(moving);
    order[place] = static_cast<std::uint8_t>(place);
  }
}

}  // namespace

LoadTotals computeLoadFigures(MotorLoadList& loads, float lightingKw,
                              const RunningKwTable& runningKwTable) {
  const int count = std::clamp<int>(loads.loadCount, 0, MaxLoadLines);
  LoadTotals totals;

  // The horsepower order first; the running kW are found walking it, and summed in it.
  LineOrder order = InEnteredOrder;
  sortOrder(order, count, [&](std::uint8_t i) { return loads.lines[i].horsepower; });

  // The row pointer stays within rows 1 to 99, so both columns are read straight from the table.
  const float* const hp = runningKwTable.values().data() + RunningKwRows;
  const float* const kwPerMotor = runningKwTable.values().data() + 2 * RunningKwRows;
  const auto& rows = rowOfCode();
  std::array<LineCode, MaxLoadLines + 1> codes;  // by line number
  totals.totalRunningKw = 0;
  // One forward walk: the lines are taken by horsepower, so the row pointer never goes back.
  int j = 1;
  for (int k = 1; k <= count; ++k) {
    const std::uint8_t number = order[static_cast<std::size_t>(k)];
    MotorLoad& line = loads.lines[number];
    const LineCode code = codeOf(line, rows);
    codes[number] = code;
    while (j < RunningKwRows - 1 && line.horsepower > hp[j]) ++j;
    if (code.givenInKw) {
      // A load given in kW is its own running kW; its quantity counts only for starting.
      line.runningKw = line.horsepower;
    } else if (line.horsepower == hp[j]) {
      line.runningKw = kwPerMotor[j] * line.quantity;
    } else {
      line.runningKw =
          interpolate(hp[j], hp[j - 1], kwPerMotor[j], kwPerMotor[j - 1], line.horsepower) *
          line.quantity;
    }
    totals.totalRunningKw = totals.totalRunningKw + line.runningKw;
  }

  // Then by step, stably, so that within a step the horsepower order stays.
  if (!sortOrderByWholeSteps(order, count, loads)) {
    sortOrder(order, count, [&](std::uint8_t i) { return loads.lines[i].step; });
  }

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
  for (int k = 1; k <= count; ++k) {
    const std::uint8_t number = order[static_cast<std::size_t>(k)];
    MotorLoad& line = loads.lines[number];
    if (line.step != currentStep) {
      closeStep();
      currentStep = line.step;
    }
    const std::size_t row = codes[number].row;
    line.startingKva = row == 0
                           ? 0.0f
                           : static_cast<float>(static_cast<double>(line.horsepower) *
                                                kvaPerHp[row] * static_cast<double>(line.quantity));
    stepStartingSum = stepStartingSum + line.startingKva;
    totals.totalStartingKva = totals.totalStartingKva + line.startingKva;
    stepRunningSum = stepRunningSum + line.runningKw;
  }
  closeStep();

  // The lines take their places last, their figures with them.
  moveLinesInto(loads, order, count);

  totals.totalRunningKw = totals.totalRunningKw + lightingKw;
  totals.totalStartingKva = totals.totalStartingKva + lightingKw;
  return totals;
}

}  // namespace planka::sizing
