// Every job the screens can produce, sized with the shipped range, goes to the specification
// program and back: the shared block of such a job is never refused, so a hand-over never loses
// a job that the range checks of the block were not meant for.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/ui/entry_ranges.h"
#include "common/ui/shared_block.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/load_figures.h"
#include "sizing/engine/model_data_files.h"
#include "sizing/engine/option_search.h"
#include "sizing/screens/shared_block_transfer.h"
#include "sizing/screens/specification_request.h"
#include "sizing_screens/sizing_program_test_support.h"

namespace planka {
namespace {

class SizedJobBlockTest : public ::testing::Test, protected testing::SizingFixture {
 protected:
  SizedJobBlockTest() {
    program.models = std::make_unique<sizing::ModelData>(
        sizing::loadModelData(testing::shippedDataDirectory().string()));
  }

  // A value the field accepts: often an end of its range (or the 0 of a field left alone),
  // otherwise anywhere within it.
  float entry(EntryRange range, bool zeroAllowed) {
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
      case 0:
        return range.minimum;
      case 1:
        return range.maximum;
      case 2:
        if (zeroAllowed) return 0;
        [[fallthrough]];
      default:
        return std::uniform_real_distribution<float>(range.minimum, range.maximum)(random);
    }
  }
  std::int16_t choice(EntryRange range) {
    return static_cast<std::int16_t>(std::uniform_int_distribution<int>(
        static_cast<int>(range.minimum), static_cast<int>(range.maximum))(random));
  }

  // Every other job is small enough for the range to offer sets for it.
  void enterRandomJob(bool small) {
    const EntryRange lighting = small ? EntryRange{0, 50} : kLightingRange;
    const EntryRange quantity = small ? EntryRange{1, 3} : kQuantityRange;
    const EntryRange horsepower = small ? EntryRange{0.01f, 25} : kHorsepowerRange;
    sizing::SizingConfiguration& job = program.configuration;
    job.voltsPhase = choice(kVoltsPhaseRange);
    job.voltageDip = choice(kVoltageDipRange);
    job.fuel = choice(kFuelRange);
    job.altitudeFt = entry(kAltitudeRange, true);
    job.temperatureF = entry(kTemperatureRange, true);
    job.lightingKw = entry(lighting, true);
    program.loads = {};
    program.loads.loadCount =
        static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, small ? 4 : 18)(random));
    for (int i = 1; i <= program.loads.loadCount; ++i) {
      sizing::MotorLoad& load = program.loads.lines[static_cast<std::size_t>(i)];
      load.step = entry(kStepRange, true);
      load.quantity = entry(quantity, true);
      load.horsepower = entry(horsepower, true);
      const int row = std::uniform_int_distribution<int>(1, sizing::CodeLetterCount)(random);
      load.codeLetter = std::string(sizing::codeLetterRow(row).upper);
      load.description = "LOAD " + std::to_string(i);
    }
  }

  std::mt19937 random{20261223};
};

TEST_F(SizedJobBlockTest, TheBlockOfEveryJobTheScreensCanProduceIsTakenWhole) {
  int jobsWithOptions = 0;
  for (int n = 0; n < 400; ++n) {
    enterRandomJob(n % 2 == 0);
    program.totals = sizing::computeLoadFigures(program.loads, program.configuration.lightingKw,
                                                program.models->runningKw);
    program.options = sizing::searchOptions(program.configuration, program.totals,
                                            program.models->text, program.models->table);
    if (program.options.optionCount > 0) {
      ++jobsWithOptions;
      const int option = std::uniform_int_distribution<int>(1, program.options.optionCount)(random);
      fillSpecificationValues(program, option);
      program.specification.coolingChoice = static_cast<float>(choice(kCoolingChoiceRange));
      program.specification.governorChoice = static_cast<float>(choice(kGovernorChoiceRange));
      program.specification.dayTankChoice = entry(kDayTankChoiceRange, true);
    }
    const SharedBlock block = sharedBlockOf(program);
    const std::optional<SharedBlock> received = decodeSharedBlock(encodeSharedBlock(block));
    ASSERT_TRUE(received.has_value()) << "job " << n;
    EXPECT_EQ(*received, block) << "job " << n;
  }
  EXPECT_GT(jobsWithOptions, 100);  // the options and specification figures were tried too
}

}  // namespace
}  // namespace planka
