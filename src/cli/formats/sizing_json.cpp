#include "cli/formats/sizing_json.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "cli/formats/figure_text.h"
#include "cli/formats/machine_words.h"
#include "sizing/job/job_words.h"
#include "common/text/cp437.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/model_lookup.h"
#include "sizing/documents/option_texts.h"
#include "sizing/engine/starting_method.h"

namespace planka::cli {

namespace {

using Json = nlohmann::ordered_json;

Json configurationJson(const sizing::SizingConfiguration& c) {
  Json j;
  j["project"] = unpadded(utf8FromCp437(c.project));
  j["date"] = unpadded(utf8FromCp437(c.jobDate));
  j["time"] = unpadded(utf8FromCp437(c.jobTime));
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

// A whole number of the job (a step, a quantity, a model row) as a JSON integer; a value that
// only a damaged file could hold keeps its fraction rather than be rounded away.
Json wholeNumber(float value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e9f) {
    return static_cast<long long>(value);
  }
  return jsonNumber(value);
}

Json optionalNumber(const std::optional<double>& value) {
  if (!value) return nullptr;
  return jsonNumber(static_cast<float>(*value));
}

Json loadsJson(const std::vector<sizing::LineFigures>& lines) {
  Json list = Json::array();
  int number = 0;
  for (const sizing::LineFigures& f : lines) {
    const sizing::MotorLoad& load = f.line.load;
    const sizing::LoadExtension& e = f.line.extension;
    Json j;
    j["line"] = ++number;
    j["step"] = wholeNumber(load.step);
    j["quantity"] = wholeNumber(load.quantity);
    j["horsepower"] = jsonNumber(load.horsepower);
    j["codeLetter"] = unpadded(utf8FromCp437(load.codeLetter));
    j["description"] = unpadded(utf8FromCp437(load.description));
    j["startingKva"] = jsonNumber(load.startingKva);
    j["runningKw"] = jsonNumber(load.runningKw);
    j["kind"] = std::string(sizing::loadKindName(e.kind));
    j["start"] = std::string(sizing::startingMethodName(f.method));
    j["tap"] = f.tapPercent ? Json(*f.tapPercent) : Json(nullptr);
    j["currentLimit"] = optionalNumber(f.currentLimit);
    j["lockedRotorKva"] = jsonNumber(f.lockedRotorKva);
    j["rectifier"] = sizing::isNonLinear(e)
                         ? Json(std::string(sizing::rectifierName(e.rectifier.value_or(
                               sizing::Rectifier::SixPulse))))
                         : Json(nullptr);
    j["sizingFactor"] = optionalNumber(f.sizingFactor);
    j["jobLine"] = f.jobIndex + 1;
    list.push_back(std::move(j));
  }
  return list;
}

Json stepsJson(const std::vector<sizing::StepFigures>& steps) {
  Json list = Json::array();
  for (const sizing::StepFigures& step : steps) {
    Json j;
    j["step"] = wholeNumber(step.step);
    j["startingKva"] = jsonNumber(step.startingKva);
    j["runningKw"] = jsonNumber(step.runningKw);
    j["demandKva"] = jsonNumber(step.demandKva);
    j["lockedRotorDemandKva"] = jsonNumber(step.lockedRotorDemandKva);
    list.push_back(std::move(j));
  }
  return list;
}

Json optionalFigure(const std::optional<float>& value) {
  if (!value) return nullptr;
  return jsonNumber(*value);
}

// The fuel and load step figures of an option; what a set model or fuel has no data for is null.
void addEngineFigures(Json& j, const sizing::OptionFigures& figures) {
  const sizing::FuelFigures& fuel = figures.fuel;
  j["fuelUnit"] = std::string(sizing::fuelUnitWord(fuel.unit));
  j["fuelLoadPercent"] = jsonNumber(fuel.loadFraction * 100);
  j["fuelPerHour"] = optionalFigure(fuel.perHour);
  j["fuelAtQuarterLoadRate"] = fuel.perHour ? Json(fuel.lightLoad) : Json(nullptr);
  if (fuel.rate) {
    Json rates = Json::array();
    for (float perHour : fuel.rate->perHour) rates.push_back(jsonNumber(perHour));
    j["fuelRates"] = std::move(rates);
  } else {
    j["fuelRates"] = nullptr;
  }
  j["runHours"] = optionalFigure(fuel.runHours);
  j["classFuel"] = optionalFigure(fuel.classFuelGallons);
  const sizing::StepAcceptance& steps = figures.steps;
  Json pickup = Json::array();
  for (float percent : steps.pickupPercent) pickup.push_back(jsonNumber(percent));
  j["stepPickupPercent"] = std::move(pickup);
  j["largestStepPickupPercent"] = jsonNumber(steps.largestPickupPercent);
  if (steps.acceptance) {
    j["aspiration"] = std::string(sizing::aspirationWord(steps.acceptance->aspiration));
    j["loadAcceptancePercent"] = jsonNumber(steps.acceptance->g2StepPercent);
    Json within = Json::array();
    for (bool w : steps.withinAcceptance) within.push_back(w);
    j["stepWithinAcceptance"] = std::move(within);
    j["stepsWithinAcceptance"] = steps.allWithin();
  } else {
    j["aspiration"] = nullptr;
    j["loadAcceptancePercent"] = nullptr;
    j["stepWithinAcceptance"] = nullptr;
    j["stepsWithinAcceptance"] = nullptr;
  }
}

Json optionJson(int number, const sizing::SizingOption& option,
                const sizing::OptionFigures& figures, const sizing::SizingConfiguration& job,
                const sizing::ModelData& models) {
  const sizing::ModelTextRow& model = models.text.row(static_cast<int>(option.modelRow));
  Json j;
  j["option"] = number;
  j["modelRow"] = wholeNumber(option.modelRow);
  j["setModel"] = unpadded(utf8FromCp437(model.setModel));
  j["frame"] = unpadded(utf8FromCp437(model.frame));
  j["cooling"] = std::string(sizing::coolingText(model.setModel));
  j["ratedKw"] = jsonNumber(option.ratedKw);
  j["deratedKw"] = jsonNumber(option.deratedKw);
  j["percentUsed"] = jsonNumber(option.percentUsed);
  j["ratedKva"] = jsonNumber(option.ratedKva);
  j["maxStartingKva"] = jsonNumber(option.maxStartingKva);
  j["powerFactor"] = jsonNumber(option.powerFactor);
  j["startMode"] = wholeNumber(option.startMode);
  j["startModeText"] = std::string(sizing::startModeText(option));
  j["startModeWords"] = std::string(startModeWords(option));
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
  j["noteWords"] = sizing::carriesOver85Note(option)
                       ? plainWords(std::string(sizing::kOver85Note[0]) + "  " +
                                    std::string(sizing::kOver85Note[1]))
                       : std::string();
  j["alternatorKwRequired"] = jsonNumber(figures.alternatorKwRequired);
  j["alternatorPercentOfRatedKw"] = jsonNumber(figures.alternatorPercentOfRatedKw);
  addEngineFigures(j, figures);
  return j;
}

}  // namespace

Json sizedJobJson(const SizedJob& sized, const sizing::ModelData& models) {
  const sizing::ExtendedSizing& s = sized.sizing;
  Json j;
  j["file"] = sized.path;
  j["configuration"] = configurationJson(sized.job.configuration);
  j["requiredEntriesMade"] = s.requiredEntriesMade;
  j["missingEntries"] = missingEntries(sized.job.configuration);
  j["plain"] = s.plain;
  j["loads"] = loadsJson(sizedLines(sized));
  Json totals;
  totals["totalRunningKw"] = jsonNumber(s.totals.totalRunningKw);
  totals["totalStartingKva"] = jsonNumber(s.totals.totalStartingKva);
  totals["worstStepKva"] = jsonNumber(s.totals.worstStepKva);
  totals["lockedRotorStartingKva"] = jsonNumber(s.figures.lockedRotorStartingKva);
  totals["lockedRotorWorstStepKva"] = jsonNumber(s.figures.lockedRotorWorstStepKva);
  totals["alternatorKwRequired"] = jsonNumber(s.figures.alternatorKwRequired);
  j["totals"] = std::move(totals);
  j["steps"] = stepsJson(s.figures.steps);
  const int count = optionsFound(sized);
  j["optionCount"] = count;
  Json options = Json::array();
  for (int k = 1; k <= count; ++k) {
    options.push_back(optionJson(k, s.options.options[static_cast<std::size_t>(k)],
                                 s.optionFigures[static_cast<std::size_t>(k)],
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
