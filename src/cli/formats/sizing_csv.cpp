#include "cli/formats/sizing_csv.h"

#include <algorithm>
#include <vector>

#include "cli/formats/figure_text.h"
#include "cli/formats/machine_words.h"
#include "sizing/job/job_words.h"
#include "common/text/cp437.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/documents/option_texts.h"
#include "sizing/engine/starting_method.h"

namespace planka::cli {

namespace {

const std::vector<std::string> kJobColumns{"file",
                                           "project",
                                           "date",
                                           "time",
                                           "voltsPhase",
                                           "voltageDip",
                                           "fuel",
                                           "altitudeFt",
                                           "temperatureF",
                                           "lightingKw",
                                           "loadCount",
                                           "totalRunningKw",
                                           "totalStartingKva",
                                           "worstStepKva",
                                           "optionCount"};
const std::vector<std::string> kOptionColumns{
    "option",           "setModel", "frame",          "cooling",     "ratedKw",   "deratedKw",
    "percentUsed",      "ratedKva", "maxStartingKva", "powerFactor", "startMode", "startModeText",
    "actualDipPercent", "over85",   "startModeWords", "alternatorKwRequired",
    "alternatorPercentOfRatedKw", "fuelUnit", "fuelLoadPercent", "fuelPerHour",
    "fuelAtQuarterLoadRate", "runHours", "classFuel", "stepPickupPercent",
    "largestStepPickupPercent", "aspiration", "loadAcceptancePercent", "stepsWithinAcceptance"};
const std::vector<std::string> kLoadColumns{
    "file",      "line",     "jobLine",        "step",        "quantity",  "horsepower",
    "codeLetter", "description", "kind",        "start",       "tap",       "currentLimit",
    "rectifier", "sizingFactor", "lockedRotorKva", "startingKva", "runningKw"};
const std::vector<std::string> kStepColumns{"file",      "step",      "startingKva",
                                            "runningKw", "demandKva", "lockedRotorDemandKva"};

std::string optionalText(const std::optional<double>& value) {
  return value ? shortestText(static_cast<float>(*value)) : std::string();
}

// A figure a set model or fuel may have no data for: an empty field then.
std::string figureText(const std::optional<float>& value) {
  return value ? shortestText(*value) : std::string();
}

std::vector<std::string> jobFields(const SizedJob& sized, int optionCount) {
  const sizing::SizingConfiguration& c = sized.job.configuration;
  const sizing::LoadTotals& t = sized.sizing.totals;
  const bool made = sized.sizing.requiredEntriesMade;
  return {sized.path,
          unpadded(utf8FromCp437(c.project)),
          unpadded(utf8FromCp437(c.jobDate)),
          unpadded(utf8FromCp437(c.jobTime)),
          std::string(sizing::voltsPhaseText(c.voltsPhase)),
          std::string(sizing::voltageDipText(c.voltageDip)),
          std::string(sizing::fuelText(c.fuel)),
          shortestText(c.altitudeFt),
          shortestText(c.temperatureF),
          shortestText(c.lightingKw),
          std::to_string(sized.job.loads.size()),
          made ? shortestText(t.totalRunningKw) : "",
          made ? shortestText(t.totalStartingKva) : "",
          made ? shortestText(t.worstStepKva) : "",
          made ? std::to_string(optionCount) : ""};
}

std::vector<std::string> optionFields(int number, const sizing::SizingOption& option,
                                      const sizing::OptionFigures& figures,
                                      const sizing::ModelData& models) {
  const sizing::ModelTextRow& model = models.text.row(static_cast<int>(option.modelRow));
  const sizing::FuelFigures& fuel = figures.fuel;
  const sizing::StepAcceptance& steps = figures.steps;
  // The pick-up of each step in one field, in step order, parted by semicolons.
  std::string pickup;
  for (float percent : steps.pickupPercent) {
    pickup += (pickup.empty() ? "" : ";") + shortestText(percent);
  }
  return {std::to_string(number),
          unpadded(utf8FromCp437(model.setModel)),
          unpadded(utf8FromCp437(model.frame)),
          std::string(sizing::coolingText(model.setModel)),
          shortestText(option.ratedKw),
          shortestText(option.deratedKw),
          shortestText(option.percentUsed),
          shortestText(option.ratedKva),
          shortestText(option.maxStartingKva),
          shortestText(option.powerFactor),
          shortestText(option.startMode),
          std::string(sizing::startModeText(option)),
          option.startMode == sizing::start_mode::AllAtOnce ? shortestText(option.actualDipPercent)
                                                            : "",
          sizing::carriesOver85Note(option) ? "1" : "0",
          std::string(startModeWords(option)),
          shortestText(figures.alternatorKwRequired),
          shortestText(figures.alternatorPercentOfRatedKw),
          std::string(sizing::fuelUnitWord(fuel.unit)),
          shortestText(fuel.loadFraction * 100),
          figureText(fuel.perHour),
          fuel.perHour ? (fuel.lightLoad ? "1" : "0") : "",
          figureText(fuel.runHours),
          figureText(fuel.classFuelGallons),
          pickup,
          shortestText(steps.largestPickupPercent),
          steps.acceptance ? std::string(sizing::aspirationWord(steps.acceptance->aspiration))
                           : "",
          steps.acceptance ? shortestText(steps.acceptance->g2StepPercent) : "",
          steps.acceptance ? (steps.allWithin() ? "1" : "0") : ""};
}

}  // namespace

std::string sizingCsvHeader(CsvTable table) {
  switch (table) {
    case CsvTable::Loads: return csvLine(kLoadColumns);
    case CsvTable::Steps: return csvLine(kStepColumns);
    case CsvTable::Options: break;
  }
  std::vector<std::string> header = kJobColumns;
  header.insert(header.end(), kOptionColumns.begin(), kOptionColumns.end());
  return csvLine(header);
}

std::string sizedJobCsvRows(const SizedJob& sized, const sizing::ModelData& models,
                            CsvTable table) {
  if (table == CsvTable::Loads) {
    std::string rows;
    int number = 0;
    for (const sizing::LineFigures& f : sizedLines(sized)) {
      const sizing::MotorLoad& load = f.line.load;
      const sizing::LoadExtension& e = f.line.extension;
      rows += csvLine({sized.path, std::to_string(++number), std::to_string(f.jobIndex + 1),
                       shortestText(load.step), shortestText(load.quantity),
                       shortestText(load.horsepower), unpadded(utf8FromCp437(load.codeLetter)),
                       unpadded(utf8FromCp437(load.description)),
                       std::string(sizing::loadKindName(e.kind)),
                       std::string(sizing::startingMethodName(f.method)),
                       f.tapPercent ? std::to_string(*f.tapPercent) : std::string(),
                       optionalText(f.currentLimit),
                       sizing::isNonLinear(e) ? std::string(sizing::rectifierName(e.rectifier.value_or(
                                                    sizing::Rectifier::SixPulse)))
                                              : std::string(),
                       optionalText(f.sizingFactor), shortestText(f.lockedRotorKva),
                       shortestText(load.startingKva), shortestText(load.runningKw)});
    }
    return rows;
  }
  if (table == CsvTable::Steps) {
    std::string rows;
    for (const sizing::StepFigures& step : sized.sizing.figures.steps) {
      rows += csvLine({sized.path, shortestText(step.step), shortestText(step.startingKva),
                       shortestText(step.runningKw), shortestText(step.demandKva),
                       shortestText(step.lockedRotorDemandKva)});
    }
    return rows;
  }
  const int count = optionsFound(sized);
  const std::vector<std::string> job = jobFields(sized, count);
  std::string rows;
  for (int k = 1; k <= count; ++k) {
    std::vector<std::string> fields = job;
    const std::vector<std::string> option =
        optionFields(k, sized.sizing.options.options[static_cast<std::size_t>(k)],
                     sized.sizing.optionFigures[static_cast<std::size_t>(k)], models);
    fields.insert(fields.end(), option.begin(), option.end());
    rows += csvLine(fields);
  }
  if (count == 0) {
    std::vector<std::string> fields = job;
    fields.resize(job.size() + kOptionColumns.size());
    rows += csvLine(fields);
  }
  return rows;
}

}  // namespace planka::cli
