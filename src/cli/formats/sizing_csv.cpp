#include "cli/formats/sizing_csv.h"

#include <algorithm>
#include <vector>

#include "cli/formats/figure_text.h"
#include "common/text/cp437.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/documents/option_texts.h"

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
    "actualDipPercent", "over85"};

std::vector<std::string> jobFields(const SizedJob& sized, int optionCount) {
  const sizing::SizingConfiguration& c = sized.job.configuration;
  const sizing::LoadTotals& t = sized.sizing.totals;
  const bool made = sized.sizing.requiredEntriesMade;
  return {sized.path,
          utf8FromCp437(c.project),
          utf8FromCp437(c.jobDate),
          utf8FromCp437(c.jobTime),
          std::string(sizing::voltsPhaseText(c.voltsPhase)),
          std::string(sizing::voltageDipText(c.voltageDip)),
          std::string(sizing::fuelText(c.fuel)),
          shortestText(c.altitudeFt),
          shortestText(c.temperatureF),
          shortestText(c.lightingKw),
          std::to_string(std::clamp<int>(sized.job.loads.loadCount, 0, sizing::MaxLoadLines)),
          made ? shortestText(t.totalRunningKw) : "",
          made ? shortestText(t.totalStartingKva) : "",
          made ? shortestText(t.worstStepKva) : "",
          made ? std::to_string(optionCount) : ""};
}

std::vector<std::string> optionFields(int number, const sizing::SizingOption& option,
                                      const sizing::ModelData& models) {
  const sizing::ModelTextRow& model = models.text.row(static_cast<int>(option.modelRow));
  return {std::to_string(number),
          utf8FromCp437(model.setModel),
          utf8FromCp437(model.frame),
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
          sizing::carriesOver85Note(option) ? "1" : "0"};
}

}  // namespace

std::string sizingCsvHeader() {
  std::vector<std::string> header = kJobColumns;
  header.insert(header.end(), kOptionColumns.begin(), kOptionColumns.end());
  return csvLine(header);
}

std::string sizedJobCsvRows(const SizedJob& sized, const sizing::ModelData& models) {
  const int count = optionsFound(sized);
  const std::vector<std::string> job = jobFields(sized, count);
  std::string rows;
  for (int k = 1; k <= count; ++k) {
    std::vector<std::string> fields = job;
    const std::vector<std::string> option =
        optionFields(k, sized.sizing.options.options[static_cast<std::size_t>(k)], models);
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
