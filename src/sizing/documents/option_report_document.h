#pragma once
// The option report as bytes: page 1 lists the loads entered, grouped by starting step with step
// and load totals; page 2 gives the option's data and the closing paragraph. Lines end in CR LF
// and each page ends with a form feed, so the same bytes go to the printer or to a ".OPT" file.
//
// A job file may hold more lines than the screens' 18 (up to 200). Their list goes on as the
// screens' list already does when its steps make it longer than a sheet: page 1 runs on over the
// paper's page boundary, with no form feed and no heading repeated, so that the report keeps its
// two pages and its one form feed between them whatever the number of lines.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sizing/engine/model_data.h"
#include "sizing/engine/motor_load.h"
#include "sizing/engine/sizing_configuration.h"
#include "sizing/engine/sizing_option.h"

namespace planka::sizing {

// Lines 1 and 3 of both pages; a reader of bare document bytes knows the report by them.
inline constexpr std::string_view kOptionReportTitle =
    "                         T A R V E K   G E N E R A T O R S";
inline constexpr std::string_view kOptionReportSubtitle =
    "                             GENERATOR SIZING SOFTWARE";

// The masks of page 1's step lines and totals and the start of the heading's PROJECT and OPTION
// lines: the report prints through them, and a reader of the bare bytes finds its columns in
// them, so the two never part.
inline constexpr std::string_view kOptionReportProjectMask =
    R"(      PROJECT: \                            \  DATE: \        \  TIME: \       \)";
inline constexpr std::string_view kOptionReportOptionLabel = "     O P T I O N: ";
inline constexpr std::string_view kOptionReportStepMask = "     S T E P ###";
inline constexpr std::string_view kOptionReportLightingMask =
    "                          ####.##   ####.##  LIGHTING";
inline constexpr std::string_view kOptionReportStepTotalMask =
    "                          ####.##   ####.##  STEP TOTAL";
inline constexpr std::string_view kOptionReportLoadTotalMask =
    "                          ####.##   ####.##  LOAD TOTAL";

// The load lines a report lists, in list order, with the figures of the last sizing: the
// screens' list, or the lines of a job file, which may be longer. A line's startingKva is the
// one the sizing used (by its starting method where the job names one).
struct ReportLoads {
  std::vector<MotorLoad> lines;

  ReportLoads() = default;
  // Lines 1 to loadCount of the screens' list (a count outside 0 to 18 is held within it).
  ReportLoads(const MotorLoadList& list);  // NOLINT: the screens' list is a report's loads
  explicit ReportLoads(std::vector<MotorLoad> jobLines) : lines(std::move(jobLines)) {}
};

// What one report is written from; it only reads these.
struct OptionReportInput {
  const SizingConfiguration& configuration;
  ReportLoads loads;           // with the figures of the last sizing
  const LoadTotals& totals;    // both totals include the lighting load
  const SizingOption& option;  // the option being viewed
  int viewedOption;            // its number in the option list
  const ModelTextRow& model;   // the model data row of option.modelRow
  const std::string& applicationsPhone;
};

std::string buildOptionReport(const OptionReportInput& input);

}  // namespace planka::sizing
