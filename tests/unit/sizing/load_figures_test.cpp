#include "sizing/engine/load_figures.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "sizing/load_order_test_support.h"

namespace planka::sizing {
namespace {

struct Line {
  float step, quantity, horsepower;
  const char* code;
  const char* description = "";
};

// A running kW table with rows 0 (0 hp, 0 kW), 1 (1 hp, 1.0 kW), 2 (5 hp, 4.6 kW) and then one
// row per 5 hp from 10 hp on at 0.8 kW per hp.
class LoadFigures : public ::testing::Test {
 protected:
  LoadFigures() {
    table.set(1, 1, 1.0f);
    table.set(1, 2, 1.0f);
    table.set(2, 1, 5.0f);
    table.set(2, 2, 4.6f);
    for (int r = 3; r < RunningKwRows; ++r) {
      table.set(r, 1, 5.0f * (r - 1));
      table.set(r, 2, 0.8f * 5.0f * (r - 1));
    }
  }

  LoadTotals compute(std::initializer_list<Line> lines, float lightingKw = 0) {
    loads = {};
    for (const Line& l : lines) {
      MotorLoad& m = loads.lines[static_cast<std::size_t>(++loads.loadCount)];
      m = {l.step, l.quantity, l.horsepower, l.code, l.description, 0, 0};
    }
    return computeLoadFigures(loads, lightingKw, table);
  }

  const MotorLoad& line(int i) const { return loads.lines[static_cast<std::size_t>(i)]; }

  RunningKwTable table;
  MotorLoadList loads;
};

TEST_F(LoadFigures, EmptyListGivesTheLightingLoadForEveryTotal) {
  const LoadTotals t = compute({}, 12.5f);
  EXPECT_EQ(t.totalRunningKw, 12.5f);
  EXPECT_EQ(t.totalStartingKva, 12.5f);
  EXPECT_EQ(t.worstStepKva, 12.5f);
}

TEST_F(LoadFigures, WorkedExampleBetweenTwoTableRows) {
  compute({{1, 2, 3, "G"}});
  EXPECT_EQ(line(1).runningKw, 5.6f);
  EXPECT_EQ(line(1).startingKva, 35.7f);
}

TEST_F(LoadFigures, RunningKwAtAndBetweenTableRows) {
  // Unsorted on entry; the walk goes forward once over the sorted lines.
  compute({{1, 3, 10, "A"}, {1, 2, 5, "A"}, {1, 1, 0.5f, "A"}, {1, 4, 12, "A"}, {1, 1, 1, "A"}});
  EXPECT_EQ(line(1).horsepower, 0.5f);
  EXPECT_EQ(line(1).runningKw, 0.5f);   // below row 1: between rows 0 and 1
  EXPECT_EQ(line(2).runningKw, 1.0f);   // exactly row 1
  EXPECT_EQ(line(3).runningKw, 9.2f);   // exactly row 2, times 2
  EXPECT_EQ(line(4).runningKw, 24.0f);  // exactly 10 hp, times 3
  EXPECT_FLOAT_EQ(line(5).runningKw, 4 * 9.6f);
}

TEST_F(LoadFigures, KwLoadRunsAtItsValueAndStartsAtValueTimesQuantity) {
  const LoadTotals t = compute({{1, 2, 10, "@"}});
  EXPECT_EQ(line(1).runningKw, 10.0f);
  EXPECT_EQ(line(1).startingKva, 20.0f);
  EXPECT_EQ(t.totalRunningKw, 10.0f);
}

TEST_F(LoadFigures, CodeLettersMatchInEitherCaseAndAnUnknownOneStartsWithNothing) {
  compute({{1, 1, 2, "k"}, {1, 1, 3, "K"}, {1, 1, 4, "I"}});
  EXPECT_EQ(line(1).startingKva, 17.0f);
  EXPECT_EQ(line(2).startingKva, 25.5f);
  EXPECT_EQ(line(3).startingKva, 0.0f);
}

TEST_F(LoadFigures, StartingKvaProductIsFormedInDoublePrecision) {
  // horsepower x kVA per hp x quantity in double, stored once as single precision. Any product
  // formed in single precision on the way (kVA per hp as a float, or horsepower x quantity
  // first) carries a rounding error that shows in the stored figure.
  compute({{1, 3, 1, "G"}, {1, 3, 0.33f, "B"}});
  EXPECT_EQ(line(1).startingKva, 0x1.a88314p+1f);  // 3.31650019; in single precision 3.31649995
  EXPECT_EQ(line(2).startingKva, 17.85f);          // in single precision 17.8499985
}

TEST_F(LoadFigures, SortsByStepAndWithinAStepByHorsepowerMovingWholeLines) {
  compute({{2, 1, 10, "B", "fan"}, {1, 3, 20, "C", "pump"}, {2, 2, 5, "D", "compressor"}});
  EXPECT_EQ(line(1).step, 1);
  EXPECT_EQ(line(1).quantity, 3);
  EXPECT_EQ(line(1).description, "pump");
  EXPECT_EQ(line(1).runningKw, 3 * 16.0f);
  EXPECT_EQ(line(1).startingKva, static_cast<float>(20 * 3.77 * 3));
  EXPECT_EQ(line(2).horsepower, 5);
  EXPECT_EQ(line(2).quantity, 2);
  EXPECT_EQ(line(2).codeLetter, "D");
  EXPECT_EQ(line(2).description, "compressor");
  EXPECT_EQ(line(2).runningKw, 2 * 4.6f);
  EXPECT_EQ(line(3).description, "fan");
  EXPECT_EQ(line(3).runningKw, 8.0f);  // the running kW moved with its line
}

TEST_F(LoadFigures, EqualHorsepowersKeepTheirOrder) {
  compute({{1, 1, 5, "A", "first"}, {1, 1, 5, "B", "second"}, {1, 1, 2, "C", "small"}});
  EXPECT_EQ(line(1).description, "small");
  EXPECT_EQ(line(2).description, "first");
  EXPECT_EQ(line(3).description, "second");
}

// The lines end in the order of the two bubble sorts as they are described: passes over the
// adjacent pairs, swapping when the key of the first is larger, until a pass makes no swap; by
// horsepower, then by step. Lists of every length with many equal keys, some with a NaN that
// compares with nothing, all come out in exactly that order.
TEST_F(LoadFigures, LinesEndInTheOrderOfTheTwoBubbleSorts) {
  using testing::bubbleSort;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const char* names[] = {"l1",  "l2",  "l3",  "l4",  "l5",  "l6",  "l7",  "l8",  "l9",
                         "l10", "l11", "l12", "l13", "l14", "l15", "l16", "l17", "l18"};
  std::mt19937 random(12);
  for (int list = 0; list < 400; ++list) {
    const int count = list % (MaxLoadLines + 1);
    const bool withNan = list % 7 == 3 && count > 0;
    std::vector<Line> entered;
    for (int i = 0; i < count; ++i) {
      entered.push_back({static_cast<float>(1 + random() % 4), 1,
                         static_cast<float>(5 * (1 + random() % 5)), "A", names[i]});
    }
    if (withNan) {
      Line& odd = entered[random() % entered.size()];
      (random() % 2 ? odd.horsepower : odd.step) = nan;
    }
    loads = {};
    for (const Line& l : entered) {
      loads.lines[static_cast<std::size_t>(++loads.loadCount)] = {
          l.step, l.quantity, l.horsepower, l.code, l.description, 0, 0};
    }
    computeLoadFigures(loads, 0, table);

    std::vector<Line> expected = entered;
    bubbleSort(expected, &Line::horsepower);
    bubbleSort(expected, &Line::step);
    for (int i = 1; i <= count; ++i) {
      ASSERT_EQ(line(i).description, expected[static_cast<std::size_t>(i - 1)].description)
          << "list " << list << ", line " << i;
    }
  }
}

// "@" lines make exact figures: running kW = value, starting kVA = value x quantity.
TEST_F(LoadFigures, StepDemandAddsTheRunningKwOfEarlierStepsAndTheLighting) {
  // Step 1: 20 kVA starting / 5 kW running; step 2: 30 kVA / 8 kW; lighting 10 kW.
  const LoadTotals t = compute({{2, 3.75f, 8, "@"}, {1, 4, 5, "@"}}, 10);
  EXPECT_EQ(t.worstStepKva, 45.0f);  // step 1: 10 + 20 = 30; step 2: 30 + (10 + 5) = 45
  EXPECT_EQ(t.totalStartingKva, 60.0f);
  EXPECT_EQ(t.totalRunningKw, 23.0f);
}

TEST_F(LoadFigures, LightingFormsItsOwnStepWhenNoLoadIsInStepOne) {
  EXPECT_EQ(compute({{2, 1, 2, "@"}}, 10).worstStepKva, 12.0f);
  EXPECT_EQ(compute({{3, 1, 20, "@"}}, 25).worstStepKva, 45.0f);
  EXPECT_EQ(compute({{2, 1, 1, "@"}, {4, 1, 1, "@"}}, 10).worstStepKva, 12.0f);
}

// The demands the worst step was chosen from, kept for the chart of the option report.
std::vector<std::pair<float, float>> demandsOf(const LoadTotals& t) {
  std::vector<std::pair<float, float>> demands;
  for (int i = 0; i < t.stepCount; ++i) {
    demands.emplace_back(t.steps[static_cast<std::size_t>(i)].step,
                         t.steps[static_cast<std::size_t>(i)].demandKva);
  }
  return demands;
}

TEST_F(LoadFigures, EveryStepsDemandIsKeptInStartingOrder) {
  using Demands = std::vector<std::pair<float, float>>;
  EXPECT_EQ(demandsOf(compute({{2, 3.75f, 8, "@"}, {1, 4, 5, "@"}}, 10)),
            (Demands{{1, 30}, {2, 45}}));
  // Without a load in step 1 the lighting starts on its own, as step 1.
  EXPECT_EQ(demandsOf(compute({{2, 1, 1, "@"}, {4, 1, 1, "@"}}, 10)),
            (Demands{{1, 10}, {2, 11}, {4, 12}}));
  EXPECT_EQ(demandsOf(compute({}, 12.5f)), (Demands{{1, 12.5f}}));
  // Eighteen loads, each in a step of its own after the lighting: nineteen steps.
  std::vector<Line> lines;
  for (int s = 2; s <= 19; ++s) lines.push_back({static_cast<float>(s), 1, 1, "@"});
  loads = {};
  for (const Line& l : lines) {
    loads.lines[static_cast<std::size_t>(++loads.loadCount)] = {
        l.step, l.quantity, l.horsepower, l.code, "", 0, 0};
  }
  const LoadTotals t = computeLoadFigures(loads, 1, table);
  ASSERT_EQ(t.stepCount, MaxStepDemands);
  // Step 19: its own 1 kVA and the running kW of the lighting and the seventeen loads before.
  EXPECT_EQ(demandsOf(t).back(), (std::pair<float, float>{19, 19}));
  EXPECT_EQ(t.worstStepKva, 19.0f);
}

TEST_F(LoadFigures, AllLoadsInOneStepMakeTheWorstStepTheTotal) {
  const LoadTotals t = compute({{3, 2, 10, "F"}, {3, 1, 4, "@"}, {3, 5, 1, "M"}}, 7);
  EXPECT_EQ(t.worstStepKva, t.totalStartingKva);
}

TEST_F(LoadFigures, BadTableOrCountNeitherHangsNorReadsOutside) {
  table = RunningKwTable{};  // all zero, as a truncated RUNKW.BIN leaves it
  compute({{1, 1, 10, "A"}});
  EXPECT_EQ(line(1).runningKw, 0.0f);

  loads.loadCount = 40;
  EXPECT_NO_THROW(computeLoadFigures(loads, 0, table));
  loads.loadCount = -3;
  EXPECT_EQ(computeLoadFigures(loads, 4, table).totalStartingKva, 4.0f);
}

}  // namespace
}  // namespace planka::sizing
