// The extended sizing of a job: the step demands with each motor's starting kVA by its method,
// the locked-rotor figures beside them, the alternator kW of non-linear loads and the search's
// test of it, and the further option tests after the search's own.

#include "sizing/engine/extended_sizing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sizing/load_extension_test_support.h"

namespace planka::sizing {
namespace {

using testing::started;
using testing::ups;

struct Line {
  float step, quantity, horsepower;
  const char* code;
  LoadExtension extension = {};
};

// Running kW table: 0 hp 0 kW, then one row per 10 hp at 0.8 kW per hp (10 hp runs at 8 kW).
// Models, all 277/480 V three phase diesel, no derating at the site.
class ExtendedSizingTest : public ::testing::Test {
 protected:
  ExtendedSizingTest() {
    for (int r = 1; r < RunningKwRows; ++r) {
      models.runningKw.set(r, 1, 10.0f * r);
      models.runningKw.set(r, 2, 8.0f * r);
    }
    job.configuration.voltsPhase = 5;
    job.configuration.voltageDip = 6;  // 35 %: the capability is startKvaAt35 itself
    job.configuration.fuel = 1;
  }

  void addModel(float kw, float startKvaAt35) {
    const int r = ++modelCount;
    models.text.mutableRow(r) = {"F" + std::to_string(r), "M" + std::to_string(r), "277/480"};
    models.table.set(r, 1, kw);
    models.table.set(r, 5, 3);
    models.table.set(r, 7, 1000);
    models.table.set(r, 9, 77);
    models.table.set(r, 10, startKvaAt35);
  }

  void setLines(std::initializer_list<Line> lines) {
    job.loads.clear();
    for (const Line& l : lines) {
      JobLoad load;
      load.load = {l.step, l.quantity, l.horsepower, l.code, "", 0, 0};
      load.extension = l.extension;
      job.loads.push_back(load);
    }
  }

  ModelData models;
  Job job;
  int modelCount = 0;
};

TEST_F(ExtendedSizingTest, StepDemandsTakeEachMotorsStartingKvaByItsMethod) {
  // Step 1: 10 hp G across the line (59.5 kVA, 8 kW) and 20 hp G wye-delta (119 x 0.33 = 39.27
  // kVA, 16 kW); step 2: 10 hp G on an autotransformer at 50 % (14.875 kVA, 8 kW). Lighting 5.
  job.configuration.lightingKw = 5;
  setLines({{2, 1, 10, "G", started(StartingMethod::Autotransformer, 50)},
            {1, 1, 20, "G", started(StartingMethod::WyeDelta)},
            {1, 1, 10, "G"}});
  addModel(100, 1000);
  const ExtendedSizing s = sizeExtendedJob(job, models);
  ASSERT_TRUE(s.requiredEntriesMade);
  EXPECT_FALSE(s.plain);
  const ExtendedLoadFigures& f = s.figures;
  ASSERT_EQ(f.lines.size(), 3u);
  // by step, within a step by horsepower
  EXPECT_EQ(f.lines[0].jobIndex, 2);
  EXPECT_EQ(f.lines[1].jobIndex, 1);
  EXPECT_EQ(f.lines[2].jobIndex, 0);
  EXPECT_FLOAT_EQ(f.lines[1].lockedRotorKva, 119);
  EXPECT_FLOAT_EQ(f.lines[1].startingKva, 39.27f);
  EXPECT_EQ(f.lines[1].method, StartingMethod::WyeDelta);
  EXPECT_EQ(f.lines[2].tapPercent, 50);
  EXPECT_FLOAT_EQ(f.lines[2].startingKva, 14.875f);
  EXPECT_FLOAT_EQ(f.lines[2].line.load.startingKva, 14.875f);
  EXPECT_FLOAT_EQ(f.lines[2].line.load.runningKw, 8);

  ASSERT_EQ(f.steps.size(), 2u);
  EXPECT_EQ(f.steps[0].step, 1);
  EXPECT_FLOAT_EQ(f.steps[0].startingKva, 5 + 59.5f + 39.27f);
  EXPECT_FLOAT_EQ(f.steps[0].runningKw, 5 + 8 + 16);
  EXPECT_FLOAT_EQ(f.steps[0].demandKva, 103.77f);
  EXPECT_FLOAT_EQ(f.steps[0].lockedRotorDemandKva, 5 + 59.5f + 119);
  EXPECT_EQ(f.steps[1].step, 2);
  EXPECT_FLOAT_EQ(f.steps[1].startingKva, 14.875f);
  EXPECT_FLOAT_EQ(f.steps[1].runningKw, 8);
  EXPECT_FLOAT_EQ(f.steps[1].demandKva, 14.875f + 29);
  EXPECT_FLOAT_EQ(f.steps[1].lockedRotorDemandKva, 59.5f + 29);

  EXPECT_FLOAT_EQ(f.totals.worstStepKva, 103.77f);
  EXPECT_FLOAT_EQ(f.lockedRotorWorstStepKva, 183.5f);
  EXPECT_FLOAT_EQ(f.totals.totalStartingKva, 5 + 59.5f + 39.27f + 14.875f);
  EXPECT_FLOAT_EQ(f.lockedRotorStartingKva, 5 + 59.5f + 119 + 59.5f);
  EXPECT_FLOAT_EQ(f.totals.totalRunningKw, 37);
  EXPECT_EQ(f.alternatorKwRequired, f.totals.totalRunningKw);  // all linear
  ASSERT_EQ(f.totals.stepCount, 2);
  EXPECT_EQ(f.totals.steps[0].demandKva, f.steps[0].demandKva);
  EXPECT_EQ(f.totals.steps[1].demandKva, f.steps[1].demandKva);
  // the documents' list holds the sized lines
  EXPECT_EQ(s.loads.loadCount, 3);
  EXPECT_EQ(s.loads.lines[3].startingKva, f.lines[2].startingKva);
}

TEST_F(ExtendedSizingTest, AStartingMethodLetsASmallerSetStartTheLoad) {
  // 50 hp G: 297.5 kVA across the line; soft starter 3.0: 3 x 40 / 0.85 = 141.18 kVA.
  addModel(60, 150);
  addModel(60, 300);
  setLines({{1, 1, 50, "G"}});
  EXPECT_EQ(sizeExtendedJob(job, models).options.options[1].modelRow, 2);
  setLines({{1, 1, 50, "G", started(StartingMethod::SoftStarter)}});
  const ExtendedSizing s = sizeExtendedJob(job, models);
  ASSERT_GE(s.options.optionCount, 1);
  EXPECT_EQ(s.options.options[1].modelRow, 1);
  EXPECT_EQ(s.options.options[1].startMode, start_mode::AllAtOnce);
}

TEST_F(ExtendedSizingTest, NonLinearLoadsRaiseTheAlternatorKwAndPassOverSmallAlternators) {
  // A 60 kW UPS (6-pulse, 2.0), a 10 hp drive at 12-pulse (8 kW x 1.4), a linear 10 hp motor
  // and 5 kW lighting: running 60 + 8 + 8 + 5 = 81 kW; alternator 120 + 11.2 + 8 + 5 = 144.2 kW.
  job.configuration.lightingKw = 5;
  LoadExtension drive = started(StartingMethod::Vfd);
  drive.rectifier = Rectifier::TwelvePulse;
  setLines({{1, 1, 60, "@", ups()}, {1, 1, 10, "G", drive}, {1, 1, 10, "G"}});
  addModel(100, 1000);  // carries 81 kW but its alternator is below 144.2 kW
  addModel(180, 1000);
  const ExtendedSizing s = sizeExtendedJob(job, models);
  const ExtendedLoadFigures& f = s.figures;
  EXPECT_FLOAT_EQ(f.totals.totalRunningKw, 81);
  EXPECT_FLOAT_EQ(f.alternatorKwRequired, 144.2f);
  // the UPS starts with its kW, the drive with 1.25 x 8 / 0.95
  EXPECT_FLOAT_EQ(f.lines[2].startingKva, 60);
  EXPECT_EQ(f.lines[2].sizingFactor, 2.0);
  EXPECT_FLOAT_EQ(f.lines[0].startingKva, 10.5263158f);
  EXPECT_EQ(f.lines[0].sizingFactor, 1.4);
  EXPECT_EQ(f.lines[1].sizingFactor, std::nullopt);

  ASSERT_EQ(s.options.optionCount, 1);
  EXPECT_EQ(s.options.options[1].modelRow, 2);
  EXPECT_FLOAT_EQ(s.optionFigures[1].alternatorKwRequired, 144.2f);
  EXPECT_FLOAT_EQ(s.optionFigures[1].alternatorPercentOfRatedKw, 144.2f * 100 / 180);

  // A rated kW equal to the requirement passes.
  ModelData exact = models;
  exact.table.set(1, 1, f.alternatorKwRequired);
  EXPECT_EQ(sizeExtendedJob(job, exact).options.options[1].modelRow, 1);
}

TEST_F(ExtendedSizingTest, AUpsRunsAndStartsAtItsKwTimesQuantityWhereAKwLineRunsAtItsKwOnce) {
  // Two 30 kW UPS units (6-pulse filtered, 1.4) beside a "@" line of 30 kW, quantity 2.
  setLines({{1, 2, 30, "@", ups(Rectifier::SixPulseFiltered)}, {2, 2, 30, "@"}});
  addModel(200, 1000);
  const ExtendedSizing s = sizeExtendedJob(job, models);
  ASSERT_EQ(s.figures.lines.size(), 2u);
  const LineFigures& ups = s.figures.lines[0];  // step 1
  const LineFigures& kw = s.figures.lines[1];   // step 2
  ASSERT_EQ(ups.jobIndex, 0);
  EXPECT_FLOAT_EQ(ups.runningKw, 60);
  EXPECT_FLOAT_EQ(ups.startingKva, 60);
  EXPECT_FLOAT_EQ(kw.runningKw, 30);
  EXPECT_FLOAT_EQ(kw.startingKva, 60);
  EXPECT_FLOAT_EQ(s.totals.totalRunningKw, 90);
  EXPECT_FLOAT_EQ(s.figures.alternatorKwRequired, 60 * 1.4f + 30);
}

TEST_F(ExtendedSizingTest, AJobWithNoNonLinearLineRequiresItsRunningTotal) {
  setLines({{1, 3, 7.5f, "k", started(StartingMethod::PartWinding)}, {2, 1, 0.33f, "@"}});
  job.configuration.lightingKw = 0.7f;
  addModel(100, 1000);
  const ExtendedSizing s = sizeExtendedJob(job, models);
  EXPECT_EQ(s.figures.alternatorKwRequired, s.totals.totalRunningKw);
  EXPECT_EQ(s.optionFigures[1].alternatorKwRequired, s.totals.totalRunningKw);
}

TEST_F(ExtendedSizingTest, LongJobsAreSizedAndRefusedJobsAreNot) {
  std::vector<JobLoad> lines;
  for (int i = 0; i < MaxJobLoadLines; ++i) {
    JobLoad l;
    l.load = {static_cast<float>(1 + i % 18), 1, 1, "B", "", 0, 0};
    lines.push_back(l);
  }
  job.loads = lines;
  addModel(500, 5000);
  ExtendedSizing s = sizeExtendedJob(job, models);
  ASSERT_TRUE(s.requiredEntriesMade);
  EXPECT_EQ(s.figures.lines.size(), 200u);
  EXPECT_EQ(s.figures.steps.size(), 18u);
  EXPECT_EQ(s.loads.loadCount, 0);  // too long for the screens' list
  // 200 x 0.8 kW and 200 x 3.35 kVA, summed in single precision
  EXPECT_NEAR(s.figures.totals.totalRunningKw, 160, 0.01);
  EXPECT_NEAR(s.figures.totals.totalStartingKva, 670, 0.01);
  EXPECT_EQ(jobRefusal(job), "");

  job.loads.push_back(lines[0]);
  EXPECT_EQ(jobRefusal(job), "201 load lines: at most 200");
  EXPECT_FALSE(sizeExtendedJob(job, models).requiredEntriesMade);

  setLines({{1, 1, 10, "G"}, {19, 1, 10, "G"}});
  EXPECT_EQ(jobRefusal(job), "load 2: the step is not a whole number from 1 to 18");
  setLines({{1.5f, 1, 10, "G"}});
  EXPECT_EQ(jobRefusal(job), "load 1: the step is not a whole number from 1 to 18");
  setLines({{1, 1, 10, "G", started(StartingMethod::Reactor, 70)}});
  job.loads[0].sourceLine = 12;
  EXPECT_EQ(jobRefusal(job), "load 1 (line 12): tap 70: not 50, 65 or 80");
  EXPECT_FALSE(sizeExtendedJob(job, models).requiredEntriesMade);
}

TEST(OptionSearchTests, AFurtherTestPassesModelsOverWithoutEndingTheSearch) {
  ModelText text;
  ModelTable table;
  for (int r = 1; r <= 4; ++r) {
    text.mutableRow(r) = {"F", "M", "277/480"};
    table.set(r, 1, 50.0f * r);
    table.set(r, 5, 3);
    table.set(r, 7, 1000);
    table.set(r, 9, 77);
    table.set(r, 10, 1000);
  }
  SizingConfiguration configuration;
  configuration.voltsPhase = 5;
  configuration.voltageDip = 6;
  configuration.fuel = 1;
  const LoadTotals totals{45, 100, 100};
  // Without tests row 1 (45 kW of 50 is above 85 %), then row 2 ends the search.
  OptionList plain = searchOptions(configuration, totals, text, table);
  ASSERT_EQ(plain.optionCount, 2);

  std::vector<int> seen;
  const std::vector<OptionTest> tests{[&seen](const OptionCandidate& c) {
                                        seen.push_back(c.modelRow);
                                        EXPECT_EQ(c.option.ratedKw, c.model.kwByFuel(1));
                                        return true;
                                      },
                                      [](const OptionCandidate& c) { return c.modelRow != 2; }};
  const OptionList list = searchOptions(configuration, totals, text, table, {}, tests);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(list.optionCount, 2);
  EXPECT_EQ(list.options[1].modelRow, 1);
  EXPECT_EQ(list.options[2].modelRow, 3);
}

}  // namespace
}  // namespace planka::sizing
