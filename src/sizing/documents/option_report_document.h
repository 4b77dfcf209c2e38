#pragma once
// The option report as bytes: page 1 lists the loads entered, grouped by starting step with step
// and load totals; page 2 gives the option's data and the closing paragraph. Lines end in CR LF
// and each page ends with a form feed, so the same bytes go to the printer or to a ".OPT" file.

#include <string>
#include <string_view>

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

// What one report is written from; it only reads these.
struct OptionReportInput {
  const SizingConfiguration& configuration;
  const MotorLoadList& loads;  // with the figures of the last sizing
  const LoadTotals& totals;    // both totals include the lighting load
  const SizingOption& option;  // the option being viewed
  int viewedOption;            // its number in the option list
  const ModelTextRow& model;   // the model data row of option.modelRow
  const std::string& applicationsPhone;
};

std::string buildOptionReport(const OptionReportInput& input);

}  // namespace planka::sizing
