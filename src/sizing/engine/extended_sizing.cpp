/*
 * Sizes a whole job in one pass. The job is checked first, then the load figures are computed and
 * turned into a starting kW for each step, and from these the tests that narrow the option search
 * are built. The options found are then walked once more to attach their alternator, fuel and step
 * figures. The same step kW feed the class G2 test and the figures shown, so the two agree.
 */
#include "sizing/engine/extended_sizing.h"

#include <cmath>

#include "sizing/engine/starting_method.h"

namespace planka::sizing {

// The lines are checked in the job's order and the first refusal is returned, so later lines go
// unreported. Loads are counted from 1 in the message.
std::string jobRefusal(const Job& job) {
  if (job.loads.size() > static_cast<std::size_t>(MaxJobLoadLines)) {
    return std::to_string(job.loads.size()) + " load lines: at most " +
           std::to_string(MaxJobLoadLines);
  }
  for (std::size_t i = 0; i < job.loads.size(); ++i) {
    const JobLoad& line = job.loads[i];
    const std::string where =
        "load " + std::to_string(i + 1) +
        (line.sourceLine > 0 ? " (line " + std::to_string(line.sourceLine) + ")" : "");
    const float step = line.load.step;
    // The range test is written negated so that a NaN step is refused too. A step of 2.5 passes
    // the range but differs from its floor, 2, and is refused. The message spells out 18, so it
    // must change along with MaxLoadLines.
    if (!(step >= 1 && step <= static_cast<float>(MaxLoadLines)) || step != std::floor(step)) {
      return where + ": the step is not a whole number from 1 to 18";
    }
    if (const std::string refusal = lineRefusal(line); !refusal.empty()) {
      return where + ": " + refusal;
    }
  }
  return "";
}

std::vector<OptionTest> jobOptionTests(const Job& job, const ExtendedLoadFigures& figures,
                                       const std::vector<float>& stepKw, const ModelData& models) {
  std::vector<OptionTest> tests;
  const float required = figures.alternatorKwRequired;
  // The alternator carries the heating of non-linear loads at its rating: a model rated below
  // the kW they require is passed over.
  tests.push_back(
      [required](const OptionCandidate& candidate) { return !(candidate.option.ratedKw < required); });
  if (job.extras.frequencyClassG2) {
    // The engine must take every step within the frequency dip and recovery of class G2.
    tests.push_back([&models, fuel = int{job.configuration.fuel}, stepKw](
                        const OptionCandidate& candidate) {
      const LoadAcceptance* acceptance = models.engine.loadAcceptance.find(
          models.text.row(candidate.modelRow).setModel, fuel);
      return stepAcceptanceOf(stepKw, candidate.option.ratedKw, acceptance).allWithin();
    });
  }
  return tests;
}

ExtendedSizing sizeExtendedJob(const Job& job, const ModelData& models,
                               const OptionProgress& progress) {
  ExtendedSizing sizing;
  sizing.plain = job.isPlainConfiguration();
  // The loads as given, for the documents, when they fit the screens' list.
  if (job.loads.size() <= static_cast<std::size_t>(MaxLoadLines)) {
    // Job load i goes to entry i + 1, as the list counts from 1. This comes before the checks
    // below, so a refused job still carries its loads.
    sizing.loads.loadCount = static_cast<std::int16_t>(job.loads.size());
    for (std::size_t i = 0; i < job.loads.size(); ++i) sizing.loads.lines[i + 1] = job.loads[i].load;
  }
  if (!hasRequiredEntries(job.configuration) || !jobRefusal(job).empty()) return sizing;
  sizing.requiredEntriesMade = true;

  sizing.figures =
      computeExtendedLoadFigures(job.loads, job.configuration.lightingKw, models.runningKw);
  sizing.totals = sizing.figures.totals;
  // A count above 0 also tells that the job fits the list: a longer job left it at 0, and its
  // lines would run past the array. The sized lines replace those given, in the order of
  // figures.lines.
  if (sizing.loads.loadCount > 0) {
    for (std::size_t i = 0; i < sizing.figures.lines.size(); ++i) {
      sizing.loads.lines[i + 1] = sizing.figures.lines[i].line.load;
    }
  }
  const std::vector<float> stepKw = stepStartingKw(sizing.figures, job.configuration.lightingKw);
  const std::vector<OptionTest> tests = jobOptionTests(job, sizing.figures, stepKw, models);
  sizing.options = searchOptions(job.configuration, sizing.totals, models.text, models.table,
                                 progress, tests);
  for (int k = 1; k <= optionsFound(sizing.options); ++k) {
    const SizingOption& option = sizing.options.options[static_cast<std::size_t>(k)];
    OptionFigures& extra = sizing.optionFigures[static_cast<std::size_t>(k)];
    extra.alternatorKwRequired = sizing.figures.alternatorKwRequired;
    // For 150 kW required of an option rated 200 kW this gives 75.
    extra.alternatorPercentOfRatedKw = extra.alternatorKwRequired * 100 / option.ratedKw;
    const std::string& setModel =
        models.text.row(static_cast<int>(option.modelRow)).setModel;
    const int fuel = job.configuration.fuel;
    extra.fuel = fuelFiguresOf(models.engine.fuelRates.find(setModel, fuel), fuel,
                               sizing.totals.totalRunningKw, option.ratedKw, job.extras);
    // Without class G2 asked no option was dropped for its steps, so an option here may have steps
    // beyond its acceptance.
    extra.steps = stepAcceptanceOf(stepKw, option.ratedKw,
                                   models.engine.loadAcceptance.find(setModel, fuel));
  }
  return sizing;
}

}  // namespace planka::sizing
