#include "cli/formats/sizing_json.h"

#include <algorithm>

#include "cli/formats/figure_text.h"
#include "common/text/cp437.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/model_lookup.h"
#include "sizing/documents/option_texts.h"

namespace planka::cli {

namespace {

using Json = nlohmann::ordered_json;

Json configurationJson(const sizing::SizingConfiguration& c) {
  Json j;
  j["project"] = utf8FromCp437(c.project);
  j["date"] = utf8FromCp437(c.jobDate);
  j["time"] = utf8FromCp437(c.jobTime);
  j["voltsPhase"] = c.voltsPhase;
  j["voltsPhaseText"] = std::string(sizing::voltsPhaseText(c.voltsPhase));
  j["voltageDip"] = c.voltageDip;
  j["voltageDipText"] = std::string(sizing::voltageDipText(c.voltageDip));
  j["voltageDipPercent"] = sizing::voltageDipPercent(c.voltageDip);
  j["fuel"] = c.fuel;
  j["fuelText"] = std::string(sizing::fuelText(c.fuel));
  j["altitudeFt"] = jsonNumber(c.altitudeFt);
  j["temperatureF"] = jsonNumber(c.temperatureF);
  j["lightingKw"] = jsonNumber(c.lightingKw);
  return j;
}

Json loadsJson(const sizing::MotorLoadList& loads) {
  Json lines = Json::array();
  const int count = std::clamp<int>(loads.loadCount, 0, sizing::MaxLoadLines);
  for (int i = 1; i <= count; ++i) {
    const sizing::MotorLoad& load = loads.lines[static_cast<std::size_t>(i)];
    Json j;
    j["line"] = i;
    j["step"] = jsonNumber(load.step);
    j["quantity"] = jsonNumber(load.quantity);
    j["horsepower"] = jsonNumber(load.horsepower);
    j["codeLetter"] = utf8FromCp437(load.codeLetter);
    j["description"] = utf8FromCp437(load.description);
    j["startingKva"] = jsonNumber(load.startingKva);
    j["runningKw"] = jsonNumber(load.runningKw);
    lines.push_back(std::move(j));
  }
  return lines;
}

Json optionJson(int number, const sizing::SizingOption& option,
                const sizing::SizingConfiguration& job, const sizing::ModelData& models) {
  const sizing::ModelTextRow& model = models.text.row(static_cast<int>(option.modelRow));
  Json j;
  j["option"] = number;
  j["modelRow"] = jsonNumber(option.modelRow);
  j["setModel"] = utf8FromCp437(model.setModel);
  j["frame"] = utf8FromCp437(model.frame);
  j["cooling"] = std::string(sizing::coolingText(model.setModel));
  j["ratedKw"] = jsonNumber(option.ratedKw);
  j["deratedKw"] = jsonNumber(option.deratedKw);
  j["percentUsed"] = jsonNumber(option.percentUsed);
  j["ratedKva"] = jsonNumber(option.ratedKva);
  j["maxStartingKva"] = jsonNumber(option.maxStartingKva);
  j["powerFactor"] = jsonNumber(option.powerFactor);
  j["startMode"] = jsonNumber(option.startMode);
  j["startModeText"] = std::string(sizing::startModeText(option));
  j["requirementsText"] = sizing::requirementsText(job.voltageDip);
  if (option.startMode == sizing::start_mode::AllAtOnce) {
    j["actualDipPercent"] = jsonNumber(option.actualDipPercent);
  } else {
    j["actualDipPercent"] = nullptr;  // the viewer shows it only for loads started at once
  }
  j["actualDipText"] = sizing::actualDipText(option);
  j["over85"] = sizing::carriesOver85Note(option);
  Json note = Json::array();
  if (sizing::carriesOver85Note(option)) {
    for (std::string_view line : sizing::kOver85Note) note.push_back(std::string(line));
  }
  j["note"] = std::move(note);
  return j;
}

}  // namespace

Json sizedJobJson(const SizedJob& sized, const sizing::ModelData& models) {
  const sizing::JobSizing& s = sized.sizing;
  Json j;
  j["file"] = sized.path;
  j["configuration"] = configurationJson(sized.job.configuration);
  j["requiredEntriesMade"] = s.requiredEntriesMade;
  j["missingEntries"] = missingEntries(sized.job.configuration);
  j["loads"] = loadsJson(s.loads);
  Json totals;
  totals["totalRunningKw"] = jsonNumber(s.totals.totalRunningKw);
  totals["totalStartingKva"] = jsonNumber(s.totals.totalStartingKva);
  totals["worstStepKva"] = jsonNumber(s.totals.worstStepKva);
  j["totals"] = std::move(totals);
  const int count = optionsFound(sized);
  j["optionCount"] = count;
  Json options = Json::array();
  for (int k = 1; k <= count; ++k) {
    options.push_back(optionJson(k, s.options.options[static_cast<std::size_t>(k)],
                                 sized.job.configuration, models));
  }
  j["options"] = std::move(options);
  return j;
}

Json sizingDocument(Json jobs) {
  Json document;
  document["jobs"] = std::move(jobs);
  return document;
}

}  // namespace planka::cli
