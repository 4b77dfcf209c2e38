/*
 * Writes one sized job as rows of one of three CSV tables, and the header line that goes with
 * each. CsvRow puts the separators and quoting straight into the output, while the column lists at
 * the top give the names. Names and fields are matched by position alone, so a column added to a
 * list needs its field at the same place in the row code. For options, the job's fields are
 * formatted once and repeated in front of each option's own fields.
 */
#include "cli/formats/sizing_csv.h"

#include <optional>
#include <string_view>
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

// The 15 names follow the order in which jobFields writes its fields, in both of its branches.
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
// Same order as writeOptionFields. The size of this list also sets how many empty fields a job
// without options gets, so a name added here widens that row too.
const std::vector<std::string> kOptionColumns{
    "option",           "setModel", "frame",          "cooling",     "ratedKw",   "deratedKw",
    "percentUsed",      "ratedKva", "maxStartingKva", "powerFactor", "startMode", "startModeText",
    "actualDipPercent", "over85",   "startModeWords", "alternatorKwRequired",
    "alternatorPercentOfRatedKw", "fuelUnit", "fuelLoadPercent", "fuelPerHour",
    "fuelAtQuarterLoadRate", "runHours", "classFuel", "stepPickupPercent",
    "largestStepPickupPercent", "aspiration", "loadAcceptancePercent", "stepsWithinAcceptance"};
// Same order as the chain of calls in the Loads branch of appendSizedJobCsvRows.
const std::vector<std::string> kLoadColumns{
    "file",      "line",     "jobLine",        "step",        "quantity",  "horsepower",
    "codeLetter", "description", "kind",        "start",       "tap",       "currentLimit",
    "rectifier", "sizingFactor", "lockedRotorKva", "startingKva", "runningKw"};
const std::vector<std::string> kStepColumns{"file",      "step",      "startingKva",
                                            "runningKw", "demandKva", "lockedRotorDemandKva"};

// The fields of one CSV line, written straight into the output as csvLine writes them.
class CsvRow {
 public:
  // Keeps a reference to the output and starts with no field written, so each line needs a CsvRow
  // of its own; end() does not reset it for another line.
  explicit CsvRow(std::string& out) : out_(out) {}
  CsvRow& text(std::string_view field) {
    separate();
    appendCsvField(out_, field);
    return *this;
  }
  CsvRow& number(float value) {
    separate();
    appendShortest(out_, value);
    return *this;
  }
  CsvRow& integer(long long value) {
    separate();
    appendInteger(out_, value);
    return *this;
  }
  CsvRow& empty() { return text({}); }
  // A figure of double precision as the float the outputs carry; empty when there is none.
  CsvRow& optional(const std::optional<double>& value) {
    // Narrowed to float so that it is written with the short digits of a float, like the other
    // figures.
    return value ? number(static_cast<float>(*value)) : empty();
  }
  // A figure a set model or fuel may have no data for: an empty field then.
  CsvRow& figure(const std::optional<float>& value) { return value ? number(*value) : empty(); }
  // Fields already written as a part of a line (the job's columns of each option row).
  CsvRow& part(std::string_view fields) {
    // Added without appendCsvField, which would see the commas between the fields and quote the
    // whole part as one field.
    separate();
    out_ += fields;
    return *this;
  }
  void end() { out_ += "\r\n"; }

 private:
  void separate() {
    // The comma goes in front of each field but the first, so an empty field is no more than its
    // comma, and end() has no trailing comma to remove.
    if (any_) out_ += ',';
    any_ = true;
  }
  std::string& out_;
  bool any_ = false;
};

// The job's columns of an options row, the same on each of its rows, without the line end.
std::string jobFields(const SizedJob& sized, int optionCount) {
  const sizing::SizingConfiguration& c = sized.job.configuration;
  const sizing::LoadTotals& t = sized.sizing.totals;
  const bool made = sized.sizing.requiredEntriesMade;
  std::string fields;
  // Written to a string of its own, not to the output, so that the caller can repeat it on each
  // row.
  CsvRow row(fields);
  row.text(sized.path)
      .text(unpadded(utf8FromCp437(c.project)))
      .text(unpadded(utf8FromCp437(c.jobDate)))
      .text(unpadded(utf8FromCp437(c.jobTime)))
      .text(sizing::voltsPhaseText(c.voltsPhase))
      .text(sizing::voltageDipText(c.voltageDip))
      .text(sizing::fuelText(c.fuel))
      .number(c.altitudeFt)
      .number(c.temperatureF)
      .number(c.lightingKw)
      .integer(static_cast<long long>(sized.job.loads.size()));
  // Without the required entries the three totals and the option count stay empty, not zero; four
  // fields are still written to keep the later columns in place.
  if (made) {
    row.number(t.totalRunningKw).number(t.totalStartingKva).number(t.worstStepKva).integer(
        optionCount);
  } else {
    row.empty().empty().empty().empty();
  }
  return fields;
}

void writeOptionFields(CsvRow& row, int number, const sizing::SizingOption& option,
                       const sizing::OptionFigures& figures, const sizing::ModelData& models) {
  // The option holds only a row number; the set's model and frame texts come from the model table.
  const sizing::ModelTextRow& model = models.text.row(static_cast<int>(option.modelRow));
  const sizing::FuelFigures& fuel = figures.fuel;
  const sizing::StepAcceptance& steps = figures.steps;
  // The pick-up of each step in one field, in step order, parted by semicolons.
  std::string pickup;
  // One column holds the steps however many there are, as in "12.5;30;51.7". With no commas in it,
  // the field needs no quotes.
  for (float percent : steps.pickupPercent) {
    if (!pickup.empty()) pickup += ';';
    appendShortest(pickup, percent);
  }
  row.integer(number)
      .text(unpadded(utf8FromCp437(model.setModel)))
      .text(unpadded(utf8FromCp437(model.frame)))
      .text(sizing::coolingText(model.setModel))
      .number(option.ratedKw)
      .number(option.deratedKw)
      .number(option.percentUsed)
      .number(option.ratedKva)
      .number(option.maxStartingKva)
      .number(option.powerFactor)
      .number(option.startMode)
      .text(sizing::startModeText(option));
  // The dip is given only when the loads start all at once; for other start modes the field stays
  // empty.
  if (option.startMode == sizing::start_mode::AllAtOnce) {
    row.number(option.actualDipPercent);
  } else {
    row.empty();
  }
  // Flags are written as 1 and 0. The quarter load flag is empty when there is no fuel rate, so a
  // 0 there means that a rate is known and the load is not light.
  row.text(sizing::carriesOver85Note(option) ? "1" : "0")
      .text(startModeWords(option))
      .number(figures.alternatorKwRequired)
      .number(figures.alternatorPercentOfRatedKw)
      .text(sizing::fuelUnitWord(fuel.unit))
      .number(fuel.loadFraction * 100)
      .figure(fuel.perHour)
      .text(fuel.perHour ? (fuel.lightLoad ? "1" : "0") : "")
      .figure(fuel.runHours)
      .figure(fuel.classFuelGallons)
      .text(pickup)
      .number(steps.largestPickupPercent);
  // Aspiration, acceptance and verdict come from the same data, so they are filled or left empty
  // together.
  if (steps.acceptance) {
    row.text(sizing::aspirationWord(steps.acceptance->aspiration))
        .number(steps.acceptance->g2StepPercent)
        .text(steps.allWithin() ? "1" : "0");
  } else {
    row.empty().empty().empty();
  }
}

}  // namespace

// The Options case leaves the switch and joins the job's and the option's names, 15 + 28 = 43
// columns; the other tables have a list of their own.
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

// Appends rows only, so the caller writes the header, once and for the same table. A job with no
// lines or no steps adds nothing to those tables.
void appendSizedJobCsvRows(std::string& out, const SizedJob& sized,
                           const sizing::ModelData& models, CsvTable table) {
  if (table == CsvTable::Loads) {
    int number = 0;
    for (const sizing::LineFigures& f : sizedLines(sized)) {
      const sizing::MotorLoad& load = f.line.load;
      const sizing::LoadExtension& e = f.line.extension;
      CsvRow row(out);
      // The line column counts the rows written here from 1, while jobLine is the line's jobIndex
      // plus one.
      row.text(sized.path)
          .integer(++number)
          .integer(f.jobIndex + 1)
          .number(load.step)
          .number(load.quantity)
          .number(load.horsepower)
          .text(unpadded(utf8FromCp437(load.codeLetter)))
          .text(unpadded(utf8FromCp437(load.description)))
          .text(sizing::loadKindName(e.kind))
          .text(sizing::startingMethodName(f.method));
      // A tap, a current limit, a rectifier and a sizing factor may each be absent; an empty field
      // then holds the column's place.
      if (f.tapPercent) {
        row.integer(*f.tapPercent);
      } else {
        row.empty();
      }
      row.optional(f.currentLimit);
      if (const std::optional<sizing::Rectifier> rectifier = sizing::nonLinearRectifier(e)) {
        row.text(sizing::rectifierName(*rectifier));
      } else {
        row.empty();
      }
      row.optional(f.sizingFactor)
          .number(f.lockedRotorKva)
          .number(load.startingKva)
          .number(load.runningKw)
          .end();
    }
    return;
  }
  if (table == CsvTable::Steps) {
    for (const sizing::StepFigures& step : sized.sizing.figures.steps) {
      // The temporary row lives to the end of the whole chained statement, which is long enough to
      // write the line and its end.
      CsvRow(out)
          .text(sized.path)
          .number(step.step)
          .number(step.startingKva)
          .number(step.runningKw)
          .number(step.demandKva)
          .number(step.lockedRotorDemandKva)
          .end();
    }
    return;
  }
  const int count = optionsFound(sized);
  // Made once ahead of the loop, as the texts in it need converting and trimming.
  const std::string job = jobFields(sized, count);
  // Options count from 1: index 0 is passed over, k is also the number shown, and the figures are
  // found at the same index as their option.
  for (int k = 1; k <= count; ++k) {
    CsvRow row(out);
    row.part(job);
    writeOptionFields(row, k, sized.sizing.options.options[static_cast<std::size_t>(k)],
                      sized.sizing.optionFigures[static_cast<std::size_t>(k)], models);
    row.end();
  }
  // A job without options still gets a row: its 15 job fields, then 28 empty ones, as wide as the
  // header.
  if (count == 0) {
    CsvRow row(out);
    row.part(job);
    for (std::size_t i = 0; i < kOptionColumns.size(); ++i) row.empty();
    row.end();
  }
}

std::string sizedJobCsvRows(const SizedJob& sized, const sizing::ModelData& models,
                            CsvTable table) {
  std::string rows;
  appendSizedJobCsvRows(rows, sized, models, table);
  return rows;
}

}  // namespace planka::cli
