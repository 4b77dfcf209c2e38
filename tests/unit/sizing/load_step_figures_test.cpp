// The load steps against the engine: each line's starting kW by its starting power factor, each
// step's pick-up against the set's load acceptance, and frequency class G2 as a test of the
// search; against figures worked by hand.

#include "sizing/engine/load_step_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sizing/engine/engine_data_files.h"
#include "sizing/engine/extended_sizing.h"
#include "sizing/engine/job_sizing.h"
#include "sizing/engine/model_data_files.h"
#include "sizing/load_extension_test_support.h"

namespace planka::sizing {
namespace {

using testing::started;

// A running kW table at 0.8 kW per hp: row 1 is 10 hp (8 kW), row 2 300 hp (240 kW).
RunningKwTable straightRunningKw() {
  RunningKwTable table;
  table.set(1, 1, 10);
  table.set(1, 2, 8);
  table.set(2, 1, 300);
  table.set(2, 2, 240);
  return table;
}

JobLoad line(float step, float quantity, float hp, const char* code, LoadExtension extension = {}) {
  JobLoad l;
  l.load.step = step;
  l.load.quantity = quantity;
  l.load.horsepower = hp;
  l.load.codeLetter = code;
  l.extension = extension;
  return l;
}

TEST(LoadSteps, EachStartingMethodTakesItsPowerFactorAndEachStepSumsItsLines) {
  // Every motor is 10 hp, code G (5.95 kVA/hp): 59.5 kVA locked rotor, 8 kW running.
  LoadExtension ups;
  ups.kind = LoadKind::Ups;
  LoadExtension givenPf;
  givenPf.startingPowerFactor = 0.5;
  const std::vector<JobLoad> loads{
      line(1, 1, 10, "G"),                                                // 59.5 x 0.35
      line(2, 1, 10, "G", started(StartingMethod::Autotransformer, 65)),  // 59.5 x 0.4225 x 0.35
      line(3, 1, 10, "G", started(StartingMethod::WyeDelta)),             // 59.5 x 0.33 x 0.35
      line(4, 1, 10, "G", started(StartingMethod::PartWinding)),          // 59.5 x 0.6 x 0.35
      line(5, 1, 10, "G", started(StartingMethod::Reactor, 80)),          // 59.5 x 0.8 x 0.35
      line(6, 1, 10, "G", started(StartingMethod::SoftStarter)),          // 3 x 8 / 0.85 x 0.35
      line(7, 1, 10, "G", started(StartingMethod::Vfd)),                  // 1.25 x 8 / 0.95 x 0.95
      line(8, 1, 20, "@", ups),                                           // 20 kVA x 1.0
      line(9, 2, 15, "@"),                                                // 2 x 15 kVA x 1.0
      line(10, 1, 10, "G", givenPf),                                      // 59.5 x 0.5
      line(11, 2, 10, "G"),                                               // 119 x 0.35 ...
      line(11, 1, 10, "G", started(StartingMethod::WyeDelta)),  // ... + 59.5 x 0.33 x 0.35
  };
  const float lighting = 5;
  const ExtendedLoadFigures figures =
      computeExtendedLoadFigures(loads, lighting, straightRunningKw());
  const std::vector<float> kw = stepStartingKw(figures, lighting);
  const std::vector<double> expected{20.825 + 5, 8.7985625, 6.87225,        12.495,
                                     16.66,      9.8823529, 10.0,           20,
                                     30,         29.75,     41.65 + 6.87225};
  ASSERT_EQ(kw.size(), expected.size());
  for (std::size_t k = 0; k < kw.size(); ++k) {
    SCOPED_TRACE("step " + std::to_string(k + 1));
    EXPECT_NEAR(kw[k], expected[k], 1e-4);
  }

  // On a 100 kW set taking steps of 30 %: every step within but the last; 30 itself is within.
  LoadAcceptance acceptance{"100DKA", 1, Aspiration::Turbo, 30};
  const StepAcceptance steps = stepAcceptanceOf(kw, 100, &acceptance);
  ASSERT_EQ(steps.pickupPercent.size(), expected.size());
  EXPECT_NEAR(steps.pickupPercent[8], 30, 1e-5);
  EXPECT_EQ(steps.withinAcceptance,
            (std::vector<bool>{true, true, true, true, true, true, true, true, true, true, false}));
  EXPECT_NEAR(steps.largestPickupPercent, 48.52225, 1e-4);
  EXPECT_FALSE(steps.allWithin());
  acceptance.g2StepPercent = 48.6f;
  EXPECT_TRUE(stepAcceptanceOf(kw, 100, &acceptance).allWithin());
  // On a 200 kW set the same steps are half the percent.
  EXPECT_NEAR(stepAcceptanceOf(kw, 200, &acceptance).largestPickupPercent, 24.261125, 1e-4);
  // No acceptance row: the figures, and nothing to hold them against.
  const StepAcceptance none = stepAcceptanceOf(kw, 100, nullptr);
  EXPECT_FALSE(none.acceptance);
  EXPECT_FALSE(none.allWithin());
  EXPECT_NEAR(none.largestPickupPercent, 48.52225, 1e-4);
}

TEST(LoadSteps, DefaultPowerFactorsByKindAndMethod) {
  LoadExtension ups;
  ups.kind = LoadKind::Ups;
  EXPECT_EQ(defaultStartingPowerFactor(line(1, 1, 10, "G")), 0.35);
  for (StartingMethod method :
       {StartingMethod::Autotransformer, StartingMethod::Reactor, StartingMethod::WyeDelta,
        StartingMethod::PartWinding, StartingMethod::SoftStarter}) {
    EXPECT_EQ(defaultStartingPowerFactor(line(1, 1, 10, "G", started(method))), 0.35);
  }
  EXPECT_EQ(defaultStartingPowerFactor(line(1, 1, 10, "G", started(StartingMethod::Vfd))), 0.95);
  EXPECT_EQ(defaultStartingPowerFactor(line(1, 1, 10, "@")), 1.0);
  EXPECT_EQ(defaultStartingPowerFactor(line(1, 1, 10, "@", ups)), 1.0);
  LoadExtension given = started(StartingMethod::Vfd);
  given.startingPowerFactor = 0.8;
  EXPECT_EQ(startingPowerFactorOf(line(1, 1, 10, "G", given)), 0.8);
}

TEST(LoadSteps, TheLightingIsPickedUpWithTheFirstStepEvenWhenNoLineIsInStepOne) {
  // Lines only in step 3: the sizing keeps a step of the lighting alone before it.
  const std::vector<JobLoad> loads{line(3, 1, 10, "G")};
  const ExtendedLoadFigures figures = computeExtendedLoadFigures(loads, 12, straightRunningKw());
  const std::vector<float> kw = stepStartingKw(figures, 12);
  ASSERT_EQ(kw.size(), figures.steps.size());
  ASSERT_EQ(kw.size(), 2u);
  EXPECT_EQ(kw[0], 12);
  EXPECT_NEAR(kw[1], 20.825, 1e-4);
  // No load at all: one step, the lighting.
  EXPECT_EQ(stepStartingKw(computeExtendedLoadFigures({}, 7, straightRunningKw()), 7),
            std::vector<float>{7});
}

TEST(LoadSteps, AStartingPowerFactorOutsideItsRangeIsRefused) {
  LoadExtension e;
  e.startingPowerFactor = 0.05;
  Job job;
  job.loads.push_back(line(1, 1, 10, "G", e));
  EXPECT_EQ(jobRefusal(job), "load 1: starting power factor 0.05: not within 0.1 to 1");
  job.loads[0].extension.startingPowerFactor = 1.0;
  EXPECT_EQ(jobRefusal(job), "");
}

// Three diesel sets at 277/480 V: 50, 100 and 200 kW, each able to start anything, no derating.
class FrequencyClass : public ::testing::Test {
 protected:
  FrequencyClass() {
    const char* names[] = {"50DKA", "100DKA", "200DKA"};
    const float kw[] = {50, 100, 200};
    for (int r = 1; r <= 3; ++r) {
      models.text.mutableRow(r) = {"T200", names[r - 1], "277/480"};
      models.table.set(r, 1, kw[r - 1]);
      models.table.set(r, 5, 3);
      models.table.set(r, 7, 10000);
      models.table.set(r, 9, 200);
      models.table.set(r, 10, 5000);
    }
    models.runningKw = straightRunningKw();
    job.configuration.voltsPhase = 5;
    job.configuration.voltageDip = 6;
    job.configuration.fuel = 1;
    // One step of 40 kW given in kW: 80 % of the 50 kW set, 40 % of the 100 kW one.
    job.loads.push_back(line(1, 1, 40, "@"));
  }
  void accept(const char* setModel, float percent) {
    models.engine.loadAcceptance.add({setModel, 1, Aspiration::Turbo, percent});
  }
  std::vector<std::string> optionModels(const ExtendedSizing& sizing) {
    std::vector<std::string> names;
    for (int k = 1; k <= sizing.options.optionCount; ++k) {
      names.push_back(
          models.text.row(static_cast<int>(sizing.options.options[k].modelRow)).setModel);
    }
    return names;
  }

  ModelData models;
  Job job;
};

TEST_F(FrequencyClass, G2PassesOverASetWhoseLargestStepIsBeyondItsAcceptanceOrUnknown) {
  accept("50DKA", 70);
  accept("100DKA", 40);  // exactly 40 %: within
  accept("200DKA", 90);
  // Without the class the step figures are only shown: the 50 kW set is the option.
  ExtendedSizing shown = sizeExtendedJob(job, models);
  EXPECT_EQ(optionModels(shown), std::vector<std::string>{"50DKA"});
  EXPECT_NEAR(shown.optionFigures[1].steps.largestPickupPercent, 80, 1e-5);
  EXPECT_EQ(shown.optionFigures[1].steps.withinAcceptance, std::vector<bool>{false});

  job.extras.frequencyClassG2 = true;
  ExtendedSizing tested = sizeExtendedJob(job, models);
  EXPECT_EQ(optionModels(tested), std::vector<std::string>{"100DKA"});
  EXPECT_NEAR(tested.optionFigures[1].steps.pickupPercent.at(0), 40, 1e-5);
  EXPECT_TRUE(tested.optionFigures[1].steps.allWithin());

  // A set with no acceptance row cannot be shown to take the step: passed over too.
  models.engine.loadAcceptance = {};
  accept("200DKA", 90);
  EXPECT_EQ(optionModels(sizeExtendedJob(job, models)), std::vector<std::string>{"200DKA"});
  models.engine.loadAcceptance = {};
  EXPECT_EQ(sizeExtendedJob(job, models).options.optionCount, 0);
}

TEST_F(FrequencyClass, EachOptionCarriesItsFuelFiguresAtTheJobsLoad) {
  models.engine.fuelRates.add({"50DKA", 1, {1.5f, 2.0f, 2.7f, 3.5f}, FuelUnit::GallonsPerHour});
  job.extras.tankGallons = 100;
  job.extras.classHours = 8;
  const ExtendedSizing sizing = sizeExtendedJob(job, models);
  ASSERT_EQ(sizing.options.optionCount, 1);
  const FuelFigures& fuel = sizing.optionFigures[1].fuel;
  // 40 kW of 50: 80 %, 2.7 + 0.2 x 0.8 = 2.86 gal/h; 100 gal last 34.97 h; class 8: 1.33 x 8 x 3.5.
  EXPECT_NEAR(*fuel.perHour, 2.86, 1e-5);
  EXPECT_NEAR(*fuel.runHours, 100 / 2.86, 1e-3);
  EXPECT_NEAR(*fuel.classFuelGallons, 37.24, 1e-4);
  EXPECT_FALSE(sizing.optionFigures[1].steps.acceptance);  // no acceptance data: only shown
}

TEST(PlainJobs, AJobWithoutTheNewKeysGivesExactlyTodaysOptionsWithTheShippedEngineData) {
  const std::string dir = std::string(PLANKA_BINARY_DIR) + "/data";
  ModelData models = loadModelData(dir);
  models.engine.fuelRates = loadFuelRates(dir, models.text, models.table);
  models.engine.loadAcceptance = loadLoadAcceptance(dir, models.text, models.table);
  ASSERT_FALSE(models.engine.fuelRates.rows().empty());
  for (std::int16_t fuel = 1; fuel <= 4; ++fuel) {
    for (std::int16_t voltsPhase = 1; voltsPhase <= 6; ++voltsPhase) {
      Job job;
      job.configuration.voltsPhase = voltsPhase;
      job.configuration.voltageDip = 3;
      job.configuration.fuel = fuel;
      job.configuration.lightingKw = 4;
      job.loads = {line(1, 2, 10, "G"), line(2, 1, 25, "F"), line(2, 1, 7.5f, "@")};
      MotorLoadList list;
      for (const JobLoad& l : job.loads)
        list.lines[static_cast<std::size_t>(++list.loadCount)] = l.load;
      const JobSizing plain = sizeJob(job.configuration, list, models);
      const ExtendedSizing extended = sizeExtendedJob(job, models);
      SCOPED_TRACE("fuel " + std::to_string(fuel) + ", volts/phase " + std::to_string(voltsPhase));
      ASSERT_EQ(extended.options.optionCount, plain.options.optionCount);
      for (int k = 1; k <= plain.options.optionCount; ++k) {
        const SizingOption& a = plain.options.options[static_cast<std::size_t>(k)];
        const SizingOption& b = extended.options.options[static_cast<std::size_t>(k)];
        EXPECT_EQ(a.modelRow, b.modelRow);
        EXPECT_EQ(a.deratedKw, b.deratedKw);
        EXPECT_EQ(a.percentUsed, b.percentUsed);
        EXPECT_EQ(a.actualDipPercent, b.actualDipPercent);
        // The shipped data cover every model offered with the fuel: the figures are there.
        EXPECT_TRUE(extended.optionFigures[static_cast<std::size_t>(k)].fuel.perHour);
        EXPECT_TRUE(extended.optionFigures[static_cast<std::size_t>(k)].steps.acceptance);
      }
    }
  }
}

}  // namespace
}  // namespace planka::sizing
