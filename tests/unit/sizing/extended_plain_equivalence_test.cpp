// The extended sizing of a job that asks nothing beyond the screens is the screens' sizing, bit
// for bit: on 500 seeded random jobs of up to 18 lines with the shipped model range, every line
// (its order, texts and figures), every total and step demand and every option figure that
// computeLoadFigures and searchOptions give is the same float, and the added figures are the
// plain ones (starting kVA = locked-rotor kVA, alternator kW = running total).

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/extended_sizing.h"
#include "sizing/engine/job_sizing.h"
#include "sizing/engine/model_data_files.h"

namespace planka::sizing {
namespace {

std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

#define EXPECT_SAME_FLOAT(a, b) EXPECT_EQ(bits(a), bits(b)) << #a " = " << (a) << ", " #b " = " << (b)

// A job as the screens could enter it: steps 1 to 18 in any order, quantities 1 to 99, a
// horsepower from 0.01 to 300 (often a table value, often repeated), codes of either case and
// "@", and configuration choices across their ranges.
Job randomPlainJob(std::mt19937& random) {
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto real = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  static const float kTableHp[] = {0.5f, 1, 1.5f, 2, 3, 5, 7.5f, 10, 15, 20, 25, 30, 40, 50, 75, 100};
  Job job;
  job.configuration.voltsPhase = static_cast<std::int16_t>(pick(1, 6));
  job.configuration.voltageDip = static_cast<std::int16_t>(pick(1, 6));
  job.configuration.fuel = static_cast<std::int16_t>(pick(1, 4));
  job.configuration.altitudeFt = pick(0, 3) == 0 ? 0 : static_cast<float>(pick(0, 9000));
  job.configuration.temperatureF = static_cast<float>(pick(40, 125));
  job.configuration.lightingKw = pick(0, 2) == 0 ? 0 : real(0.1f, 60);
  // Most jobs are of a size the range can carry; some are large, and their loads and totals are
  // compared all the same.
  const bool large = pick(0, 4) == 0;
  const int lines = large ? pick(0, MaxLoadLines) : pick(0, 8);
  const int steps = pick(1, 18);
  for (int i = 0; i < lines; ++i) {
    JobLoad line;
    MotorLoad& m = line.load;
    m.step = static_cast<float>(pick(1, steps));
    m.quantity = static_cast<float>(large && pick(0, 3) == 0 ? pick(1, 99) : pick(1, 3));
    switch (pick(0, 3)) {
      case 0: m.horsepower = kTableHp[pick(0, large ? 15 : 9)]; break;
      case 1: m.horsepower = static_cast<float>(pick(1, 60)) / 4; break;
      case 2: m.horsepower = real(0.01f, 20); break;
      default: m.horsepower = real(0.01f, large ? 300 : 30); break;
    }
    const int row = pick(1, CodeLetterCount);
    m.codeLetter = std::string(pick(0, 1) ? codeLetterRow(row).upper : codeLetterRow(row).lower);
    m.description = "LINE " + std::to_string(i + 1);
    job.loads.push_back(line);
  }
  return job;
}

TEST(ExtendedPlainEquivalence, RandomPlainJobsSizeBitForBitAsTheScreensSizeThem) {
  const ModelData models = loadModelData(PLANKA_BINARY_DIR "/data");
  std::mt19937 random(20240611);
  int withOptions = 0;
  int withLines = 0;
  constexpr int kJobs = 500;
  for (int n = 0; n < kJobs; ++n) {
    SCOPED_TRACE("job " + std::to_string(n));
    const Job job = randomPlainJob(random);
    ASSERT_TRUE(job.isPlainConfiguration());
    ASSERT_EQ(jobRefusal(job), "");
    MotorLoadList list;
    list.loadCount = static_cast<std::int16_t>(job.loads.size());
    for (std::size_t i = 0; i < job.loads.size(); ++i) list.lines[i + 1] = job.loads[i].load;

    const JobSizing screens = sizeJob(job.configuration, list, models);
    const ExtendedSizing extended = sizeExtendedJob(job, models);
    ASSERT_TRUE(extended.plain);
    ASSERT_EQ(extended.requiredEntriesMade, screens.requiredEntriesMade);

    // The lines: order, texts and figures, in the documents' list and in the extended one.
    ASSERT_EQ(extended.loads.loadCount, screens.loads.loadCount);
    ASSERT_EQ(extended.figures.lines.size(), job.loads.size());
    for (int i = 1; i <= screens.loads.loadCount; ++i) {
      const MotorLoad& a = screens.loads.lines[static_cast<std::size_t>(i)];
      const MotorLoad& b = extended.loads.lines[static_cast<std::size_t>(i)];
      const LineFigures& f = extended.figures.lines[static_cast<std::size_t>(i - 1)];
      EXPECT_EQ(b.description, a.description);
      EXPECT_EQ(f.line.load.description, a.description);
      EXPECT_EQ(b.codeLetter, a.codeLetter);
      EXPECT_SAME_FLOAT(b.step, a.step);
      EXPECT_SAME_FLOAT(b.quantity, a.quantity);
      EXPECT_SAME_FLOAT(b.horsepower, a.horsepower);
      EXPECT_SAME_FLOAT(b.runningKw, a.runningKw);
      EXPECT_SAME_FLOAT(b.startingKva, a.startingKva);
      EXPECT_SAME_FLOAT(f.runningKw, a.runningKw);
      EXPECT_SAME_FLOAT(f.lockedRotorKva, a.startingKva);
      EXPECT_SAME_FLOAT(f.startingKva, a.startingKva);
      EXPECT_EQ(f.method, StartingMethod::AcrossTheLine);
      EXPECT_EQ(f.sizingFactor, std::nullopt);
    }
    if (!screens.requiredEntriesMade) continue;
    if (!job.loads.empty()) ++withLines;

    // The totals and every step demand.
    const LoadTotals& a = screens.totals;
    const LoadTotals& b = extended.totals;
    EXPECT_SAME_FLOAT(b.totalRunningKw, a.totalRunningKw);
    EXPECT_SAME_FLOAT(b.totalStartingKva, a.totalStartingKva);
    EXPECT_SAME_FLOAT(b.worstStepKva, a.worstStepKva);
    ASSERT_EQ(b.stepCount, a.stepCount);
    ASSERT_EQ(extended.figures.steps.size(), static_cast<std::size_t>(a.stepCount));
    for (int k = 0; k < a.stepCount; ++k) {
      const std::size_t s = static_cast<std::size_t>(k);
      EXPECT_SAME_FLOAT(b.steps[s].step, a.steps[s].step);
      EXPECT_SAME_FLOAT(b.steps[s].demandKva, a.steps[s].demandKva);
      EXPECT_SAME_FLOAT(extended.figures.steps[s].demandKva, a.steps[s].demandKva);
      EXPECT_SAME_FLOAT(extended.figures.steps[s].lockedRotorDemandKva, a.steps[s].demandKva);
    }
    EXPECT_SAME_FLOAT(extended.figures.lockedRotorStartingKva, a.totalStartingKva);
    EXPECT_SAME_FLOAT(extended.figures.lockedRotorWorstStepKva, a.worstStepKva);
    EXPECT_SAME_FLOAT(extended.figures.alternatorKwRequired, a.totalRunningKw);

    // Every option, every figure.
    ASSERT_EQ(extended.options.optionCount, screens.options.optionCount);
    for (int k = 1; k <= screens.options.optionCount; ++k) {
      const SizingOption& x = screens.options.options[static_cast<std::size_t>(k)];
      const SizingOption& y = extended.options.options[static_cast<std::size_t>(k)];
      EXPECT_SAME_FLOAT(y.modelRow, x.modelRow);
      EXPECT_SAME_FLOAT(y.ratedKw, x.ratedKw);
      EXPECT_SAME_FLOAT(y.powerFactor, x.powerFactor);
      EXPECT_SAME_FLOAT(y.deratedKw, x.deratedKw);
      EXPECT_SAME_FLOAT(y.percentUsed, x.percentUsed);
      EXPECT_SAME_FLOAT(y.ratedKva, x.ratedKva);
      EXPECT_SAME_FLOAT(y.maxStartingKva, x.maxStartingKva);
      EXPECT_SAME_FLOAT(y.startMode, x.startMode);
      EXPECT_SAME_FLOAT(y.actualDipPercent, x.actualDipPercent);
      EXPECT_SAME_FLOAT(y.over85, x.over85);
      EXPECT_SAME_FLOAT(extended.optionFigures[static_cast<std::size_t>(k)].alternatorKwRequired,
                        a.totalRunningKw);
    }
    if (screens.options.optionCount > 0) ++withOptions;
  }
  // The jobs reach the search and find sets often enough for the comparison to mean something.
  EXPECT_GE(withLines, kJobs / 2);
  EXPECT_GE(withOptions, kJobs / 4);
  RecordProperty("jobsWithOptions", withOptions);
}

}  // namespace
}  // namespace planka::sizing
