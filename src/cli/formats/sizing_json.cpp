/*
 * Writes a sized job as one JSON object through JsonStream: configuration, loads, totals, steps,
 * then options with their engine figures. The helpers write in call order, so the order of the
 * statements is the order of the members. Data that is absent goes out as null or an empty array
 * under its usual name, so a reader finds the same members each time. SizingJsonDocument wraps
 * many jobs in one document by add for each job and then finish, while sizedJobJson gives a single
 * job as a parsed value.
 */
#include "cli/formats/sizing_json.h"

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

// Coded entries go out twice, as the number and as its text. The project, date and time are turned
// into UTF-8 before they are trimmed and written, as the stream expects UTF-8.
void writeConfiguration(JsonStream& j, const sizing::SizingConfiguration& c) {
  j.beginObject();
  j.key("project").string(unpadded(utf8FromCp437(c.project)));
  j.key("date").string(unpadded(utf8FromCp437(c.jobDate)));
  j.key("time").string(unpadded(utf8FromCp437(c.jobTime)));
  j.key("voltsPhase").integer(c.voltsPhase);
  j.key("voltsPhaseText").string(sizing::voltsPhaseText(c.voltsPhase));
  j.key("voltageDip").integer(c.voltageDip);
  j.key("voltageDipText").string(sizing::voltageDipText(c.voltageDip));
  j.key("voltageDipPercent").real(sizing::voltageDipPercent(c.voltageDip));
  j.key("fuel").integer(c.fuel);
  j.key("fuelText").string(sizing::fuelText(c.fuel));
  j.key("altitudeFt").number(c.altitudeFt);
  j.key("temperatureF").number(c.temperatureF);
  j.key("lightingKw").number(c.lightingKw);
  j.endObject();
}

// A figure of double precision written as the float the outputs carry; null when there is none.
void optionalNumber(JsonStream& j, const std::optional<double>& value) {
  // The caller has already written the key, so one value must follow in either case; leaving it
  // out would break the document.
  if (value) {
    j.number(static_cast<float>(*value));
  } else {
    j.null();
  }
}

// A figure a set model or fuel may have no data for: null then.
void optionalFigure(JsonStream& j, const std::optional<float>& value) {
  if (value) {
    j.number(*value);
  } else {
    j.null();
  }
}

void writeLoads(JsonStream& j, const std::vector<sizing::LineFigures>& lines) {
  j.beginArray();
  int number = 0;
  for (const sizing::LineFigures& f : lines) {
    const sizing::MotorLoad& load = f.line.load;
    const sizing::LoadExtension& e = f.line.extension;
    j.beginObject();
    j.key("line").integer(++number);
    // Step and quantity are kept as floats; wholeNumber writes 2 for them where number, used for
    // the horsepower, would write 2.0.
    j.key("step").wholeNumber(load.step);
    j.key("quantity").wholeNumber(load.quantity);
    j.key("horsepower").number(load.horsepower);
    j.key("codeLetter").string(unpadded(utf8FromCp437(load.codeLetter)));
    j.key("description").string(unpadded(utf8FromCp437(load.description)));
    j.key("startingKva").number(load.startingKva);
    j.key("runningKw").number(load.runningKw);
    j.key("kind").string(sizing::loadKindName(e.kind));
    j.key("start").string(sizing::startingMethodName(f.method));
    if (f.tapPercent) {
      j.key("tap").integer(*f.tapPercent);
    } else {
      j.key("tap").null();
    }
    // key returns the stream, so the name is written while the argument is worked out, before the
    // helper writes the value.
    optionalNumber(j.key("currentLimit"), f.currentLimit);
    j.key("lockedRotorKva").number(f.lockedRotorKva);
    if (const std::optional<sizing::Rectifier> rectifier = sizing::nonLinearRectifier(e)) {
      j.key("rectifier").string(sizing::rectifierName(*rectifier));
    } else {
      j.key("rectifier").null();
    }
    optionalNumber(j.key("sizingFactor"), f.sizingFactor);
    j.key("jobLine").integer(f.jobIndex + 1);
    j.endObject();
  }
  j.endArray();
}

// The array is opened and closed whether or not there are steps, so a job without any gives [] and
// not null.
void writeSteps(JsonStream& j, const std::vector<sizing::StepFigures>& steps) {
  j.beginArray();
  for (const sizing::StepFigures& step : steps) {
    j.beginObject();
    j.key("step").wholeNumber(step.step);
    j.key("startingKva").number(step.startingKva);
    j.key("runningKw").number(step.runningKw);
    j.key("demandKva").number(step.demandKva);
    j.key("lockedRotorDemandKva").number(step.lockedRotorDemandKva);
    j.endObject();
  }
  j.endArray();
}

// The fuel and load step figures of an option; what a set model or fuel has no data for is null.
void writeEngineFigures(JsonStream& j, const sizing::OptionFigures& figures) {
  // Adds members to the option's object that writeOption has open, so it writes no braces of its
  // own and must be called between two members.
  const sizing::FuelFigures& fuel = figures.fuel;
  j.key("fuelUnit").string(sizing::fuelUnitWord(fuel.unit));
  // The fraction becomes a percentage: 0.5 is written as 50.0.
  j.key("fuelLoadPercent").number(fuel.loadFraction * 100);
  optionalFigure(j.key("fuelPerHour"), fuel.perHour);
  // null keeps "no rate known" apart from false, which says that the rate is known and the load is
  // not light.
  if (fuel.perHour) {
    j.key("fuelAtQuarterLoadRate").boolean(fuel.lightLoad);
  } else {
    j.key("fuelAtQuarterLoadRate").null();
  }
  // The stream remembers the waiting key, so the array or the null below lands on the same line as
  // the name.
  j.key("fuelRates");
  if (fuel.rate) {
    j.beginArray();
    for (float perHour : fuel.rate->perHour) j.number(perHour);
    j.endArray();
  } else {
    j.null();
  }
  optionalFigure(j.key("runHours"), fuel.runHours);
  optionalFigure(j.key("classFuel"), fuel.classFuelGallons);
  const sizing::StepAcceptance& steps = figures.steps;
  j.key("stepPickupPercent").beginArray();
  for (float percent : steps.pickupPercent) j.number(percent);
  j.endArray();
  j.key("largestStepPickupPercent").number(steps.largestPickupPercent);
  // Both branches write the same four names in the same order; a member added to one belongs in
  // the other as well.
  if (steps.acceptance) {
    j.key("aspiration").string(sizing::aspirationWord(steps.acceptance->aspiration));
    j.key("loadAcceptancePercent").number(steps.acceptance->g2StepPercent);
    j.key("stepWithinAcceptance").beginArray();
    for (bool within : steps.withinAcceptance) j.boolean(within);
    j.endArray();
    j.key("stepsWithinAcceptance").boolean(steps.allWithin());
  } else {
    j.key("aspiration").null();
    j.key("loadAcceptancePercent").null();
    j.key("stepWithinAcceptance").null();
    j.key("stepsWithinAcceptance").null();
  }
}

void writeOption(JsonStream& j, int number, const sizing::SizingOption& option,
                 const sizing::OptionFigures& figures, const sizing::SizingConfiguration& job,
                 const sizing::ModelData& models) {
  // The row number is cast to an index into the model texts, and it is also written out as
  // modelRow.
  const sizing::ModelTextRow& model = models.text.row(static_cast<int>(option.modelRow));
  j.beginObject();
  j.key("option").integer(number);
  j.key("modelRow").wholeNumber(option.modelRow);
  j.key("setModel").string(unpadded(utf8FromCp437(model.setModel)));
  j.key("frame").string(unpadded(utf8FromCp437(model.frame)));
  j.key("cooling").string(sizing::coolingText(model.setModel));
  j.key("ratedKw").number(option.ratedKw);
  j.key("deratedKw").number(option.deratedKw);
  j.key("percentUsed").number(option.percentUsed);
  j.key("ratedKva").number(option.ratedKva);
  j.key("maxStartingKva").number(option.maxStartingKva);
  j.key("powerFactor").number(option.powerFactor);
  j.key("startMode").wholeNumber(option.startMode);
  j.key("startModeText").string(sizing::startModeText(option));
  j.key("startModeWords").string(startModeWords(option));
  j.key("requirementsText").string(sizing::requirementsText(job.voltageDip));
  if (option.startMode == sizing::start_mode::AllAtOnce) {
    j.key("actualDipPercent").number(option.actualDipPercent);
  } else {
    j.key("actualDipPercent").null();  // the viewer shows it only for loads started at once
  }
  j.key("actualDipText").string(sizing::actualDipText(option));
  const bool over85 = sizing::carriesOver85Note(option);
  j.key("over85").boolean(over85);
  // An option without the note gets an empty array here and an empty string in noteWords, not
  // null.
  j.key("note").beginArray();
  if (over85) {
    for (std::string_view line : sizing::kOver85Note) j.string(line);
  }
  j.endArray();
  // The two blanks put between the lines make plainWords treat them as separate groups: "A B" and
  // "C D" give "AB CD", where a single blank would run them together as "ABCD".
  j.key("noteWords").string(over85 ? plainWords(std::string(sizing::kOver85Note[0]) + "  " +
                                                std::string(sizing::kOver85Note[1]))
                                   : std::string());
  j.key("alternatorKwRequired").number(figures.alternatorKwRequired);
  j.key("alternatorPercentOfRatedKw").number(figures.alternatorPercentOfRatedKw);
  writeEngineFigures(j, figures);
  j.endObject();
}

}  // namespace

// Writes one complete object at the stream's present place, so it serves both as a whole document
// and as an element of an open array.
void writeSizedJobJson(JsonStream& j, const SizedJob& sized, const sizing::ModelData& models) {
  const sizing::ExtendedSizing& s = sized.sizing;
  j.beginObject();
  j.key("file").string(sized.path);
  writeConfiguration(j.key("configuration"), sized.job.configuration);
  j.key("requiredEntriesMade").boolean(s.requiredEntriesMade);
  j.key("missingEntries").string(missingEntries(sized.job.configuration));
  j.key("plain").boolean(s.plain);
  writeLoads(j.key("loads"), sizedLines(sized));
  // Joins figures from two places, the sizing's totals and its locked rotor and alternator
  // figures. They are written as numbers even when the required entries are not made, so a reader
  // should look at requiredEntriesMade first.
  j.key("totals").beginObject();
  j.key("totalRunningKw").number(s.totals.totalRunningKw);
  j.key("totalStartingKva").number(s.totals.totalStartingKva);
  j.key("worstStepKva").number(s.totals.worstStepKva);
  j.key("lockedRotorStartingKva").number(s.figures.lockedRotorStartingKva);
  j.key("lockedRotorWorstStepKva").number(s.figures.lockedRotorWorstStepKva);
  j.key("alternatorKwRequired").number(s.figures.alternatorKwRequired);
  j.endObject();
  writeSteps(j.key("steps"), s.figures.steps);
  const int count = optionsFound(sized);
  j.key("optionCount").integer(count);
  j.key("options").beginArray();
  // Starts at 1, as the option at index 0 is not one of those counted; the figures share the
  // index.
  for (int k = 1; k <= count; ++k) {
    writeOption(j, k, s.options.options[static_cast<std::size_t>(k)],
                s.optionFigures[static_cast<std::size_t>(k)], sized.job.configuration, models);
  }
  j.endArray();
  j.endObject();
}

// Parses the text that the stream writer makes, so both forms get their members from the same
// code. The ordered type keeps the members in the order written.
nlohmann::ordered_json sizedJobJson(const SizedJob& sized, const sizing::ModelData& models) {
  std::string text;
  JsonStream j(text);
  writeSizedJobJson(j, sized, models);
  return nlohmann::ordered_json::parse(text);
}

// Leaves the array and the outer object open between calls, so the output is not complete JSON
// until finish has run.
void SizingJsonDocument::add(const SizedJob& sized, const sizing::ModelData& models) {
  if (!started_) {
    // {"jobs": [ opened at the first job: a call with no job sized writes nothing.
    json_.beginObject();
    json_.key("jobs").beginArray();
    started_ = true;
  }
  // The open array makes this job an element, and the stream puts the comma between jobs by
  // itself.
  writeSizedJobJson(json_, sized, models);
}

// Call once, after the last add. It closes the array, then the object, and ends the line; with no
// job added there is nothing to close and nothing is written.
void SizingJsonDocument::finish() {
  if (!started_) return;
  json_.endArray();
  json_.endObject();
  out_ += '\n';
}

}  // namespace planka::cli
