/*
 * Builds the two-page option report as one string of bytes. Both pages go through the same writer,
 * which ends each line with CR LF, and both open with the same heading; the bytes are appended in
 * call order, so the loads page has to be written first. That page sums starting kVA and running
 * kW itself for each step group, while its closing load totals come ready from the input. The
 * option page prints figures the sizing has already worked out and takes its start mode, dip and
 * 85 % wording from the shared option texts.
 */
#include "sizing/documents/option_report_document.h"

#include <algorithm>
#include <string_view>

#include "common/format/number_format.h"
#include "common/platform/settings.h"
#include "sizing/engine/builtin_tables.h"
#include "sizing/engine/model_lookup.h"
#include "sizing/documents/option_texts.h"

namespace planka::sizing {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kFormFeed = '\f';

constexpr std::string_view kLoadLineMask =
    R"(    ####  ####.##   \\    ####.##   ####.##  \                            \)";
// The dashes stand over the two ####.## columns of the load and total masks, the first of which
// starts at column 27. The trailing blank is part of the report's bytes.
constexpr std::string_view kTotalRule = "                          -------   ------- ";

class ReportWriter {
 public:
  // The text goes out as given, so a # or a backslash in it prints as itself; only the overload
  // below applies a mask.
  void line(std::string_view text) {
    bytes_ += text;
    bytes_ += kLineEnd;
  }
  void line(std::string_view mask, std::initializer_list<MaskValue> values) {
    line(formatMask(mask, values));
  }
  void empty() { line(""); }
  // No line end follows the form feed, so the next page's first line starts right after it.
  void endPage() { bytes_ += kFormFeed; }
  // Moves the bytes out, so it is called once, after the last page.
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

const std::string kAsteriskRule = std::string(5, ' ') + std::string(74, '*');

// Lines 1 to 7 of both pages: the titles, the job and the option number.
void writePageHeading(ReportWriter& out, const OptionReportInput& input) {
  const SizingConfiguration& job = input.configuration;
  out.line(kOptionReportTitle);
  out.empty();
  out.line(kOptionReportSubtitle);
  out.empty();
  out.empty();
  out.line(kOptionReportProjectMask, {job.project, job.jobDate, job.jobTime});
  out.line(std::string(kOptionReportOptionLabel) +
           freeNumber(static_cast<float>(input.viewedOption)));
}

// One step group's running sums; the lighting load opens step 1 in both columns.
struct StepGroup {
  float step = 1;
  float startingKva = 0;
  float runningKw = 0;
};

// Clears the sums but leaves the step alone; the caller sets it when another group follows.
void closeGroup(ReportWriter& out, StepGroup& group) {
  out.line(kTotalRule);
  out.line(kOptionReportStepTotalMask, {group.startingKva, group.runningKw});
  group.startingKva = 0;
  group.runningKw = 0;
}

// A group is a run of neighbouring lines with the same step. The list is printed in the order
// given, so steps 1, 2, 1 make three groups.
void writeLoadsPage(ReportWriter& out, const OptionReportInput& input) {
  const float lightingKw = input.configuration.lightingKw;
  writePageHeading(out, input);
  out.empty();
  out.line("     LOADS ENTERED");
  out.line(kAsteriskRule);
  out.line("     QTY     HP    CODE  START KVA  RUN KW   MOTOR USE");
  out.line("     ----  ------  ----  ---------  -------  ------------------------------");
  out.line("     S T E P   1");
  out.line(kOptionReportLightingMask, {lightingKw, lightingKw});

  // With 5 kW of lighting and one step 1 load of 30 kVA and 8 kW, the step total prints 35.00 and
  // 13.00.
  StepGroup group{1, lightingKw, lightingKw};
  for (const MotorLoad& load : input.loads.lines) {
    // If the first load is on step 2, step 1 is closed here with the lighting load alone as its
    // total.
    if (load.step != group.step) {
      closeGroup(out, group);
      out.line(kOptionReportStepMask, {load.step});
      group.step = load.step;
    }
    out.line(kLoadLineMask, {load.quantity, load.horsepower, load.codeLetter, load.startingKva,
                             load.runningKw, load.description});
    group.startingKva += load.startingKva;
    group.runningKw += load.runningKw;
  }
  // The loop closes a group only when the next one begins, so the last is still open here. With no
  // loads at all this prints the total of step 1.
  closeGroup(out, group);

  out.line(kTotalRule);
  // Not summed from the groups above: these agree with the step totals only when the input's
  // totals and lines come from the same sizing.
  out.line(kOptionReportLoadTotalMask,
           {input.totals.totalStartingKva, input.totals.totalRunningKw});
  out.empty();
  out.endPage();
}

void writeOptionPage(ReportWriter& out, const OptionReportInput& input) {
  const SizingConfiguration& job = input.configuration;
  const SizingOption& option = input.option;
  const std::string dipText(voltageDipText(job.voltageDip));

  writePageHeading(out, input);
  out.line(kAsteriskRule);
  out.empty();
  // The air-cooled wording has a trailing blank that coolingText does not have, so using that
  // function here would change the report's bytes.
  out.line(formatMask(R"(     TARVEK GENERATOR SET ............................. \      \)",
                      {input.model.setModel}) +
           (isAirCooled(input.model.setModel) ? "AIR COOLED " : "LIQUID COOLED"));
  out.line(R"(     GENERATOR MODEL .................................. \  \)", {input.model.frame});
  out.line(R"(     VOLTAGE AND PHASE SELECTED ....................... \                     \)",
           {std::string(voltsPhaseText(job.voltsPhase))});
  out.line(R"(     FUEL SELECTED .................................... \         \)",
           {std::string(fuelText(job.fuel))});
  out.line("     ALTITUDE (in feet) ............................... ##,###", {job.altitudeFt});
  out.line("     TEMPERATURE (in degrees F) .......................    ###", {job.temperatureF});
  out.line("     GENERATOR'S KW STANDBY RATING ....................   ####.#", {option.ratedKw});
  out.line("     GENERATOR'S DERATED RUNNING KW'S .................   ####.#", {option.deratedKw});
  out.line("     PERCENT OF AVAILABLE KW'S USED ...................   #### %",
           {option.percentUsed});
  out.line("     GENERATOR'S KVA STANDBY RATING ...................   ####.#", {option.ratedKva});
  // The text field is 15 characters wide from backslash to backslash, exactly the length of a text
  // such as 25% VOLTAGE DIP.
  out.line(R"(     MAXIMUM STARTING KVA AT \             \ ..........   ####.#)",
           {dipText, option.maxStartingKva});
  out.line("     GENERATOR'S P.F. STANDBY RATING ..................   ####.#",
           {option.powerFactor});
  out.empty();
  const std::string margin(5, ' ');
  out.line(margin + requirementsText(job.voltageDip));
  // This line, the actual dip and the 85 % note each drop out whole when they do not apply, and
  // the lines below move up instead of leaving a gap.
  if (const std::string_view startMode = startModeText(option); !startMode.empty()) {
    out.line(margin + std::string(startMode));
  }
  if (const std::string actualDip = actualDipText(option); !actualDip.empty()) {
    out.line(margin + actualDip);
  }
  if (carriesOver85Note(option)) {
    out.empty();
    out.line(margin + std::string(kOver85Note[0]));
    out.line(margin + std::string(kOver85Note[1]));
  }
  out.empty();
  out.line(kAsteriskRule);
  out.empty();
  out.line("     TARVEK COMPANY OFFERS THE FULL LINE OF GENERATOR SETS AND ACCESSORIES");
  out.line("     AS WELL AS OTHER EQUIPMENT WHICH MAY BE REQUIRED FOR THIS APPLICATION");
  out.line("     SUCH AS:");
  out.empty();
  out.line("       - AUTOMATIC TRANSFER SWITCHES");
  out.line("       - BYPASS ISOLATION SWITCHES");
  out.line("       - WEATHER PROOF HOUSINGS");
  out.empty();
  out.empty();
  out.line("     IF YOU HAVE ANY QUESTIONS REGARDING THIS APPLICATION CALL YOUR LOCAL ");
  out.line("     DISTRIBUTOR OR THE TARVEK COMPANY GENERATOR DIVISION, APPLICATIONS");
  // Cut as the settings cut it, so the line stays within the page's 80 columns.
  out.line("     ENGINEERING DEPARTMENT, AT " +
           input.applicationsPhone.substr(0, kApplicationsPhoneWidth) + ".");
  out.endPage();
}

}  // namespace

// Copying starts at element 1, as the list counts its loads from 1: a count of 3 takes elements 1
// to 3. The clamp keeps a negative or too large count from reaching outside the array.
ReportLoads::ReportLoads(const MotorLoadList& list) {
  const int count = std::clamp<int>(list.loadCount, 0, MaxLoadLines);
  lines.assign(list.lines.begin() + 1, list.lines.begin() + 1 + count);
}

std::string buildOptionReport(const OptionReportInput& input) {
  ReportWriter out;
  writeLoadsPage(out, input);
  writeOptionPage(out, input);
  return out.take();
}

}  // namespace planka::sizing
