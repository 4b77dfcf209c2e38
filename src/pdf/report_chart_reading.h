#pragma once
// The chart of an option report rebuilt from the report's own text, for a report that reaches us
// as bare bytes (the programs' print job, a filed .OPT): page 1 gives the lighting load and each
// step group's STEP TOTAL (its starting kVA and running kW), from which each step's demand is
// its starting kVA plus the running kW of the groups before it, exactly as the load arithmetic
// forms it; the LOAD TOTAL gives the all-at-once demand and the job's running kW; page 2 gives
// the set, the dip, the ratings and how the loads must start. The figures are the printed ones
// (two decimals on page 1, one on page 2), so a bar may differ from the sizing's own by a few
// hundredths. A report of a job with starting methods prints the starting kVA the search used,
// so its chart shows the demands the search compared; the locked-rotor demands are not in the
// text and are not drawn. Pure: no graphics, for the tests.

#include <optional>
#include <string_view>

#include "pdf/sizing_chart.h"

namespace planka::pdf {

// The chart, or nothing when the bytes are not an option report whose figures can all be read
// (a hand-edited or cut file, a figure too wide for its field and printed as asterisks).
std::optional<SizingChart> sizingChartOfReportText(std::string_view bytes);

}  // namespace planka::pdf
